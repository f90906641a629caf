// Tests of the on-screen keyboard: the layouts it builds and names, the keys a click marks while a
// combination is entered, and the looks of its key buttons.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

#include "app/ddatamanager.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/softkeyboardbutcustom.h"
#include "testsupport.h"

// Lets QList<int> be used as a QTest data column type.
Q_DECLARE_METATYPE(QList<int>)

class tst_SoftKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void unlistedModelLoadsUs_data();
    void unlistedModelLoadsUs();
    void layout91HasItsOwnRows();
    void missingLayoutKeepsNothingAndSaysNothing();
    void clicksMarkCombinationKeys_data();
    void clicksMarkCombinationKeys();
    void reloadInMidEntryDropsMarks();
    void refusedModifierIsUnmarked();
    void restoreOnLeave_data();
    void restoreOnLeave();
    void rightPressSignalsOnlyOnLayoutKeys_data();
    void rightPressSignalsOnlyOnLayoutKeys();
    void altShowsShortNameReportsStored();
    void captionsShowAmpersands();
    void themeChangeKeepsSelectedLook();
    void captionsReadable_data();
    void captionsReadable();

private:
    // Held for the whole run, and created before the data manager is first used.
    std::unique_ptr<ScopedDataHome> m_home;
};

namespace {
// Returns (-1, -1) for a key that has no button, so a position check fails on the value instead of
// dereferencing null.
QPoint topLeft(DSoftKeyboardPage &page, int keyDec)
{
    SoftKeyboardButCustom *button = page.m_keyButtonMap.value(keyDec);
    return button ? button->geometry().topLeft() : QPoint(-1, -1);
}

// An invalid QSize stands for a key without a button.
QSize sizeOf(DSoftKeyboardPage &page, int keyDec)
{
    SoftKeyboardButCustom *button = page.m_keyButtonMap.value(keyDec);
    return button ? button->size() : QSize();
}

// Sends a bare Enter or Leave event straight to the widget, without moving any real cursor.
void hover(QWidget *widget, bool in)
{
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

void tst_SoftKeyboard::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    hidListInfo layout91;
    layout91.LanguageNum = 91;
    // Layout code TEST91 with language number 91 gives layout91HasItsOwnRows a layout to load
    // without any device.
    DDataManager::instance()->m_hidListInfoMap.insert(QStringLiteral("TEST91"), layout91);
}

void tst_SoftKeyboard::init()
{
    // Each test starts from theme 0, because some tests switch the theme of the shared data
    // manager.
    DDataManager::instance()->loadTheme(0);
}

void tst_SoftKeyboard::unlistedModelLoadsUs_data()
{
    QTest::addColumn<int>("keyDec");
    QTest::addColumn<QString>("name");
    QTest::newRow("Fn") << -10 << "Fn";
    QTest::newRow("FN1") << -20 << "FN1";
    QTest::newRow("FN") << 251 << "FN";
    QTest::newRow("calculator") << 215 << "Calculator";
    QTest::newRow("right GUI") << 231 << "Win/Command";
    QTest::newRow("non-US hash") << 50 << "~#";
    QTest::newRow("backslash") << 49 << "\\|";
    QTest::newRow("quote") << 52 << "' \"";
    QTest::newRow("7") << 36 << "7&";
    QTest::newRow("left Alt") << 226 << "Alt/Option";
}

void tst_SoftKeyboard::unlistedModelLoadsUs()
{
    QFETCH(int, keyDec);
    QFETCH(QString, name);
    DSoftKeyboardPage page;
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    // The test expects this model to load the US layout, language number 31, and to announce the
    // load exactly once.
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.m_languageNum, 31);
    // Names at once, buttons once the board is seen.
    QCOMPARE(page.m_keyNameMap.size(), 115);
    QVERIFY(page.findChildren<SoftKeyboardButCustom *>().isEmpty());
    page.show();
    // 103 buttons against 115 names: some named keys get no button on the board.
    QCOMPARE(page.m_keyButtonMap.size(), 103);
    QCOMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 103);
    QCOMPARE(page.m_keyNameMap.size(), 115);
    QCOMPARE(page.m_keyNameMap.value(keyDec, QStringLiteral("<none>")), name);
    // The board's fixed geometry: key 44 is a 234 x 21 bar and key 88 a double-height 23 x 45 key.
    QCOMPARE(page.size(), QSize(700, 150));
    QCOMPARE(topLeft(page, 40), QPoint(398, 79));
    QCOMPARE(sizeOf(page, 44), QSize(234, 21));
    QCOMPARE(sizeOf(page, 88), QSize(23, 45));
}

