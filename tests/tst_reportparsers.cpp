// Every reader of device reports against every report length 0 to 64, four
// fill patterns and every command byte. A reader may look only at the bytes
// the device sent: each report is read twice, once with zeros and once with
// other bytes past its length, and the two results must agree. The reports
// live on the heap at their exact size, so a read past 64 bytes is caught
// by the address sanitizer.

#include <functional>
#include <memory>

#include <QtTest>

#include "app/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidreport.h"
#include "hid/identificationreply.h"
#include "hid/linkreports.h"
#include "linktestsupport.h"
#include "testsupport.h"

using namespace linktest;

namespace {
using Reader = std::function<QString(const hidReport &report, int length)>;

// Fill values for the sent bytes of a report: all zeros, all ones, a mixed bit pattern and a
// printable letter.
const unsigned char kFills[] = { 0x00, 0xFF, 0xA5, 'a' };
// What lies past a report's length in its second reading: a list marker,
// so a list or text reader that runs on shows it.
constexpr unsigned char kPastLength = 0x5A;

// Fills the whole report with past first, then its first length bytes with fill, so a report's two
// readings differ only past its length; e.g. length 3, fill 0xFF, command 0x21 gives FF 21 FF and
// then past to the end.
std::unique_ptr<hidReport> makeReport(int length, unsigned char fill, int command, unsigned char past)
{
    auto report = std::make_unique<hidReport>();
    report->fill(past);
    std::fill(report->begin(), report->begin() + length, fill);
    // The command goes into byte 1 only when byte 1 is among the sent bytes, so for lengths 0 and
    // 1 every command yields the same report.
    if (length > 1)
        (*report)[1] = static_cast<unsigned char>(command);
    return report;
}

// E.g. modes 1 and 3 with speed maximum 4 and brightness maximum 5 give "[1 3|4|5]".
QString listText(const lightModeList &list)
{
    QStringList modes;
    for (const int mode : list.modes)
        modes << QString::number(mode);
    return QStringLiteral("[%1|%2|%3]").arg(modes.join(' ')).arg(list.speedMax).arg(list.brightnessMax);
}

QString colorText(const colorInfoData &c)
{
    // Prints all fourteen fields in order, so a difference in any one of them makes the two
    // readings unequal.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14")
        .arg(c.ledKeyboardOrSide)
        .arg(c.ledType)
        .arg(c.ledBrightness)
        .arg(c.ledSpeed)
        .arg(c.ledModeR)
        .arg(c.ledModeG)
        .arg(c.ledModeB)
        .arg(c.ledBgR)
        .arg(c.ledBgG)
        .arg(c.ledBgB)
        .arg(c.ledDirection)
        .arg(c.ledModeType)
        .arg(c.ledOpenOrClose)
        .arg(c.ledUpdate);
}

QString bytesText(const unsigned char *data, int size)
{
    // Raw bytes as hex, two digits per byte, so any byte difference shows.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data), size).toHex());
}

// A link without a device, its signals recorded: what a report changed.
struct DispatchRig
{
    DispatchRig(int type, bool onboard)
        : link(1, nullptr)
    {
        page.connectLink(&link);
        // The record's type chooses the dispatcher in read: 1 sends reports to the mouse
        // dispatcher, any other value to the keyboard one.
        link.m_hidStructInfo = recordOf("/dev/hidraw3", "BX427", type);
        link.m_isOnboardMode = onboard ? 1 : 0;
    }

