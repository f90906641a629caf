// The bytes of the lighting, DPI and polling-rate reports a profile sends.

#include <QtTest>

#include "hid/lightreports.h"

namespace {
// Returns the first count bytes as spaced hex, such as "01 07 00", so that expected reports can be
// written out byte by byte; count must not run past the report.
QByteArray bytes(const hidReport &report, int count)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), count).toHex(' ');
}

// Every field gets a distinct value so that each can be spotted at its byte: in the reports below,
// 04 02 at bytes 7 and 8 are brightness and speed, and bytes 9 to 14 read ff 00 00 00 00 09, the
// mode colour and then the background.
colorInfoData color(int type, int modeType)
{
    colorInfoData c;
    c.ledType = type;
    c.ledBrightness = 4;
    c.ledSpeed = 2;
    c.ledModeR = 255;
    c.ledBgB = 9;
    c.ledDirection = 1;
    c.ledModeType = modeType;
    c.ledOpenOrClose = 1;
    return c;
}
} // namespace

class tst_LightReports : public QObject
{
    Q_OBJECT
private slots:
    void keyboardAndSide_data();
    void keyboardAndSide();
    void mouseZones_data();
    void mouseZones();
    void defaultDpiLevels();
    void dpiCodes_data();
    void dpiCodes();
    void tenLevelsSendNine();
    void pollingRate_data();
    void pollingRate();
    void levelsHeldToTheReportedMaxima_data();
    void levelsHeldToTheReportedMaxima();
    void customLightSlotHeldToTheSlots_data();
    void customLightSlotHeldToTheSlots();
};

void tst_LightReports::keyboardAndSide_data()
{
    QTest::addColumn<bool>("side");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("expected");
    // Keyboard reports open with 01 07 and side reports with 01 08; byte 6 carries the effect
    // type, and byte 16 is 00 for Static but 01 for Wave and Collision.
    QTest::newRow("keys, static: no colour cycle")
        << false << 0 << QByteArray("01 07 00 00 00 0e 00 04 02 ff 00 00 00 00 09 01 00 01 00 00");
    QTest::newRow("keys, wave") << false << 2
                                << QByteArray("01 07 00 00 00 0e 02 04 02 ff 00 00 00 00 09 01 01 01 00 00");
    QTest::newRow("side, collision") << true << 3
                                     << QByteArray("01 08 00 00 00 0d 03 04 02 ff 00 00 00 00 09 01 01 01 00 00");
}

void tst_LightReports::keyboardAndSide()
{
    QFETCH(bool, side);
    QFETCH(int, type);
    QFETCH(QByteArray, expected);
    const colorInfoData c = color(type, 1);
    QCOMPARE(bytes(side ? sideLightReport(c) : keyboardLightReport(c), 20), expected);
}

void tst_LightReports::mouseZones_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("linked");
    // Byte 18 is the only one that depends on linking: 01 when the scroll zone has its own light,
    // 00 when it is linked.
    QTest::addColumn<QByteArray>("tail"); // bytes 15 to 19
    QTest::newRow("around") << 0 << true << QByteArray("01 01 01 00 00");
    QTest::newRow("scroll, own light") << 1 << false << QByteArray("00 01 00 01 00");
    QTest::newRow("scroll, linked") << 1 << true << QByteArray("00 01 00 00 00");
    QTest::newRow("logo, own light") << 2 << false << QByteArray("00 01 00 01 00");
}

void tst_LightReports::mouseZones()
{
    QFETCH(int, zone);
    QFETCH(bool, linked);
    QFETCH(QByteArray, tail);
    const hidReport report = mouseLightReport(zone, color(2, 1), linked);
    QCOMPARE(
        bytes(report, 15), QByteArray("01 42 0") + QByteArray::number(zone) + " 00 00 0e 02 04 02 ff 00 00 00 00 09");
    // Compares the five bytes that come after the fifteen checked above.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(report.data()) + 15, 5).toHex(' '), tail);
}

