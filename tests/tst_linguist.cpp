// Tests of language files and the system language.
#include "app/qtlinguist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

// Each slot builds its own QtLinguist, and most first set ZEVRIN_RESOURCES, either to the test
// data folder or to the built resources, before constructing it; the slots compare what
// QCoreApplication::translate returns once a language is loaded.
class tst_Linguist : public QObject
{
    Q_OBJECT
private slots:
    void systemLanguage_data();
    void systemLanguage();
    void fifteenLanguageFiles();
    void loadingTranslates();
    void failedLoadKeepsTranslationInUse();
    void shippedTranslationsAreFound();
    void englishSaysWhatSourceMeans_data();
    void englishSaysWhatSourceMeans();
    void toolkitTextsFollowLanguage_data();
    void toolkitTextsFollowLanguage();
    void toolkitTextsMissingStayEnglish();

private:
    // QCoreApplication::translate gives back the source text when no installed translator has an
    // entry for it, so "probe text" means nothing is loaded and "probe text in English" means the
    // test folder's English file is in use.
    static QString probe() { return QCoreApplication::translate("LinguistProbe", "probe text"); }
};

// Locale names map to the numbers 1 to 15 used as language identifiers; Taiwan and Hong Kong both
// give 2, and a locale with no file of its own, Dutch here, falls back to English, 3.
void tst_Linguist::systemLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese, China") << "zh_CN" << 1;
    QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
    QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
    QTest::newRow("English") << "en_US" << 3;
    QTest::newRow("Japanese") << "ja_JP" << 4;
    QTest::newRow("Korean") << "ko_KR" << 5;
    QTest::newRow("Russian") << "ru_RU" << 6;
    QTest::newRow("Arabic") << "ar_EG" << 7;
    QTest::newRow("Spanish") << "es_ES" << 8;
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << 9;
    QTest::newRow("German") << "de_DE" << 10;
    QTest::newRow("Italian") << "it_IT" << 11;
    QTest::newRow("Polish") << "pl_PL" << 12;
    QTest::newRow("French") << "fr_FR" << 13;
    QTest::newRow("Ukrainian") << "uk_UA" << 14;
    QTest::newRow("Czech") << "cs_CZ" << 15;
    QTest::newRow("Dutch falls to English") << "nl_NL" << 3;
}

void tst_Linguist::systemLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    // systemLanguageOf takes the locale as an argument, so each row is checked without changing
    // the process's locale.
    QCOMPARE(QtLinguist::systemLanguageOf(QLocale(locale)), language);
}

void tst_Linguist::fifteenLanguageFiles()
{
    QtLinguist linguist;
    // Only the path's ending is compared, because the folder in front of "/translation/" depends
    // on where resources are found.
    QVERIFY(linguist.languageFilePath(QtLinguist::Zh_SM).endsWith("/translation/Zh_SM.qm"));
    QVERIFY(linguist.languageFilePath(QtLinguist::Czech).endsWith("/translation/Czech.qm"));
    // 0 and 16 lie just outside the range 1 to 15, so both give an empty path, and loading 16
    // fails.
    QVERIFY(linguist.languageFilePath(0).isEmpty());
    QVERIFY(linguist.languageFilePath(16).isEmpty());
    QVERIFY(!linguist.loadLanguage(16));
}

void tst_Linguist::loadingTranslates()
{
    // The variable is set before the linguist is constructed, so the files it loads come from the
    // test data folder.
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_TEST_BUILD_DATA_DIR);
    QtLinguist linguist;
    // Nothing has been loaded yet, so the source text comes back unchanged.
    QCOMPARE(probe(), QString("probe text"));
    QVERIFY(linguist.setLanguage(QtLinguist::English));
    QCOMPARE(probe(), QString("probe text in English"));
    QCOMPARE(linguist.getCurrentLanguage(), int(QtLinguist::English));
}