    // The link's state after the report, as raw bytes (cheap: this runs
    // some 200,000 times).
    QByteArray read(const hidReport &report, int length)
    {
        // Cleared so the joined calls are only those this report caused; the rest of the link's
        // state carries over from earlier reports and is compared as well.
        page.calls.clear();
        if (link.m_hidStructInfo.type == 1)
            link.dispatchMouseReport(report, length);
        else
            link.dispatchKeyboardReport(report, length);
        QByteArray state = page.calls.join(';').toUtf8();
        // Appends a field's raw bytes, so the two links are compared byte for byte.
        const auto add = [&state](const void *data, std::size_t size) {
            state.append(static_cast<const char *>(data), int(size));
        };
        for (const lightModeList *list : { &link.m_lightTypeList, &link.m_sideLightTypeList,
                 &link.m_aroundLightTypeList, &link.m_scrollLightTypeList, &link.m_logoLightTypeList }) {
            // One byte per mode, then the two maxima of that list.
            for (const int mode : list->modes)
                state.append(char(mode));
            add(&list->speedMax, sizeof list->speedMax);
            add(&list->brightnessMax, sizeof list->brightnessMax);
        }
        add(&link.m_keyboardColorInfo, sizeof link.m_keyboardColorInfo);
        add(&link.m_sideColorInfo, sizeof link.m_sideColorInfo);
        state.append(char(link.m_isWinLock)).append(char(link.m_usingCustomIndex));
        // The held-key count and the three output buffers (8, 4 and 2 bytes) show what key reports
        // changed.
        state.append(char(link.keyEngine().heldCount()));
        const keyOutputBuffers &out = link.keyEngine().buffers();
        add(out.sixKey(), 8);
        add(out.consumer(), 4);
        add(out.mouse(), 2);
        // DDataManager is one process-wide instance shared by both rigs of a test, so its LCD
        // bytes are as the latest report left them.
        const DDataManager *data = DDataManager::instance();
        add(data->m_lcdConfig, sizeof data->m_lcdConfig);
        add(&data->m_lcdProductInfo, sizeof data->m_lcdProductInfo);
        return state;
    }

    DDeviceKeyboardLink link;
    RecordingDevicePage page;
};
} // namespace

Q_DECLARE_METATYPE(Reader)

class tst_ReportParsers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readsOnlyWhatWasSent_data();
    void readsOnlyWhatWasSent();
    void dispatchersReadOnlyWhatWasSent_data();
    void dispatchersReadOnlyWhatWasSent();

private:
    ScopedDataHome m_home;
};

void tst_ReportParsers::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // Refusals of short reports are expected here by the thousand.
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false\nzevrin.hid.warning=false"));
    // Creates the data manager instance before any reader or dispatcher runs.
    DDataManager::instance();
}

void tst_ReportParsers::readsOnlyWhatWasSent_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::newRow("report text") << Reader(
        [](const hidReport &r, int n) { return QString::fromLatin1(reportText(r.data(), n).toHex()); });
    QTest::newRow("serial") << Reader([](const hidReport &r, int n) { return serialFromReport(r, n); });
    QTest::newRow("light-mode list") << Reader([](const hidReport &r, int n) {
        lightModeList list;
        bool marker = false;
        // Parsing starts at kHidPayloadOffset; the returned next offset, the marker flag and the
        // list all enter the result, so each must depend only on sent bytes.
        const int next = parseLightModeList(r, kHidPayloadOffset, &list, &marker, n);
        return listText(list) + QString::number(marker) + QString::number(next);
    });
    QTest::newRow("mouse light-mode lists") << Reader([](const hidReport &r, int n) {
        lightModeList around, scroll, logo;
        const bool marked = parseMouseLightModeLists(r, &around, &scroll, &logo, n);
        return listText(around) + listText(scroll) + listText(logo) + QString::number(marked);
    });
    QTest::newRow("light configuration") << Reader(
        [](const hidReport &r, int n) { return colorText(lightConfigFromReport(r, 1, n)); });
    QTest::newRow("report fields") << Reader([](const hidReport &r, int n) { return reportFields(r, n).join('|'); });
    QTest::newRow("model of an identification") << Reader([](const hidReport &r, int n) {
        QString model;
        return modelFromIdentification(r, &model, n) ? model : QStringLiteral("-");
    });
    QTest::newRow("identification reply") << Reader([](const hidReport &r, int n) {
        identificationReply reply;
        // Parses the report's text with 3 as its second argument; "-" stands for a refused reply.
        if (!identificationReply::parse(reportText(r.data(), n), 3, &reply))
            return QStringLiteral("-");
        return reply.fields.join('|') + reply.model + reply.version + reply.keyText;
    });
    QTest::newRow("build date") << Reader([](const hidReport &r, int n) {
        QString date;
        return buildDateFromText(reportText(r.data(), n), &date) ? date : QStringLiteral("-");
    });
    QTest::newRow("LCD settings") << Reader([](const hidReport &r, int n) {
        // Pre-filled with -7 so slots the parser leaves alone show, and show the same in both
        // readings.
        int32_t config[9] = { -7, -7, -7, -7, -7, -7, -7, -7, -7 };
        const bool ranges = lcdSettingsFromReport(r, config, n);
        return bytesText(reinterpret_cast<const unsigned char *>(config), sizeof config) + QString::number(ranges);
    });
    QTest::newRow("LCD product") << Reader([](const hidReport &r, int n) {
        lcdProductInfo info;
        // "-" stands for a refused report; otherwise all six text fields are joined.
        if (!lcdProductFromReport(r, &info, n))
            return QStringLiteral("-");
        return QString::fromUtf8(info.field1) + QString::fromUtf8(info.field2) + QString::fromUtf8(info.field3)
            + QString::fromUtf8(info.field4) + QString::fromUtf8(info.field5) + QString::fromUtf8(info.firmwareVersion);
    });
}