void tst_SoftKeyboard::layout91HasItsOwnRows()
{
    DSoftKeyboardPage page;
    page.show();
    // Loaded after show, so the buttons are built at once.
    page.loadKeyboardInfo(QStringLiteral("TEST91"));
    QCOMPARE(page.m_languageNum, 91);
    QCOMPARE(page.m_keyNameMap.value(50), QStringLiteral("] }"));
    QCOMPARE(page.m_keyNameMap.value(35), QString::fromUtf8("6\xc2\xa8"));
    QCOMPARE(page.m_keyNameMap.value(52), QStringLiteral("~^"));
    QCOMPARE(page.m_keyNameMap.value(51), QString::fromUtf8("\xc3\x87"));
    QCOMPARE(page.m_keyNameMap.value(48), QStringLiteral("[ {"));
    // In layout 91 key 49 has no button, key 50 takes the row 4 place at (398, 79) that key 40 has
    // in the US layout, and key 40 becomes a 36 x 45 key reaching down from row 3.
    QVERIFY(!page.m_keyButtonMap.contains(49));
    QCOMPARE(topLeft(page, 20), QPoint(64, 55)); // row 3
    QCOMPARE(sizeOf(page, 43), QSize(42, 21));
    QCOMPARE(topLeft(page, 50), QPoint(398, 79)); // row 4
    QCOMPARE(topLeft(page, 40), QPoint(427, 55));
    QCOMPARE(sizeOf(page, 40), QSize(36, 45));
    QCOMPARE(topLeft(page, 100), QPoint(53, 103)); // row 5
    QCOMPARE(sizeOf(page, 225), QSize(32, 21));
    // One button more than the 103 of the US board.
    QCOMPARE(page.m_keyButtonMap.size(), 104);
}

// A layout code without a file: the old keys go, and nothing is announced, so the device page keeps the
// names it copied before.
void tst_SoftKeyboard::missingLayoutKeepsNothingAndSaysNothing()
{
    hidListInfo other;
    other.LanguageNum = 77;
    DDataManager::instance()->m_hidListInfoMap.insert(QStringLiteral("TEST77"), other);
    DSoftKeyboardPage page;
    page.show();
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    // Attached only after the first load, so the spy counts only the load of TEST77.
    QSignalSpy loaded(&page, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad);
    page.loadKeyboardInfo(QStringLiteral("TEST77"));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.m_keyButtonMap.isEmpty());
    QVERIFY(page.m_keyNameMap.isEmpty());
    // Waits because the old buttons may leave the page's children only after queued events have
    // run.
    QTRY_COMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 0);
}

void tst_SoftKeyboard::clicksMarkCombinationKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("count");
    // Only mode 1 with focus marks keys, and only the first two of the three modifiers clicked.
    QTest::newRow("combination, focused") << 1 << true << QList<int> { 224, 225 } << 2;
    QTest::newRow("combination, no focus") << 1 << false << QList<int> {} << 0;
    QTest::newRow("remap, focused") << 0 << true << QList<int> {} << 0;
    QTest::newRow("none") << 2 << true << QList<int> {} << 0;
}

