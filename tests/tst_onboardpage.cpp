// Tests of the on-board layout page and the built-in on-board layouts: the
// keys the page builds from a model's layout, what a click, a right click
// and hovering do.
#include <QLabel>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

#include "app/ddatamanager.h"
#include "keys/keylayout.h"
#include "keys/softkeyboardbutcustom.h"
#include "onboard/donboardpage.h"
#include "testsupport.h"
#include "widgets/arrowwidget.h"

class tst_OnboardPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void layoutsOfOnboardModelsOnly();
    void layoutKeepsEverySlot_data();
    void layoutKeepsEverySlot();
    void legendsFollowLayoutCode_data();
    void legendsFollowLayoutCode();
    void missingLayoutLeavesNoKeys();
    void clicks_data();
    void clicks();
    void clickMovesSelection();
    void hoverShowsFunction_data();
    void hoverShowsFunction();
    void hoverPopupGoesWithPage();
    void fastConfigurationsFollowSlots_data();
    void fastConfigurationsFollowSlots();

private:
    std::unique_ptr<ScopedDataHome> m_home;
    QStringList m_onboardModels;
    QStringList m_fullOnboardModels; // device kind 3: they have an FN layer
    QStringList m_otherModels;
};

namespace {
// Sends a bare Enter or Leave event straight to the widget. The widget's own enter and leave
// handling then runs at once, without moving the real mouse.
void hover(QWidget *widget, bool in)
{
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// The pop-up may elide a caption to fit its width.
bool showsCaption(const QString &shown, const QString &caption)
{
    // The ellipsis character is dropped before the prefix check. For example, shown "Launch the…"
    // matches caption "Launch the calculator", and shown "B" matches only caption "B".
    return shown == caption || (shown.endsWith(QChar(0x2026)) && caption.startsWith(shown.chopped(1)));
}

onboardKeyboardKeyTool *toolOf(DOnboardPage &page)
{
    // Gives nullptr while no pop-up is open, so callers can QVERIFY the tool or check that the
    // pop-up has closed.
    ArrowWidget *popup = page.keyToolWidget();
    return popup ? popup->findChild<onboardKeyboardKeyTool *>() : nullptr;
}
} // namespace

// Runs once before all tests. It parses every built-in keyboard's layout with language 31 and
// sorts the models by the header's on-board flag. Each model lands in exactly one of
// m_onboardModels and m_otherModels.
void tst_OnboardPage::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // The data home is made only after the organization and application names are set, and it
    // lives until the test object goes away.
    m_home = std::make_unique<ScopedDataHome>();
    const QList<hidListInfo> keyboards = testsupport::builtInKeyboards();
    QVERIFY(!keyboards.isEmpty());
    for (const hidListInfo &info : keyboards) {
        QByteArray text;
        keyLayoutInfo layout;
        // A failed QVERIFY ends initTestCase at the first model that is missing or cannot be
        // parsed, so no test runs on half-filled model lists.
        QVERIFY(keylayout::loadBuiltInFile(QStringLiteral("KeyInfo_%1.config").arg(info.hidName), &text));
        QVERIFY(keylayout::parseKeyboardInfo(text, info.hidName, 31, &layout));
        (layout.header.supportOnboard ? m_onboardModels : m_otherModels) << QString(info.hidName);
        if (layout.header.supportOnboard && layout.header.hidDeviceType == 3)
            m_fullOnboardModels << QString(info.hidName);
    }
}

void tst_OnboardPage::init()
{
    // Runs before every test function and data row. Clearing the shared map stops a BX404 entry,
    // inserted by a legendsFollowLayoutCode row, from changing later layouts.
    DDataManager::instance()->loadTheme(0);
    DDataManager::instance()->m_hidListInfoMap.clear();
}

