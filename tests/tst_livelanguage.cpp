// Tests that a language change while the program runs leaves every page as a
// start in that language shows it.
#include "app/ddatamanager.h"
#include "app/qtlinguist.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dsetingspecialkeymodedia.h"
#include "devicepage/dtipinfodia.h"
#include "firmware/dfirwareinfoshow.h"
#include "firmware/dupdatefirmwaredia.h"
#include "hid/mainhidinterface.h"
#include "hidtestsupport.h"
#include "keys/dchangprofilepage.h"
#include "lcd/dlcdscreenabout.h"
#include "macro/dmacropage.h"
#include "mainwindow/dhomepage.h"
#include "mainwindow/dmainwidget.h"
#include "mainwindow/dsettingsdia.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

namespace {
using Texts = QMap<QString, QString>;

// A name for the widget that is the same in two windows built alike: object
// names where the form gave them, else the class and the place among its
// like siblings.
QString pathOf(const QWidget *widget, const QWidget *root)
{
    QStringList parts;
    for (const QObject *object = widget; object && object != root->parent(); object = object->parent()) {
        QString part = object->objectName();
        if (part.isEmpty()) {
            part = QString::fromLatin1(object->metaObject()->className());
            int place = 0;
            if (object->parent()) {
                for (const QObject *sibling : object->parent()->children()) {
                    if (sibling == object)
                        break;
                    place += sibling->objectName().isEmpty()
                        && qstrcmp(sibling->metaObject()->className(), object->metaObject()->className()) == 0;
                }
            }
            part += QString("#%1").arg(place);
        }
        parts.prepend(part);
    }
    return parts.join('/');
}

void addText(Texts &texts, const QString &key, const QString &text)
{
    if (!text.trimmed().isEmpty())
        texts.insert(key, text);
}

// Every text a user can come to see under root, shown or on a page not
// shown at the moment: captions, tool tips, tab titles, list and drop-down
// items, placeholders and window titles.
Texts textsOf(QWidget *root)
{
    Texts texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        // A dialog kept hidden puts its texts in the language of the day
        // each time it is shown; until then they are nobody's to see.
        const QWidget *window = widget->window();
        if (window != root->window() && !window->isVisible())
            continue;
        const QString path = pathOf(widget, root);
        addText(texts, path + ":toolTip", widget->toolTip());
        if (widget->isWindow())
            addText(texts, path + ":windowTitle", widget->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(widget))
            addText(texts, path + ":text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            addText(texts, path + ":text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            addText(texts, path + ":title", group->title());
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            addText(texts, path + ":placeholder", line->placeholderText());
            addText(texts, path + ":text", line->text());
        }
        if (auto *edit = qobject_cast<QTextEdit *>(widget))
            addText(texts, path + ":placeholder", edit->placeholderText());
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
            addText(texts, path + ":placeholder", edit->placeholderText());
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                addText(texts, path + QString(":tab%1").arg(i), tabs->tabText(i));
                addText(texts, path + QString(":tabToolTip%1").arg(i), tabs->tabToolTip(i));
            }
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, path + QString(":item%1").arg(i), combo->itemText(i));
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            if (QAbstractItemModel *model = view->model()) {
                for (int row = 0; row < model->rowCount(); ++row)
                    addText(texts, path + QString(":row%1").arg(row), model->index(row, 0).data().toString());
            }
        }
    }
    return texts;
}

// The texts that differ, or that only one side has, one line each.
QStringList differences(const Texts &live, const Texts &fresh)
{
    QStringList lines;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        const QString now = live.value(it.key());
        if (now != it.value())
            lines << QString("%1: live \"%2\", fresh \"%3\"").arg(it.key(), now, it.value());
    }
    for (auto it = live.cbegin(); it != live.cend(); ++it) {
        if (!fresh.contains(it.key()))
            lines << QString("%1: live \"%2\", fresh none").arg(it.key(), it.value());
    }
    return lines;
}
// A window title that names a class ("DSettingsDia", "Form") rather than
// the window: one word, or one word with a capital inside it.
bool readsAsClassName(const QString &title)
{
    static const QRegularExpression className(QStringLiteral("^(Form|[A-Za-z]+[a-z][A-Z][A-Za-z]*)$"));
    return className.match(title).hasMatch();
}

QStringList untranslatedTitles(const Texts &texts)
{
    QStringList found;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (it.key().endsWith(QLatin1String(":windowTitle")) && readsAsClassName(it.value()))
            found << QString("%1: \"%2\"").arg(it.key(), it.value());
    return found;
}