// Ctrl, Shift, Alt: every click is reported; only while a focused combination is entered are keys marked,
// and not a third modifier.
void tst_SoftKeyboard::clicksMarkCombinationKeys()
{
    QFETCH(int, mode);
    QFETCH(bool, focus);
    QFETCH(QList<int>, selected);
    QFETCH(int, count);
    DSoftKeyboardPage page;
    page.show();
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    page.setSelectMode(mode);
    page.setKeyFocusIn(focus);
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    // Ctrl, Shift and Alt are clicked in this order, so Alt is the third modifier.
    for (int key : { 224, 225, 226 })
        page.m_keyButtonMap.value(key)->click();

    QCOMPARE(clicked.count(), 3);
    // The click signal carries the key number and the key's stored name.
    QCOMPARE(clicked.at(2).at(0).toInt(), 226);
    QCOMPARE(clicked.at(2).at(1).toString(), QStringLiteral("Alt/Option"));
    QList<int> marked;
    for (int key : { 224, 225, 226 })
        if (page.m_keyButtonMap.value(key)->isSelected())
            marked.append(key);
    QCOMPARE(marked, selected);
    QCOMPARE(page.m_modifierCount, count);
    // The clicked list holds exactly the keys that are marked.
    QCOMPARE(page.m_clickedKeyList.size(), selected.size());

    // A reset clears every mark and sets the modifier count back to zero.
    page.resetClickedKeys();
    QVERIFY(!page.m_keyButtonMap.value(224)->isSelected());
    QCOMPARE(page.m_modifierCount, 0);
}

// The marked keys go with the old layout: a reset afterwards reaches none of them, and the count starts
// again (run under the address sanitizer).
void tst_SoftKeyboard::reloadInMidEntryDropsMarks()
{
    DSoftKeyboardPage page;
    page.show();
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    page.setSelectMode(1);
    page.setKeyFocusIn(true);
    page.m_keyButtonMap.value(224)->click();
    // A non-modifier key clicked in the same entry.
    page.m_keyButtonMap.value(4)->click();
    // Reloading the same layout in mid-entry replaces every button, so the marks and the count
    // must go with the old buttons and the reset that follows must not reach any of them.
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    QTRY_COMPARE(page.findChildren<SoftKeyboardButCustom *>().size(), 103);
    QVERIFY(page.m_clickedKeyList.isEmpty());
    QCOMPARE(page.m_modifierCount, 0);
    page.resetClickedKeys();
    page.m_keyButtonMap.value(225)->click();
    page.m_keyButtonMap.value(229)->click();
    // Two new modifier clicks count 2, so nothing of the earlier Ctrl was carried over.
    QCOMPARE(page.m_modifierCount, 2);
}

void tst_SoftKeyboard::refusedModifierIsUnmarked()
{
    DSoftKeyboardPage page;
    page.show();
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    page.setSelectMode(1);
    page.setKeyFocusIn(true);
    page.m_keyButtonMap.value(224)->click();
    SoftKeyboardButCustom *alt = page.m_keyButtonMap.value(226);
    // Alt is marked through its status alone, not through a click.
    alt->setKeyStatus(1);
    // Resetting a key marked only by status unmarks it, while Ctrl, which is marked by a click,
    // keeps its mark.
    page.resetKeyStatusToDefault(226);
    QVERIFY(!alt->isSelected());
    page.resetKeyStatusToDefault(224); // marked by a click: stays
    QVERIFY(page.m_keyButtonMap.value(224)->isSelected());
    // An unknown key number must be ignored without a crash.
    page.resetKeyStatusToDefault(9999); // no such key
}

void tst_SoftKeyboard::restoreOnLeave_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restore") << true;
    QTest::newRow("keep") << false;
}

// The look is the style sheet: a selected key shows the highlight colour until the mouse leaves, unless the
// key is told to keep it.
void tst_SoftKeyboard::restoreOnLeave()
{
    QFETCH(bool, restore);
    SoftKeyboardButCustom button(0);
    // Three distinct colours show which one is in force: 9,9,9 while selected, and 241,242,243
    // once the look is restored.
    button.setThemeColor("241,242,243", "9,9,9", "4,5,6");
    button.setKeyStatus(1);
    button.setRestoreOnLeave(restore);
    QVERIFY(button.styleSheet().contains("color:rgb(9,9,9)"));
    hover(&button, true);
    hover(&button, false);
    QCOMPARE(button.styleSheet().contains("color:rgb(9,9,9)"), !restore);
    QCOMPARE(button.styleSheet().contains("color:rgb(241,242,243)"), restore);
}