void tst_OnboardPage::layoutsOfOnboardModelsOnly()
{
    // Without this guard an empty model list would let both loops pass without checking anything.
    QVERIFY(m_onboardModels.contains("BX415"));
    QByteArray text;
    for (const QString &model : qAsConst(m_onboardModels))
        QVERIFY2(
            keylayout::loadBuiltInFile("onboardDeviceConfig/KeyInfo_" + model + ".config", &text), qPrintable(model));
    for (const QString &model : qAsConst(m_otherModels))
        QVERIFY2(
            !keylayout::loadBuiltInFile("onboardDeviceConfig/KeyInfo_" + model + ".config", &text), qPrintable(model));
}

void tst_OnboardPage::layoutKeepsEverySlot_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QSize>("pageSize");
    // Four models have fixed page sizes, and one row expects 700×210 for a model absent from
    // those. The built-in rows make setDeviceModel agree with the static pageSize for every
    // on-board model.
    QTest::newRow("BX415") << "BX415" << QSize(521, 210);
    QTest::newRow("BX404") << "BX404" << QSize(571, 210);
    QTest::newRow("BX352") << "BX352" << QSize(245, 210);
    QTest::newRow("BX372") << "BX372" << QSize(145, 210);
    QTest::newRow("unlisted size") << "BX326" << QSize(700, 210);
    for (const QString &model : qAsConst(m_onboardModels))
        QTest::newRow(qPrintable("built-in " + model)) << model << DOnboardPage::pageSize(model);
}

// The download sends the keys in the page's order, so every slot of the
// picture's rows must be there, in order, fillers included.
void tst_OnboardPage::layoutKeepsEverySlot()
{
    QFETCH(QString, model);
    QFETCH(QSize, pageSize);
    QByteArray picture;
    keyLayoutInfo pictureLayout;
    QVERIFY(keylayout::loadBuiltInFile("KeyInfo_" + model + ".config", &picture));
    QVERIFY(keylayout::parseKeyboardInfo(picture, model, 31, &pictureLayout));

    DOnboardPage page;
    QSignalSpy loaded(&page, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad);
    page.setDeviceModel(model);
    // Exactly one load signal is expected per setDeviceModel on a model that has an on-board
    // layout.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.size(), pageSize);
    QCOMPARE(page.m_keyButtonList.size(), 132);
    // Slot is row * 22 + column, so row 2, column 5 is slot 49. Invisible keys and unused
    // positions stay 0, which is what filler buttons must carry.
    QVector<int> pictureSlots(132, 0);
    for (const keyLayoutKey &key : qAsConst(pictureLayout.keys))
        if (key.isVisible())
            pictureSlots[key.row * 22 + key.column] = key.dec;
    const QRect inside(QPoint(0, 0), pageSize);
    for (int slot = 0; slot < 132; ++slot) {
        SoftKeyboardButCustom *key = page.m_keyButtonList.at(slot);
        QCOMPARE(key->m_keyDec, pictureSlots.at(slot));
        // Filler slots are parked at (-1, -1) with zero size. Every real key must lie fully inside
        // the page.
        if (key->m_keyDec == 0)
            QCOMPARE(key->geometry(), QRect(-1, -1, 0, 0));
        else
            QVERIFY2(inside.contains(key->geometry()), qPrintable(key->m_keyCharacter));
    }
}

void tst_OnboardPage::legendsFollowLayoutCode_data()
{
    // The same three key codes get different legends depending on the language number stored in
    // the model's list entry.
    QTest::addColumn<int>("languageNum");
    QTest::addColumn<QStringList>("legends");
    QTest::newRow("US") << 31 << QStringList { "' \"", ";", "[" };
    QTest::newRow("code 91") << 91 << QStringList { "~^", "Ç", "´ `" };
}

void tst_OnboardPage::legendsFollowLayoutCode()
{
    QFETCH(int, languageNum);
    QFETCH(QStringList, legends);
    hidListInfo info;
    info.LanguageNum = languageNum;
    // The entry must be in the shared map before setDeviceModel, which reads it when building
    // legends. init clears it again.
    DDataManager::instance()->m_hidListInfoMap.insert("BX404", info);
    DOnboardPage page;
    page.setDeviceModel("BX404");
    const QList<int> codes { 52, 51, 47 };
    for (int i = 0; i < codes.size(); ++i) {
        // Both the code-to-legend map and the button reached by the code must carry the row's
        // legend.
        QCOMPARE(page.m_keyCharacterMap.value(codes[i]), legends[i]);
        QCOMPARE(page.m_keyButtonMap.value(codes[i])->m_keyCharacter, legends[i]);
    }
}