// Whether the text is written in the language's script: a Chinese or Korean
// title holds a letter of it (one without was left in English), an English
// one holds none of the other two.
bool inScriptOf(const QString &text, int language)
{
    bool han = false;
    bool hangul = false;
    for (const QChar c : text) {
        han = han || c.script() == QChar::Script_Han;
        hangul = hangul || c.script() == QChar::Script_Hangul;
    }
    if (language == QtLinguist::Zh_SM)
        return han;
    if (language == QtLinguist::Korean)
        return hangul;
    return !han && !hangul;
}
} // namespace

class tst_LiveLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void liveChangeMatchesFreshStart_data();
    void liveChangeMatchesFreshStart();
    void keyPanelFollowsSelectionAfterChange();
    void windowTitlesAreTranslated_data();
    void windowTitlesAreTranslated();

private:
    static bool waitForDevices(DMainWidget &window);
    static bool showDevice(DMainWidget &window, const QString &model);
    // The texts of the whole window with the keyboard shown, then with the
    // mouse shown, and of the macro page, which is built first if it is not.
    // With tellStatus each device first reports its battery and connection,
    // as a user looking at a fresh start sees them; without it the texts are
    // taken as they stand.
    static QList<Texts> walk(DMainWidget &window, bool withStatus);
    // The shown device's status report: charged, 80 %, connected by USB.
    static void tellStatus(DMainWidget &window);
    // The texts of the dialog after the change go to dialogTexts.
    void changeLanguage(DMainWidget &window, const QString &name, Texts *dialogTexts = nullptr);

    ScopedDataHome m_home;
    QtLinguist *m_linguist = nullptr;
};

void tst_LiveLanguage::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    qputenv("ZEVRIN_RESOURCES", ZEVRIN_RESOURCES_BUILD_DIR);
    m_linguist = new QtLinguist;
}

// Each case starts in English, as the settings file then says.
void tst_LiveLanguage::cleanup()
{
    m_linguist->loadLanguage(QtLinguist::English);
    QSettings(DDataManager::instance()->userSettingsPath(), QSettings::IniFormat).remove("Language");
}

bool tst_LiveLanguage::waitForDevices(DMainWidget &window)
{
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
    return QTest::qWaitFor([&] { return window.devicePage()->m_hidStructInfoList.size() == 2; }, 10000);
}

bool tst_LiveLanguage::showDevice(DMainWidget &window, const QString &model)
{
    DDevicePage *page = window.devicePage();
    if (!QTest::qWaitFor([page] { return !page->isOpeningLinks(); }, 10000))
        return false;
    for (const hidStructInfo &info : qAsConst(page->m_hidStructInfoList)) {
        if (QString::fromUtf8(info.hidName) == model) {
            if (!page->m_mainHidInterFace || page->m_mainHidInterFace->hidName() != model)
                emit window.homePage()->sigHomePage(QString::fromUtf8(info.hidPath));
            return QTest::qWaitFor(
                [page, model] {
                    return !page->isOpeningLinks() && page->m_mainHidInterFace
                        && page->m_mainHidInterFace->hidName() == model;
                },
                10000);
        }
    }
    return false;
}

// As the settings dialog does it, with the window behind it.
void tst_LiveLanguage::changeLanguage(DMainWidget &window, const QString &name, Texts *dialogTexts)
{
    auto *settings = new DSettingsDia(&window);
    settings->setLanguageLoader([this](int language) { return m_linguist->loadLanguage(language); });
    QVERIFY(connect(settings, SIGNAL(sigUpdataAllUI()), &window, SLOT(omUpdataAllUI())));
    QSignalSpy updated(settings, &DSettingsDia::sigUpdataAllUI);
    settings->findChild<QComboBox *>("comboBox_Language")->setCurrentText(name);
    QCOMPARE(updated.count(), 1);
    // The toolkit's own language-change event to every widget, as the
    // event loop hands it on after the dialog's slot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    if (dialogTexts)
        *dialogTexts = textsOf(settings);
    delete settings;
}

void tst_LiveLanguage::tellStatus(DMainWidget &window)
{
    DDevicePage *page = window.devicePage();
    page->onSendChargingStatusAndElectricity(0, 80, 0, 0, page->m_currentDeviceSnInfo);
}

