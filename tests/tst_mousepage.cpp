// The mouse picture of the key tab: the text each button label shows for
// its function, where the labels sit and how a click marks a button.
#include "app/ddatamanager.h"
#include "mouse/dmousepage.h"
#include "store/xmlinterface.h"
#include "testsupport.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds a key entry for key code 2 with repeat 1; the {} start zeroes every field, and qstrncpy
// cuts each string to its field and terminates it.
customKeyInfo item(const char *operateType, const char *value, const char *mode = "0")
{
    customKeyInfo info {};
    qstrncpy(info.keyCode, "2", sizeof info.keyCode);
    qstrncpy(info.repeatNum, "1", sizeof info.repeatNum);
    qstrncpy(info.operateType, operateType, sizeof info.operateType);
    qstrncpy(info.Value, value, sizeof info.Value);
    qstrncpy(info.mode, mode, sizeof info.mode);
    return info;
}

// Parses an "r,g,b" theme string such as "11,22,33"; a missing or non-numeric part reads as 0.
QColor themeColour(const QString &text)
{
    const QStringList parts = text.split(',');
    return QColor(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt());
}

// Colours match when red, green and blue each differ by at most 24; alpha is not compared.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 && qAbs(a.blue() - b.blue()) <= 24;
}
} // namespace

class tst_MousePage : public QObject
{
    Q_OBJECT
private slots:
    void functionTexts_data();
    void functionTexts();
    void longTextElided_data();
    void longTextElided();
    void rightSideButtonsKeepDefaults();
    void labelsPlacedFromLayout_data();
    void labelsPlacedFromLayout();
    void clickMarksButton();

private:
    // One data home shared by every test slot of this object.
    ScopedDataHome m_home;
};

void tst_MousePage::functionTexts_data()
{
    QTest::addColumn<QByteArray>("operateType");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("text");
    // The value 4 is found in the key-name map that functionTexts sets and shows as "A"; 9 is not
    // in it and shows "Unknow".
    QTest::newRow("remap") << QByteArray("0") << QByteArray("4") << QByteArray("0") << "A";
    QTest::newRow("remap to an unknown key") << QByteArray("0") << QByteArray("9") << QByteArray("0") << "Unknow";
    // Macro 99 does not exist in the fresh profile file, so only the separator and the play-mode
    // text remain.
    QTest::newRow("missing macro") << QByteArray("1") << QByteArray("99") << QByteArray("1") << ":Play once";
    // The value is modifier then key: "1,4" shows the modifier's name, "+" and "A"; with key 99,
    // absent from the map, only the modifier shows.
    QTest::newRow("combination") << QByteArray("2") << QByteArray("1,4") << QByteArray("0") << "L_CTRL+A";
    QTest::newRow("combination without key") << QByteArray("2") << QByteArray("1,99") << QByteArray("0") << "L_CTRL";
    QTest::newRow("multimedia") << QByteArray("3") << QByteArray("12") << QByteArray("0") << "Email";
    QTest::newRow("multimedia 7") << QByteArray("3") << QByteArray("7") << QByteArray("0") << "Unknow";
    QTest::newRow("sniper") << QByteArray("4") << QByteArray("7") << QByteArray("0") << "Sniper Key";
    QTest::newRow("disable") << QByteArray("5") << QByteArray("") << QByteArray("0") << "Disable";
    QTest::newRow("text") << QByteArray("6") << QByteArray("hi") << QByteArray("0") << "hi";
    // Value "2" is the profile index that functionTexts creates, and its name "Two" is shown.
    QTest::newRow("profile") << QByteArray("7") << QByteArray("2") << QByteArray("0") << "Two";
    // Only the file name of the application's path is shown.
    QTest::newRow("application") << QByteArray("8") << QByteArray("/usr/bin/game") << QByteArray("0") << "game";
    QTest::newRow("shortcut") << QByteArray("9") << QByteArray("2") << QByteArray("0") << "Show desktop";
    QTest::newRow("shortcut without text") << QByteArray("9") << QByteArray("1") << QByteArray("0") << "";
    QTest::newRow("unknown function") << QByteArray("12") << QByteArray("1") << QByteArray("0") << "Unknow";
}

// The right button (key code 2, label 4) shows its function; the tooltip
// holds the same text.
void tst_MousePage::functionTexts()
{
    QFETCH(QByteArray, operateType);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, mode);
    QFETCH(QString, text);
    QTemporaryDir dir;
    xmlInterface store;
    // A new file in a temporary directory, so each row starts from a store holding only profile
    // "2".
    const QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    QVERIFY(store.createXmlFile(path.constData()));
    QVERIFY(store.createProfile(path.constData(), "2", "Two", "", "", 1));
    DMousePage page("BX410");
    // The page's store, profile path and key names are set directly instead of through loading a
    // model.
    page.m_xmlInterface = &store;
    page.m_profileXmlPath = path;
    page.m_keyNameMap = { { 4, "A" } };
    page.setKeyInfo(2, item(operateType.constData(), value.constData(), mode.constData()));
    QCOMPARE(page.label(4)->text(), text);
    QCOMPARE(page.label(4)->toolTip(), text);
}