void tst_OnboardPage::missingLayoutLeavesNoKeys()
{
    // A model with no on-board layout, a path-like model name and malformed text must each leave
    // the page with no keys and no load signal.
    DOnboardPage page;
    QSignalSpy loaded(&page, &DOnboardPage::sigOnboardLayoutUIAlreadyLoad);
    page.setDeviceModel("BX427"); // no on-board mode, no layout
    page.setDeviceModel("../BX415");
    QVERIFY(!page.parseKeyboardInfo("{ not json"));
    QVERIFY(page.m_keyButtonList.isEmpty());
    QCOMPARE(loaded.count(), 0);
    // Resetting text and clearing the selection on a keyless page must simply return.
    page.resetAllKeyText(1);
    page.clearSelectKey();
}

void tst_OnboardPage::clicks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<bool>("clickPasses");
    QTest::addColumn<bool>("rightClickPasses");
    // Fn (-10) refuses both buttons on every model. On BX352 Esc (41) ignores the left click but
    // still reports a right click, while Esc elsewhere and a letter pass both.
    QTest::newRow("Fn") << "BX415" << -10 << false << false;
    QTest::newRow("BX352 Esc") << "BX352" << 41 << false << true;
    QTest::newRow("BX352 Fn") << "BX352" << -10 << false << false;
    QTest::newRow("Esc elsewhere") << "BX415" << 41 << true << true;
    QTest::newRow("letter") << "BX415" << 4 << true << true;
}

void tst_OnboardPage::clicks()
{
    QFETCH(QString, model);
    QFETCH(int, keyDec);
    QFETCH(bool, clickPasses);
    QFETCH(bool, rightClickPasses);
    DOnboardPage page;
    page.setDeviceModel(model);
    SoftKeyboardButCustom *key = page.m_keyButtonMap.value(keyDec);
    QVERIFY(key);
    QSignalSpy clicked(&page, &DOnboardPage::sigKeyboardClicked);
    QSignalSpy right(&page, &DOnboardPage::sigKeyboardMouseRightKeyClicked);

    QTest::mouseClick(key, Qt::LeftButton);
    // Only a press of the right button is sent, and the expected count of one is checked against
    // that press alone.
    QTest::mousePress(key, Qt::RightButton);

    QCOMPARE(clicked.count(), clickPasses ? 1 : 0);
    QCOMPARE(key->isSelected(), clickPasses);
    // A refused click leaves no selection, since each row builds a fresh page.
    QCOMPARE(page.m_selectKeyButton, clickPasses ? key : nullptr);
    QCOMPARE(right.count(), rightClickPasses ? 1 : 0);
    if (clickPasses)
        QCOMPARE(clicked.at(0), (QList<QVariant> { keyDec, key->m_keyCharacter }));
    if (rightClickPasses)
        QCOMPARE(right.at(0), (QList<QVariant> { keyDec, key->m_keyCharacter }));
}

// Selection is single: a click on b clears a, and clearSelectKey clears both the flag and the
// page's pointer.
void tst_OnboardPage::clickMovesSelection()
{
    DOnboardPage page;
    page.setDeviceModel("BX415");
    SoftKeyboardButCustom *a = page.m_keyButtonMap.value(4);
    SoftKeyboardButCustom *b = page.m_keyButtonMap.value(5);
    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!a->isSelected());
    QVERIFY(b->isSelected());
    page.clearSelectKey();
    QVERIFY(!b->isSelected());
    QCOMPARE(page.m_selectKeyButton, nullptr);
}