void tst_Linguist::failedLoadKeepsTranslationInUse()
{
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_TEST_BUILD_DATA_DIR);
    QtLinguist linguist;
    QVERIFY(linguist.setLanguage(QtLinguist::English));
    // Korean.qm is not in the test folder, and a file that is not a
    // translation does not load either.
    QVERIFY(!linguist.setLanguage(QtLinguist::Korean));
    // The failed Korean load leaves the English translator in place, and the current language
    // stays English as well.
    QCOMPARE(probe(), QString("probe text in English"));
    QCOMPARE(linguist.getCurrentLanguage(), int(QtLinguist::English));

    // A file with a .qm name whose content is plain text checks that loadTranslator refuses
    // content as well as absence, again keeping English.
    QTemporaryDir dir;
    QFile junk(dir.path() + "/junk.qm");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a translation");
    junk.close();
    QVERIFY(!linguist.loadTranslator(junk.fileName()));
    QCOMPARE(probe(), QString("probe text in English"));
}

void tst_Linguist::shippedTranslationsAreFound()
{
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    QtLinguist linguist;
    for (int language : {QtLinguist::Zh_SM, QtLinguist::English, QtLinguist::Korean}) {
        // The failure message shows the path that was looked for, so a missing shipped file can be
        // found from the test output alone.
        QVERIFY2(linguist.hasTranslation(language), qPrintable(linguist.languageFilePath(language)));
        QVERIFY(linguist.loadLanguage(language));
    }
    // Japanese is not shipped, so hasTranslation reports false for it.
    QVERIFY(!linguist.hasTranslation(QtLinguist::Japanese));
}

// The source texts keep their slips (stored files and the other languages
// are keyed by them); the shipped English says what they mean.
void tst_Linguist::englishSaysWhatSourceMeans_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("korean");
    // Context and source together form the lookup key; english is what the shipped English file
    // must give, and an empty korean means only that Korean differs from English.
    QTest::newRow("paste, mouse button") << "DMousePage" << "Stick" << "Paste" << QString::fromUtf8("붙여넣기");
    QTest::newRow("paste, function list") << "DCustomEventListItem" << "Stick" << "Paste"
                                          << QString::fromUtf8("붙여넣기");
    QTest::newRow("continuous") << "DMacroCmdPage" << "Continous playback on/off" << "Continuous playback on/off"
                                << QString();
    QTest::newRow("unknown") << "DDevicePage" << "Unknow" << "Unknown" << QString();
    QTest::newRow("close to tray") << "DSettingsDia" << "Close startup to tray"
                                   << "Minimize to tray when the window is closed" << QString();
    QTest::newRow("tray heading") << "DSettingsDia" << "System tray" << "System tray" << QString();
    QTest::newRow("assign profile") << "DChangProfilePage" << "Assign proFile" << "Assign profile" << QString();
    QTest::newRow("no device") << "DDevicePage" << "Please open hid first!" << "Connect or select the device first."
                               << QString();
    QTest::newRow("settings title") << "DSettingsDia" << "DSettingsDia" << "Settings" << QString();
    QTest::newRow("lcd title") << "DLcdScreenAbout" << "LCD Screen" << "LCD Screen" << QString();
    QTest::newRow("OK") << "DDevicePage" << "Ok" << "OK" << QString();
    QTest::newRow("milliseconds") << "DKeyConfigFunctionPage" << "Pressing time (MS)" << "Pressing time (ms)"
                                  << QString();
    QTest::newRow("typo in Windows") << "DPerformancePage" << "Wimdows Keyboard Properties"
                                     << "Windows Keyboard Properties" << QString();
    // The English text equals the source here, so the check that Korean differs from English also
    // proves Korean is not simply the untranslated source.
    QTest::newRow("plain text kept") << "DSettingsDia" << "Theme" << "Theme" << QString::fromUtf8("테마");
}

void tst_Linguist::englishSaysWhatSourceMeans()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    QFETCH(QString, korean);
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    QtLinguist linguist;
    // translate takes const char pointers, so the UTF-8 bytes are held in these arrays for as long
    // as the pointers are used.
    const QByteArray c = context.toUtf8(), s = source.toUtf8();
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QCOMPARE(QCoreApplication::translate(c.constData(), s.constData()), english);
    // Korean keeps its own rendering: the English fixes reach no other language.
    QVERIFY(linguist.loadLanguage(QtLinguist::Korean));
    const QString inKorean = QCoreApplication::translate(c.constData(), s.constData());
    // The failure message prints the Korean text actually returned.
    QVERIFY2(inKorean != english, qPrintable(inKorean));
    if (!korean.isEmpty())
        QCOMPARE(inKorean, korean);
}