// A new mouse profile's six levels with level 3 in use.
void tst_LightReports::defaultDpiLevels()
{
    const int dpis[] = { 800, 1500, 2200, 2900, 3600, 600 };
    const int colours[][3]
        = { { 255, 0, 0 }, { 255, 255, 0 }, { 0, 255, 0 }, { 0, 255, 255 }, { 0, 0, 255 }, { 128, 0, 255 } };
    // Maps each DPI to the code the report sends, for example 800 to 0x12 and 600 to 0x0d.
    const QMap<int, int> codes = { { 600, 13 }, { 800, 18 }, { 1500, 34 }, { 2200, 50 }, { 2900, 66 }, { 3600, 83 } };
    QList<dpiConfigInfo> levels;
    for (int k = 0; k < 6; ++k) {
        dpiConfigInfo level;
        level.selectStatus = 1;
        level.dpiX = level.dpiY = dpis[k];
        level.dpiColorR = colours[k][0];
        level.dpiColorG = colours[k][1];
        level.dpiColorB = colours[k][2];
        levels << level;
    }
    // Byte 6 is the index of the level in use; from byte 7 each level takes six bytes (enabled, X
    // code, Y code, R, G, B), and a 01 at byte 43 closes the six levels.
    QCOMPARE(bytes(mouseDpiReport(2, levels, codes), 64),
        QByteArray("01 41 00 00 00 26 02 01 12 12 ff 00 00 01 22 22 ff ff 00 01 32 32 00 ff 00 01 42 42 00 ff ff "
                   "01 53 53 00 00 ff 01 0d 0d 80 00 ff 01")
            + QByteArray(" 00").repeated(20));
    // A level in use of 0 (none, in the file) names the first level, not 0xFF.
    QCOMPARE(mouseDpiReport(-1, levels, codes)[6], 0x00);
    // An index past the last of six levels is held to the last one, 5.
    QCOMPARE(mouseDpiReport(8, levels, codes)[6], 0x05);
    QCOMPARE(mouseDpiReport(-1, {}, codes)[6], 0x00);
    // With no levels, byte 7, where the first level would begin, holds the closing 01.
    QCOMPARE(mouseDpiReport(-1, {}, codes)[7], 0x01);
}

void tst_LightReports::dpiCodes_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<QByteArray>("level"); // bytes 7 to 9: enabled, X code, Y code
    QTest::newRow("X and Y apart") << 1000 << 2000 << QByteArray("01 16 2e");
    QTest::newRow("missing: nearer below") << 1400 << 1100 << QByteArray("01 16 16");
    // With the table 900, 1000 and 2000, 1600 lies 400 from 2000 and 600 from 1000, so X gets
    // 0x2e; 980 lies 20 from 1000, so Y gets 0x16.
    QTest::newRow("missing: nearer above") << 1600 << 980 << QByteArray("01 2e 16");
    QTest::newRow("missing: tie goes below") << 1500 << 1500 << QByteArray("01 16 16");
    // Values outside the table take the nearest end: 100 gets 900's code 0x14 and 9000 gets 2000's
    // code 0x2e.
    QTest::newRow("missing: outside the table") << 100 << 9000 << QByteArray("01 14 2e");
}

// Codes come from the table; a value it lacks takes the nearest value's code
// rather than 0, which the mouse would take for a broken level.
void tst_LightReports::dpiCodes()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(QByteArray, level);
    const QMap<int, int> codes = { { 900, 20 }, { 1000, 22 }, { 2000, 46 } };
    dpiConfigInfo info;
    info.selectStatus = 1;
    info.isXY = 1;
    info.dpiX = dpiX;
    info.dpiY = dpiY;
    // Each byte takes three characters, so mid(21) starts at byte 7.
    QCOMPARE(bytes(mouseDpiReport(0, { info }, codes), 10).mid(3 * 7), level);
}