QList<Texts> tst_LiveLanguage::walk(DMainWidget &window, bool withStatus)
{
    QList<Texts> seen;
    window.macroPage();
    for (const char *model : { "BX427", "BX410" }) {
        if (!showDevice(window, model))
            return seen;
        if (withStatus)
            tellStatus(window);
        seen << textsOf(&window);
    }
    seen << textsOf(window.macroPage());
    return seen;
}

void tst_LiveLanguage::liveChangeMatchesFreshStart_data()
{
    QTest::addColumn<QString>("shownAtChange");
    QTest::addColumn<bool>("macroPageBuilt");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("toName"); // as the settings dialog offers it
    QTest::addColumn<QString>("languageWord"); // "Language" in the new language
    const QString korean = QString::fromUtf8("한국어");
    const QString chinese = QString::fromUtf8("简体中文");
    QTest::newRow("to Korean, keyboard shown, mouse seen before")
        << "BX427" << true << int(QtLinguist::English) << int(QtLinguist::Korean) << korean
        << QString::fromUtf8("언어");
    QTest::newRow("to Korean, mouse shown, macro page not built")
        << "BX410" << false << int(QtLinguist::English) << int(QtLinguist::Korean) << korean
        << QString::fromUtf8("언어");
    QTest::newRow("to Chinese, mouse shown") << "BX410" << true << int(QtLinguist::English)
                                             << int(QtLinguist::Zh_SM) << chinese << QString::fromUtf8("语言");
    QTest::newRow("to English from Korean, mouse shown")
        << "BX410" << true << int(QtLinguist::Korean) << int(QtLinguist::English) << "English" << "Language";
}

void tst_LiveLanguage::liveChangeMatchesFreshStart()
{
    QFETCH(QString, shownAtChange);
    QFETCH(bool, macroPageBuilt);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, toName);
    QFETCH(QString, languageWord);
    QVERIFY(m_linguist->loadLanguage(from));
    QSettings(DDataManager::instance()->userSettingsPath(), QSettings::IniFormat)
        .setValue("Language/selectLanguageIndex", from);
    EmulatorScope emulator;
    emulator.layer.addModel("BX427");
    emulator.layer.addModel("BX410");

    QList<Texts> live;
    Texts liveSettings;
    {
        DMainWidget window;
        QVERIFY(waitForDevices(window));
        QVERIFY(showDevice(window, "BX427"));
        QVERIFY(showDevice(window, "BX410"));
        QVERIFY(showDevice(window, shownAtChange));
        if (macroPageBuilt)
            window.macroPage();
        // What the devices told the page before the change stays told.
        tellStatus(window);
        QCOMPARE(window.devicePage()->findChild<QLabel *>("label_Mode")->text(), QString("USB"));

        changeLanguage(window, toName, &liveSettings);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QSettings(DDataManager::instance()->userSettingsPath(), QSettings::IniFormat)
                     .value("Language/selectLanguageIndex")
                     .toInt(),
            to);

        live = walk(window, false);
        window.devicePage()->closeAllLinks();
    }
    QCOMPARE(live.size(), 3);

    QList<Texts> fresh;
    Texts freshSettings;
    {
        DMainWidget window;
        QVERIFY(waitForDevices(window));
        auto *settings = new DSettingsDia(&window);
        freshSettings = textsOf(settings);
        delete settings;
        fresh = walk(window, true);
        window.devicePage()->closeAllLinks();
    }
    QCOMPARE(fresh.size(), 3);

    // The new language is in force at the fresh start.
    QVERIFY(freshSettings.values().contains(languageWord));
    const QStringList names = { "keyboard shown", "mouse shown", "macro page" };
    QStringList faults;
    for (int i = 0; i < fresh.size(); ++i) {
        QVERIFY2(fresh.at(i).size() > 20, qPrintable(names.at(i)));
        for (const QString &line : differences(live.at(i), fresh.at(i)))
            faults << names.at(i) + ": " + line;
        for (const QString &title : untranslatedTitles(live.at(i)))
            faults << names.at(i) + ": untranslated title " + title;
    }
    for (const QString &line : differences(liveSettings, freshSettings))
        faults << "settings: " + line;
    for (const QString &title : untranslatedTitles(liveSettings) + untranslatedTitles(freshSettings))
        faults << "settings: untranslated title " + title;
    for (const QString &fault : qAsConst(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 texts differ").arg(faults.size())));
}

// The key-function panel shows the editor of the key or button chosen after
// the change, not the one browsed before it, and for the shown device.
void tst_LiveLanguage::keyPanelFollowsSelectionAfterChange()
{
    QVERIFY(m_linguist->loadLanguage(QtLinguist::English));
    EmulatorScope emulator;
    emulator.layer.addModel("BX427");
    emulator.layer.addModel("BX410");
    DMainWidget window;
    QVERIFY(waitForDevices(window));
    QVERIFY(showDevice(window, "BX427"));
    DDevicePage *page = window.devicePage();
    auto *panel = page->findChild<QStackedWidget *>("stackedWidget_Customize");
    QWidget *switchProfile = page->findChild<QWidget *>("page_SwitchProfile");
    QWidget *defaultPage = page->findChild<QWidget *>("page_Default");
    QVERIFY(panel && switchProfile && defaultPage);

    page->onKeyboardClicked(4, "A");
    page->onCurIndexChanged_Key(10); // browse Switch profile
    QCOMPARE(panel->currentWidget(), switchProfile);
    changeLanguage(window, QString::fromUtf8("한국어"));
    QCOMPARE(panel->currentWidget(), switchProfile);

    page->onKeyboardClicked(5, "B"); // nothing assigned
    QCOMPARE(panel->currentWidget(), defaultPage);

    // A key whose stored function this program does not know (a newer
    // version's, or a hand-edited file) opens the default page as well.
    page->onCurIndexChanged_Key(10);
    QCOMPARE(panel->currentWidget(), switchProfile);
    QVERIFY(page->m_xmlInterface->replaceCustomKeyInfo(
        page->m_profileXmlPath.constData(), "1", "6", "C", "12", "0", "0", "1"));
    page->onKeyboardClicked(6, "C");
    QCOMPARE(panel->currentWidget(), defaultPage);

    page->onCurIndexChanged_Key(10);
    QVERIFY(showDevice(window, "BX410"));
    changeLanguage(window, "English");
    page->onMouseButtonClicked(4); // the right button
    QVERIFY(panel->currentWidget() != switchProfile);
    page->onCurIndexChanged_Key(10);
    auto *profiles = page->findChild<QWidget *>("page_SwitchProfile")->findChild<QComboBox *>("comboBox_Profile");
    QVERIFY(profiles);
    QCOMPARE(profiles->count(), 1);
    QCOMPARE(page->m_changProfilePage->profileXmlPath(), page->m_profileXmlPath);
    page->closeAllLinks();
}

void tst_LiveLanguage::windowTitlesAreTranslated_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << int(QtLinguist::Zh_SM);
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("Korean") << int(QtLinguist::Korean);
}