// The toolkit's own dialogs and menus speak the chosen language: its texts
// come from Debian's files of the toolkit, loaded with each language and
// replaced when another is loaded.
void tst_Linguist::toolkitTextsFollowLanguage_data()
{
    QTest::addColumn<QList<int>>("languages"); // loaded in turn; the last one counts
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("selectAll");
    QTest::addColumn<QString>("cancel");
    // Only the "English after Korean" row uses these texts, which are the toolkit's untranslated
    // source strings.
    const QString english[] = { "Look in:", "Select All", "Cancel" };
    QTest::newRow("Chinese") << QList<int> { QtLinguist::Zh_SM } << QString::fromUtf8("查找范围：")
                             << QString::fromUtf8("全选") << QString::fromUtf8("取消");
    QTest::newRow("Korean") << QList<int> { QtLinguist::Korean } << QString::fromUtf8("다음에서 찾기:")
                            << QString::fromUtf8("모두 선택") << QString::fromUtf8("취소");
    QTest::newRow("Korean after Chinese") << QList<int> { QtLinguist::Zh_SM, QtLinguist::Korean }
                                          << QString::fromUtf8("다음에서 찾기:") << QString::fromUtf8("모두 선택")
                                          << QString::fromUtf8("취소");
    QTest::newRow("English after Korean")
        << QList<int> { QtLinguist::Korean, QtLinguist::English } << english[0] << english[1] << english[2];
    // Japanese is not shipped: its load fails and Korean stays, the
    // toolkit's texts with the program's.
    QTest::newRow("failed load keeps Korean") << QList<int> { QtLinguist::Korean, QtLinguist::Japanese }
                                              << QString::fromUtf8("다음에서 찾기:") << QString::fromUtf8("모두 선택")
                                              << QString::fromUtf8("취소");
}

void tst_Linguist::toolkitTextsFollowLanguage()
{
    QFETCH(QList<int>, languages);
    QFETCH(QString, lookIn);
    QFETCH(QString, selectAll);
    QFETCH(QString, cancel);
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    QtLinguist linguist;
    // The rows need the toolkit's Korean file in qtTranslationFolder; without it the slot fails
    // with this message instead of giving misleading comparisons.
    QVERIFY2(QFileInfo::exists(linguist.qtTranslationFolder() + "/qtbase_ko.qm"),
        "the toolkit's translations (Debian's qttranslations5-l10n) are not installed");
    // The result of each load is ignored, because the Japanese row fails to load on purpose.
    for (int language : languages)
        linguist.loadLanguage(language);
    // The three lookups use the toolkit's own contexts, so they show which toolkit translation is
    // installed, separately from the program's texts.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), selectAll);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

// Without the toolkit's file for the language the program's own texts still
// load, and the toolkit's are English, not the previous language's.
void tst_Linguist::toolkitTextsMissingStayEnglish()
{
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(QtLinguist::Korean));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QString::fromUtf8("모두 선택"));
    QTemporaryDir empty;
    // Pointing the toolkit folder at an empty directory makes the next load find no toolkit file
    // at all.
    linguist.setQtTranslationFolder(empty.path());
    // The program's Chinese file still loads, so loadLanguage succeeds.
    QVERIFY(linguist.loadLanguage(QtLinguist::Zh_SM));
    // The Korean toolkit text from before is gone, so the toolkit's source text is shown instead.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QString("Select All"));
    QCOMPARE(QCoreApplication::translate("DSettingsDia", "Theme"), QString::fromUtf8("主题"));
}

// A QCoreApplication is enough here, because only translations are looked up.
QTEST_GUILESS_MAIN(tst_Linguist)
#include "tst_linguist.moc"