void tst_OnboardPage::hoverShowsFunction_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<int>("operateType");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("highlighted");
    // Operate type -1 means no function, so "Empty" is shown highlighted. For a remap, the
    // caption's quotes are not shown. Fn and BX352 Esc show "Cannot be remapped" highlighted even
    // with a function set.
    QTest::newRow("no function") << "BX415" << 4 << -1 << ""
                                 << "Default"
                                 << "Empty" << true;
    QTest::newRow("remap") << "BX415" << 4 << 0 << "\"B\""
                           << "Remap key"
                           << "B" << false;
    QTest::newRow("light") << "BX415" << 4 << 22 << "Wave"
                           << "KB light"
                           << "Wave" << false;
    QTest::newRow("Fn") << "BX415" << -10 << -1 << "Fn"
                        << "Default"
                        << "Cannot be remapped" << true;
    QTest::newRow("BX352 Esc") << "BX352" << 41 << 0 << "Esc"
                               << "Remap key"
                               << "Cannot be remapped" << true;
}

void tst_OnboardPage::hoverShowsFunction()
{
    QFETCH(QString, model);
    QFETCH(int, keyDec);
    QFETCH(int, operateType);
    QFETCH(QString, caption);
    DOnboardPage page;
    page.setDeviceModel(model);
    SoftKeyboardButCustom *key = page.m_keyButtonMap.value(keyDec);
    QVERIFY(key);
    // The function is set before hovering so the pop-up built on enter shows it.
    key->setCustomKeyInfo(operateType, 0, caption);

    hover(key, true);
    onboardKeyboardKeyTool *tool = toolOf(page);
    QVERIFY(tool);
    // QTEST compares against the current row's "type" column without a QFETCH.
    QTEST(tool->m_labelType->text(), "type");
    QFETCH(QString, shown);
    QVERIFY2(showsCaption(tool->m_labelFunction->text(), shown), qPrintable(tool->m_labelFunction->text()));
    QCOMPARE(tool->m_labelKey->text(), key->m_keyCharacter);
    // Highlighting is detected by the function label's style sheet containing the page's selection
    // colour.
    QTEST(tool->m_labelFunction->styleSheet().contains(page.m_selectColor), "highlighted");

    hover(key, false);
    // Leaving the key removes the pop-up, so the page reports none again.
    QVERIFY(!page.keyToolWidget());
}

void tst_OnboardPage::hoverPopupGoesWithPage()
{
    // QPointer becomes null when the pop-up is destroyed, so the test can see each step of its
    // lifetime.
    QPointer<ArrowWidget> popup;
    {
        DOnboardPage page;
        page.setDeviceModel("BX415");
        SoftKeyboardButCustom *key = page.m_keyButtonMap.value(4);
        const QString longCaption("Launch the calculator and then the mail program");
        // The caption is too long for the pop-up and must be elided.
        key->setCustomKeyInfo(8, 0, longCaption);
        hover(key, true);
        popup = page.keyToolWidget();
        QVERIFY(popup);
        onboardKeyboardKeyTool *tool = toolOf(page);
        QVERIFY(tool->m_isElided);
        const QString shown = tool->m_labelFunction->text();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // The elided text, ellipsis included, must fit within 140 pixels of the label's font.
        QVERIFY(QFontMetrics(tool->m_labelFunction->font()).horizontalAdvance(shown) <= 140);
        // A second enter without a leave replaces the pop-up.
        hover(key, true);
        // The first pop-up has been destroyed by the second enter.
        QVERIFY(!popup);
        popup = page.keyToolWidget();
    }
    // Destroying the page also destroyed the pop-up still open on it.
    QVERIFY(!popup);
}