void tst_MousePage::longTextElided_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("tooltip");
    // Key code 32 shows on label 1 and key code 1 on label 0; only label 0 goes without a tooltip.
    QTest::newRow("Dpi Loop") << 32 << 1 << true;
    QTest::newRow("left button: no tooltip") << 1 << 0 << false;
}

// A text 110 pixels or wider is cut on the label and whole in the tooltip;
// the left button's label has no tooltip.
void tst_MousePage::longTextElided()
{
    QFETCH(int, keyCode);
    QFETCH(int, slot);
    QFETCH(bool, tooltip);
    DMousePage page("BX410");
    const QString text = "A text far wider than one label";
    // Operate type 6 shows the value itself as text, as in the "text" row of functionTexts.
    page.setKeyInfo(keyCode, item("6", text.toUtf8().constData()));
    const QString shown = page.label(slot)->text();
    // U+2026 is the horizontal ellipsis that marks the cut.
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // The width is measured with the application's default font at 10 points.
    QFont labelFont;
    labelFont.setPointSize(10);
    QVERIFY(QFontMetrics(labelFont).horizontalAdvance(shown) <= 110);
    QCOMPARE(page.label(slot)->toolTip(), tooltip ? text : QString());
}

// Forward_R and Backward_R have codes of their own: what is stored under
// 16 and 8 shows on the left-hand side buttons only.
void tst_MousePage::rightSideButtonsKeepDefaults()
{
    DMousePage page("BX410");
    // Key codes 16 and 8 land on labels 2 and 3, as the first two checks show.
    page.setKeyInfo(16, item("5", ""));
    page.setKeyInfo(8, item("5", ""));
    QCOMPARE(page.label(2)->text(), QString("Disable"));
    QCOMPARE(page.label(3)->text(), QString("Disable"));
    QCOMPARE(page.label(6)->text(), QString("Forward_R"));
    QCOMPARE(page.label(7)->text(), QString("Backward_R"));
    // Labels 6 and 7 are disabled and keep their default texts.
    QVERIFY(!page.label(6)->isEnabled());
    QVERIFY(!page.label(7)->isEnabled());
    page.setKeyInfo(99, item("5", ""));
    // Resetting code 16 restores label 2 only; resetAllButtonText then restores label 3 as well.
    page.resetButtonText(16);
    QCOMPARE(page.label(2)->text(), QString("Forward_L"));
    page.resetAllButtonText();
    QCOMPARE(page.label(3)->text(), QString("Backward_L"));
}

void tst_MousePage::labelsPlacedFromLayout_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QRect>("geometry");
    // The model's file: labels 125 x 20, line ends at x 170 (left) and 530.
    QTest::newRow("left side") << 1 << QRect(41, 60, 125, 20);
    QTest::newRow("right side") << 4 << QRect(536, 15, 125, 20);
}

void tst_MousePage::labelsPlacedFromLayout()
{
    QFETCH(int, slot);
    QFETCH(QRect, geometry);
    DMousePage page("BX410");
    // The spy is attached before the load so its single emission is counted.
    QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
    // Labels stay hidden until a model is loaded and places them.
    QVERIFY(!page.label(slot)->isVisibleTo(&page));
    page.loadMouseInfo("BX410");
    QCOMPARE(loaded.count(), 1);
    // The left label ends at 41 + 125 = 166, four pixels short of its line end at 170; the right
    // one starts at 536, six past 530.
    QCOMPARE(page.label(slot)->geometry(), geometry);
    QVERIFY(page.label(slot)->isVisibleTo(&page));
    QCOMPARE(page.supportEnableXY(), 1);
}

// A click checks its label, tells the device page and draws that button's
// leader in the accent colour with a glow at the mouse end; the others keep
// the theme's dot colour.
void tst_MousePage::clickMarksButton()
{
    DMousePage page("BX410");
    // The model must be loaded for the leader lines and dots to be drawn.
    page.loadMouseInfo("BX410");
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    const QColor accent = themeColour(theme.TextCheckedColor);
    const QColor dot = themeColour(theme.DeviceMouseDrawEllipseColor);
    // If the two theme colours were close, the checks below could not tell a selected dot from an
    // unselected one.
    QVERIFY(!near(accent, dot));
    // Label 3's line starts at (305, 113): its dot's centre is (307, 111);
    // label 2's at (307, 93): (309, 92).
    const QPoint selectedDot(307, 111), otherDot(309, 92);
    // Before any click, label 3's dot has the ordinary dot colour.
    QVERIFY(near(page.grab().toImage().pixelColor(selectedDot), dot));
    QSignalSpy clicked(&page, &DMousePage::sigMouseButtonClicked);
    page.label(3)->click();
    QCOMPARE(clicked.count(), 1);
    // The signal's first argument is the clicked label's number.
    QCOMPARE(clicked.first().first().toInt(), 3);
    QVERIFY(page.label(3)->isChecked());
    const QImage image = page.grab().toImage();
    QVERIFY(near(image.pixelColor(selectedDot), accent));
    QVERIFY(near(image.pixelColor(otherDot), dot));
    // Clicking label 2 unchecks label 3.
    page.label(2)->click();
    QVERIFY(!page.label(3)->isChecked());
}

QTEST_MAIN(tst_MousePage)
#include "tst_mousepage.moc"