// Every window a user can come to see is called by what it is, in the
// language in force, whether it was built in that language or switched to
// it while it was open.
void tst_LiveLanguage::windowTitlesAreTranslated()
{
    QFETCH(int, language);
    const int other = language == QtLinguist::English ? QtLinguist::Korean : QtLinguist::English;
    QVERIFY(m_linguist->loadLanguage(other));
    QSettings(DDataManager::instance()->userSettingsPath(), QSettings::IniFormat)
        .setValue("Language/selectLanguageIndex", other);
    QWidget owner;
    auto *settings = new DSettingsDia(&owner);
    auto *firmware = new DFirwareInfoShow(settings); // the settings dialog keeps it
    QVERIFY(m_linguist->loadLanguage(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The settings dialog retitles itself where the user switched.
    settings->setLanguageLoader([this](int chosen) { return m_linguist->loadLanguage(chosen); });
    auto *languages = settings->findChild<QComboBox *>("comboBox_Language");
    languages->setCurrentIndex(languages->findData(language));
    QCOMPARE(languages->currentData().toInt(), language);

    auto *tip = new DTipInfoDia(&owner);
    tip->changAppTheme(); // as the device page does before it asks
    const QList<QWidget *> windows = { settings, firmware, tip, new DSetingSpecialKeyModeDia(&owner),
        new DUpdateFirmwareDia(&owner), new DLcdScreenAbout(&owner), new DSettingsDia(&owner),
        new DFirwareInfoShow(&owner) };
    QStringList faults;
    for (QWidget *window : windows) {
        const QString title = window->windowTitle();
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (title.trimmed().isEmpty() || readsAsClassName(title) || !inScriptOf(title, language))
            faults << QString("%1: \"%2\"").arg(name, title);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

QTEST_MAIN(tst_LiveLanguage)
#include "tst_livelanguage.moc"