// A tenth level would write past the report: the first nine go, closed at
// byte 61, and a disabled level goes with selectStatus 0.
void tst_LightReports::tenLevelsSendNine()
{
    const QMap<int, int> codes = { { 200, 4 }, { 300, 6 } };
    QList<dpiConfigInfo> levels;
    for (int k = 0; k < 10; ++k) {
        dpiConfigInfo level;
        level.selectStatus = k == 1 ? 0 : 1;
        level.dpiX = level.dpiY = 200;
        // The red value k + 1 marks each level, so the last level sent can be identified by its
        // red.
        level.dpiColorR = k + 1;
        levels << level;
    }
    const hidReport report = mouseDpiReport(0, levels, codes);
    QCOMPARE(report[7 + 6], 0x00); // the disabled second level
    // Byte 16 is the red of the second level, 2, which is still sent even though that level is
    // disabled.
    QCOMPARE(report[10 + 6], 0x02);
    // The ninth level starts at byte 55 with red 09, the closing 01 follows at byte 61, and a
    // tenth level with red 10 is nowhere in the report.
    QCOMPARE(bytes(report, 64).mid(3 * 55), QByteArray("01 04 04 09 00 00 01 00 00"));
}

void tst_LightReports::pollingRate_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("divider");
    QTest::newRow("125 Hz") << 0 << 8;
    QTest::newRow("500 Hz") << 2 << 2;
    QTest::newRow("1000 Hz") << 3 << 1;
    QTest::newRow("out of range") << 4 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void tst_LightReports::pollingRate()
{
    QFETCH(int, index);
    QFETCH(int, divider);
    QCOMPARE(bytes(pollingRateReport(index), 7),
        QByteArray("01 46 00 00 00 01 ") + QByteArray::number(divider, 16).rightJustified(2, '0'));
}

void tst_LightReports::levelsHeldToTheReportedMaxima_data()
{
    QTest::addColumn<int>("speedMax"); // as the device reported; 0: none
    QTest::addColumn<int>("brightnessMax");
    QTest::addColumn<int>("speed"); // stored
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QByteArray>("sent"); // bytes 7 and 8: brightness, speed
    QTest::newRow("within") << 4 << 3 << 2 << 3 << QByteArray("03 02");
    // Brightness 999 is held to its maximum 3 and speed 99 to its maximum 4; negative values go
    // out as 0.
    QTest::newRow("above the maxima") << 4 << 3 << 99 << 999 << QByteArray("03 04");
    QTest::newRow("below 0") << 4 << 3 << -9 << -1 << QByteArray("00 00");
    // When no maxima were reported, both values are held to 4.
    QTest::newRow("none reported: the panel's 4") << 0 << 0 << 7 << 999 << QByteArray("04 04");
    QTest::newRow("larger maxima") << 9 << 9 << 7 << 8 << QByteArray("08 07");
}

// Speed and brightness go to the device within the steps it reported for
// the zone, on every light report.
void tst_LightReports::levelsHeldToTheReportedMaxima()
{
    QFETCH(int, speedMax);
    QFETCH(int, brightnessMax);
    QFETCH(int, speed);
    QFETCH(int, brightness);
    QFETCH(QByteArray, sent);
    lightModeList levels;
    levels.speedMax = speedMax;
    levels.brightnessMax = brightnessMax;
    colorInfoData c = color(2, 1);
    c.ledSpeed = speed;
    c.ledBrightness = brightness;
    // The same bytes 7 and 8 are checked on the keyboard, side, mouse-zone and light-switch
    // reports.
    for (const hidReport &report : { keyboardLightReport(c, levels), sideLightReport(c, levels),
             mouseLightReport(1, c, false, levels), lightSwitchReport(c, 0, true, levels) })
        QCOMPARE(bytes(report, 9).mid(3 * 7), sent);
}

void tst_LightReports::customLightSlotHeldToTheSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("sent");
    QTest::newRow("slot 1") << 1 << 0x01;
    QTest::newRow("the edit slot") << 2 << 0x02;
    // Byte 2 carries the slot: 1 and 2 go as they are, any negative slot goes as 0xFF, and a slot
    // above 2 goes as the edit slot, 2.
    QTest::newRow("none") << -1 << 0xFF;
    QTest::newRow("999: the edit slot") << 999 << 0x02;
    QTest::newRow("-9: none") << -9 << 0xFF;
}

void tst_LightReports::customLightSlotHeldToTheSlots()
{
    QFETCH(int, slot);
    QFETCH(int, sent);
    QCOMPARE(int(customLightReport(slot, 3, QByteArray(54, '\x11'))[2]), sent);
}

QTEST_GUILESS_MAIN(tst_LightReports)
#include "tst_lightreports.moc"