void tst_ReportParsers::readsOnlyWhatWasSent()
{
    QFETCH(Reader, reader);
    // 65 lengths times 4 fills times 256 commands give 66,560 report pairs per reader.
    for (int length = 0; length <= kHidReportSize; ++length) {
        for (const unsigned char fill : kFills) {
            for (int command = 0; command < 256; ++command) {
                const auto sent = makeReport(length, fill, command, 0x00);
                const auto withMore = makeReport(length, fill, command, kPastLength);
                const QString first = reader(*sent, length);
                const QString second = reader(*withMore, length);
                // Stops at the first pair that differs and prints both results with its length,
                // fill and command.
                if (first != second)
                    QFAIL(
                        qPrintable(QStringLiteral("length %1, fill %2, command %3: \"%4\" but \"%5\" with other bytes "
                                                  "past the length")
                                       .arg(length)
                                       .arg(fill)
                                       .arg(command)
                                       .arg(first, second)));
            }
        }
    }
}

void tst_ReportParsers::dispatchersReadOnlyWhatWasSent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("onboard");
    QTest::newRow("keyboard") << 0 << false;
    QTest::newRow("keyboard in on-board mode") << 0 << true;
    // The mouse runs only outside on-board mode.
    QTest::newRow("mouse") << 1 << false;
}

// Two links take the same reports, one with zeros and one with other bytes
// past each length; after every report they must be in the same state.
void tst_ReportParsers::dispatchersReadOnlyWhatWasSent()
{
    QFETCH(int, type);
    QFETCH(bool, onboard);
    // Two separate links, so each sees only one of the two report sequences and any state carried
    // from an earlier report is compared too.
    DispatchRig zeros(type, onboard);
    DispatchRig more(type, onboard);
    for (int length = 0; length <= kHidReportSize; ++length) {
        for (const unsigned char fill : kFills) {
            for (int command = 0; command < 256; ++command) {
                const auto sent = makeReport(length, fill, command, 0x00);
                const auto withMore = makeReport(length, fill, command, kPastLength);
                const QByteArray first = zeros.read(*sent, length);
                const QByteArray second = more.read(*withMore, length);
                // Prints both state dumps as hex, one per line, after the report that set them
                // apart.
                if (first != second)
                    QFAIL(
                        qPrintable(QStringLiteral("length %1, fill %2, command %3: the links differ:\n%4\n%5")
                                       .arg(length)
                                       .arg(fill)
                                       .arg(command)
                                       .arg(QString::fromLatin1(first.toHex()), QString::fromLatin1(second.toHex()))));
            }
        }
    }
}

QTEST_MAIN(tst_ReportParsers)
#include "tst_reportparsers.moc"