void tst_SoftKeyboard::rightPressSignalsOnlyOnLayoutKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reports");
    QTest::newRow("soft keyboard") << 0 << 0;
    QTest::newRow("on-board layout") << 1 << 1;
}

void tst_SoftKeyboard::rightPressSignalsOnlyOnLayoutKeys()
{
    QFETCH(int, type);
    QFETCH(int, reports);
    SoftKeyboardButCustom button(type);
    button.setButtonSize(23, 21);
    button.setKeyInfo(4, QStringLiteral("A"));
    QSignalSpy right(&button, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QSignalSpy pressed(&button, &QAbstractButton::pressed);
    // Right press first: only a type 1 button reports it, with the key number and name. The left
    // press after it must still give one pressed signal.
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(right.count(), reports);
    if (reports)
        QCOMPARE(right.at(0), (QList<QVariant> { 4, QStringLiteral("A") }));
    QCOMPARE(pressed.count(), 1); // the left press still reaches the button
}

void tst_SoftKeyboard::altShowsShortNameReportsStored()
{
    DSoftKeyboardPage page;
    page.show();
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    SoftKeyboardButCustom *alt = page.m_keyButtonMap.value(226);
    // The caption shortens Alt/Option to Alt, while m_keyCharacter and the click signal keep the
    // full name.
    QCOMPARE(alt->text(), QStringLiteral("Alt"));
    QCOMPARE(alt->m_keyCharacter, QStringLiteral("Alt/Option"));
    QSignalSpy clicked(&page, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    alt->click();
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("Alt/Option"));
}

void tst_SoftKeyboard::captionsShowAmpersands()
{
    SoftKeyboardButCustom button(0);
    button.setKeyInfo(36, QStringLiteral("7&"));
    // A caption doubles each ampersand so that Qt draws it instead of treating it as a mnemonic
    // marker, and m_keyCharacter keeps the single one.
    QCOMPARE(button.text(), QStringLiteral("7&&"));
    button.setKeyInfo(200, QStringLiteral("A&B"));
    QCOMPARE(button.text(), QStringLiteral("A&&B"));
    QCOMPARE(button.m_keyCharacter, QStringLiteral("A&B"));
    SoftKeyboardButCustom layoutKey(1);
    layoutKey.setCustomKeyInfo(0, 1, QStringLiteral("Copy & Paste"));
    QCOMPARE(layoutKey.text(), QStringLiteral("Copy && Paste"));
    layoutKey.setCustomKeyInfo(0, 1, QString());
    // An empty custom caption leaves the key blank.
    QCOMPARE(layoutKey.text(), QString());
}

void tst_SoftKeyboard::themeChangeKeepsSelectedLook()
{
    DSoftKeyboardPage page;
    page.show();
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    page.setSelectMode(1);
    page.setKeyFocusIn(true);
    SoftKeyboardButCustom *ctrl = page.m_keyButtonMap.value(224);
    ctrl->click();
    // Theme 1 is loaded and then applied to the page. The selected Ctrl must keep its selected
    // look in the new colours, and key 4 must use the caption colour that readableCaptionColour
    // picks for the new text and key colours.
    DDataManager::instance()->loadTheme(1);
    const ThemeColor light = DDataManager::instance()->m_themeColor;
    page.changAppTheme();
    QVERIFY(ctrl->isSelected());
    QVERIFY(ctrl->styleSheet().contains(QStringLiteral("border-bottom:1px solid rgb(%1)").arg(light.TextCheckedColor)));
    QVERIFY(
        ctrl->styleSheet().contains(QStringLiteral("background-color:rgb(%1)").arg(light.DeviceSoftkeyboardButColor)));
    QVERIFY(page.m_keyButtonMap.value(4)->styleSheet().contains(
        QStringLiteral("color:rgb(%1)")
            .arg(SoftKeyboardButCustom::readableCaptionColour(
                light.DeviceSoftkeyboardButDefaultTextColor, light.DeviceSoftkeyboardButColor))));
}

void tst_SoftKeyboard::captionsReadable_data()
{
    QTest::addColumn<int>("theme");
    // One row for each of themes 0 to 4.
    for (int theme = 0; theme < 5; ++theme)
        QTest::newRow(qPrintable(QString("theme %1").arg(theme))) << theme;
}

namespace {
// Gives 0 for black and 1 for white: each channel is scaled to 0..1, made linear, and weighted,
// with green counting most. White gives 0.2126 + 0.7152 + 0.0722 = 1.
double luminanceOf(const QColor &colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

// Blanks are removed before matching, so "color: rgb(1, 2, 3)" also matches. Returns an invalid
// QColor when the property is missing.
QColor sheetColour(const QString &sheet, const QString &property)
{
    const QRegularExpression pattern(QRegularExpression::escape(property) + ":rgb\\((\\d+),(\\d+),(\\d+)\\)");
    const QRegularExpressionMatch match = pattern.match(QString(sheet).remove(' '));
    return match.hasMatch() ? QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                            : QColor();
}
} // namespace

// Every key of a full layout, in every theme: its caption stands out from
// the key at 7:1 at least (or as far as black or white can), and shows whole or shortened with an ellipsis and
// the whole caption as the tool tip, never cut at the key's edge.
void tst_SoftKeyboard::captionsReadable()
{
    QFETCH(int, theme);
    DDataManager::instance()->loadTheme(theme);
    DSoftKeyboardPage page;
    page.show();
    page.loadKeyboardInfo(QStringLiteral("BX441"));
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QStringList faults;
    for (SoftKeyboardButCustom *key : qAsConst(page.m_keyButtonMap)) {
        // Polishing applies the style sheet in force before its colours and font metrics are read.
        key->ensurePolished();
        const QColor text = sheetColour(key->styleSheet(), "color");
        const QColor background = sheetColour(key->styleSheet(), "background-color");
        // Lighter over darker, with 0.05 added to each: white on black gives 1.05 / 0.05 = 21.
        const double ratio = (qMax(luminanceOf(text), luminanceOf(background)) + 0.05)
            / (qMin(luminanceOf(text), luminanceOf(background)) + 0.05);
        // 7:1, or as near as black or white come on a key colour that allows no more.
        const auto against = [&background](double luminance) {
            return (qMax(luminance, luminanceOf(background)) + 0.05)
                / (qMin(luminance, luminanceOf(background)) + 0.05);
        };
        // against(0.0) is black's ratio on this key and against(1.0) is white's. The better of the
        // two caps the bar of 7 when neither colour can reach 7, and the 0.01 allows for rounding.
        const double wanted = qMin(7.0, qMax(against(0.0), against(1.0)));
        if (!text.isValid() || ratio < wanted - 0.01)
            faults << QString("%1: contrast %2").arg(key->m_keyCharacter).arg(ratio, 0, 'f', 2);
        // The doubled ampersand is undone so that widths are measured on the text as drawn.
        const QString shown = QString(key->text()).replace("&&", "&");
        // U+2026 is the ellipsis. A shortened caption must carry its whole text as a tool tip; any
        // other caption must fit each line within the key's width less two pixels.
        if (shown.endsWith(QChar(0x2026))) {
            if (key->toolTip().isEmpty())
                faults << key->m_keyCharacter + ": shortened without a tool tip";
        } else {
            for (const QString &line : shown.split('\n'))
                if (key->fontMetrics().horizontalAdvance(line) > key->width() - 2)
                    faults
                        << QString("%1: \"%2\" is wider than %3 px").arg(key->m_keyCharacter, line).arg(key->width());
        }
    }
    // The theme goes back to 0 before the verdict, so it is restored whether or not the row fails.
    DDataManager::instance()->loadTheme(0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

QTEST_MAIN(tst_SoftKeyboard)
#include "tst_softkeyboard.moc"