namespace {
// Holds the attributes of one fast configuration item. An absent numeric attribute reads as 0.
struct FastItem
{
    int keyCode = 0;
    QString keyChar;
    int operateType = 0;
    int value = 0;
};

// The items of the first configuration of a built-in fast configuration;
// false when there is no such file.
bool readFastItems(const QString &fileName, QList<FastItem> *items)
{
    // The files are read from the application's Qt resources, not from disk.
    QFile file(":/images/configDir/onboardDeviceConfig/" + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    int configs = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Items are collected only after the first config element starts and before a second one
        // starts.
        if (xml.name() == QLatin1String("config"))
            ++configs;
        if (xml.name() == QLatin1String("item") && configs == 1) {
            const QXmlStreamAttributes a = xml.attributes();
            items->append({ a.value("keyCode").toInt(), a.value("keyChar").toString(), a.value("operateType").toInt(),
                a.value("Value").toInt() });
        }
    }
    // A malformed file gives false even if some items were already read, so it fails the "exists"
    // column.
    return !xml.hasError();
}
} // namespace

void tst_OnboardPage::fastConfigurationsFollowSlots_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("exists");
    // Every on-board model must ship the QWERTY, Mac and Dvorak files. The FN macOS file must
    // exist exactly for device kind 3 models.
    for (const QString &model : qAsConst(m_onboardModels)) {
        for (const char *suffix : { "_DefQWERTY.xml", "_DefMac.xml", "_DefDvorak.xml" })
            QTest::newRow(qPrintable(model + suffix)) << model << QString(suffix) << true;
        QTest::newRow(qPrintable(model + "_DefFN_MacOS.xml"))
            << model << "_DefFN_MacOS.xml" << m_fullOnboardModels.contains(model);
    }
}

// Each fast configuration has one item per slot of the model's on-board
// layout, in slot order, and maps each key as its kind says.
void tst_OnboardPage::fastConfigurationsFollowSlots()
{
    QFETCH(QString, model);
    QFETCH(QString, suffix);
    QList<FastItem> items;
    QTEST(readFastItems(model + suffix, &items), "exists");
    // A missing file has already been checked against "exists", so there is nothing more to
    // compare.
    if (items.isEmpty())
        return;
    DOnboardPage page;
    page.setDeviceModel(model);
    // One item per layout slot, read in the same slot order the page uses.
    QCOMPARE(items.size(), 132);
    // Dvorak keys at the QWERTY places of Q, A, Z, -, ' and the letters that stay.
    const QMap<int, int> dvorak { { 20, 52 }, { 4, 4 }, { 29, 51 }, { 45, 47 }, { 52, 45 }, { 16, 16 }, { 22, 18 } };
    // The Mac file swaps the codes 226 and 227, and the codes 230 and 231, in pairs.
    const QMap<int, int> mac { { 226, 227 }, { 227, 226 }, { 230, 231 }, { 231, 230 } };
    for (int slot = 0; slot < 132; ++slot) {
        const FastItem &item = items.at(slot);
        const int keyDec = page.m_keyButtonList.at(slot)->m_keyDec;
        // Filler slots carry -1 as both key code and operate type.
        if (keyDec == 0) {
            QCOMPARE(item.keyCode, -1);
            QCOMPARE(item.operateType, -1);
            continue;
        }
        QCOMPARE(item.keyCode, keyDec);
        int value = keyDec;
        int operateType = 0;
        // Code 251 expects -20 in every file, before any suffix rule applies.
        if (keyDec == 251)
            value = -20;
        else if (suffix == "_DefMac.xml")
            value = mac.value(keyDec, keyDec);
        else if (suffix == "_DefDvorak.xml")
            value = dvorak.value(keyDec, keyDec);
        else if (suffix == "_DefFN_MacOS.xml" && keyDec >= 58 && keyDec <= 69)
            operateType = 3;
        QCOMPARE(item.operateType, operateType);
        if (operateType == 3 && keyDec == 58) // F1: screen brightness down
            QCOMPARE(item.value, 14);
        // Values are checked only for remap items. Under Dvorak only listed codes and codes
        // outside 4 to 56 are checked, since other letters move. For example, 20 expects 52, 5 is
        // skipped and 58 expects 58.
        if (operateType == 0 && (suffix != "_DefDvorak.xml" || dvorak.contains(keyDec) || keyDec < 4 || keyDec > 56))
            QCOMPARE(item.value, value);
    }
}

// Creates the application object the widgets need and runs every private slot. The moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_OnboardPage)
#include "tst_onboardpage.moc"
