// Tests of language files and the system language.
#include "app/qtlinguist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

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

private:
    static QString probe() { return QCoreApplication::translate("LinguistProbe", "probe text"); }
};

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
    QCOMPARE(QtLinguist::systemLanguageOf(QLocale(locale)), language);
}

void tst_Linguist::fifteenLanguageFiles()
{
    QtLinguist linguist;
    QVERIFY(linguist.languageFilePath(QtLinguist::Zh_SM).endsWith("/translation/Zh_SM.qm"));
    QVERIFY(linguist.languageFilePath(QtLinguist::Czech).endsWith("/translation/Czech.qm"));
    QVERIFY(linguist.languageFilePath(0).isEmpty());
    QVERIFY(linguist.languageFilePath(16).isEmpty());
    QVERIFY(!linguist.loadLanguage(16));
}

void tst_Linguist::loadingTranslates()
{
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_TEST_BUILD_DATA_DIR);
    QtLinguist linguist;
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
    QCOMPARE(probe(), QString("probe text in English"));
    QCOMPARE(linguist.getCurrentLanguage(), int(QtLinguist::English));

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
        QVERIFY2(linguist.hasTranslation(language), qPrintable(linguist.languageFilePath(language)));
        QVERIFY(linguist.loadLanguage(language));
    }
    QVERIFY(!linguist.hasTranslation(QtLinguist::Japanese));
}

QTEST_GUILESS_MAIN(tst_Linguist)
#include "tst_linguist.moc"
