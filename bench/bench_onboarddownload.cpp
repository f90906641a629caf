// A download to a kind-3 on-board keyboard with four macro keys, through a real channel and device link to
// an emulated BX415: the whole download and each macro-data report's round trip (sent to acknowledged).
// Target: everything but the fixed 400 ms pause after the key data under 200 ms.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>

#include "benchstats.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"
#include "keys/softkeyboardbutcustom.h"
#include "onboard/donboardpage.h"
#include "onboard/onboarddownloader.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"

namespace {
constexpr int kMacroKeys = 4;
constexpr int kPauseMs = 400;

// Sixteen key presses, as a recorded macro.
QList<macroEventInfo> recordedMacro()
{
    // Thirty events in pairs: event i presses (even i) or releases (odd i) key code 4 + i/2, so i
    // = 6 and 7 both use code 7, and each event's delay is 20 + i, from 20 to 51.
    QList<macroEventInfo> events;
    for (int i = 0; i < 32; ++i) {
        macroEventInfo event {};
        copyFixedText(event.mark, "00000000000000a1");
        copyFixedText(event.delay, QByteArray::number(20 + i).constData());
        copyFixedText(event.type, "key");
        copyFixedText(event.keyCode, QByteArray::number(4 + i / 2).constData());
        copyFixedText(event.operateExplain, i % 2 ? "up" : "down");
        events << event;
    }
    return events;
}

// Polls with processEvents, at most 5 ms per pass, until done holds or timeoutMs has passed; the
// result is done() asked once more, so a condition that becomes true on the last pass still
// counts.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// A BX415 behind its link, in on-board mode, and its three layer files with four macro keys on the
// default layer, read into a download plan.
struct Rig
{
    Rig()
    {
        HidTimings timings;
        // Goes in before the link opens, so the link runs with these timings from its first
        // report.
        timings.handshakeMs = 60000; // no handshake traffic in the measurement
        setHidTimings(timings);
        // Must come before openHid, which reaches the device through this emulated layer.
        HidLayer::setInstance(&layer);
        device = layer.addModel("BX415");
        hidReport onboardHandshake {};
        onboardHandshake[6] = 1;
        device->receiveHandshake(onboardHandshake);
        link = std::make_unique<DDeviceKeyboardLink>(1, nullptr);
        hidStructInfo record;
        copyFixedText(record.hidPath, device->vendorPath().toLatin1().constData());
        copyFixedText(record.hidName, "BX415");
        link->openHid(record);
        // Set-up counts as failed when the light-mode list has not arrived within 5 s or the link
        // has no HID interface; every later step needs that interface.
        ok = waitFor([&] { return link->m_lightModeListReceived; }, 5000) && link->m_hidInterFace;
        if (!ok)
            return;
        link->m_isOnboardMode = 1;
        link->engineSettingsChanged();
        link->m_hidInterFace->m_isAppMode = false;

        // Built only for its key buttons: their codes for the BX415 model become the plan's key
        // codes.
        DOnboardPage onboardPage;
        onboardPage.setDeviceModel("BX415");
        onboardDownload::source from;
        from.deviceKind = 3;
        from.configIndex = "1";
        for (const SoftKeyboardButCustom *key : qAsConst(onboardPage.m_keyButtonList))
            from.keyCodes << key->m_keyDec;
        int macroKeys = 0;
        for (int layer = 0; layer < 3; ++layer) {
            const QByteArray path = QFile::encodeName(dir.filePath(QString("layer%1.xml").arg(layer)));
            from.layerPaths << path;
            // Because of the chained &&, the first failing store call skips every later one and
            // leaves ok false.
            ok = ok && store.createXmlFile(path.constData())
                && store.createProfile(path.constData(), "1", "Profile1", "", "", 0);
        }
        // The recorded macro is bound as macro 1 of profile 1 on the first layer file only, the
        // default layer.
        ok = ok && store.addBindMacro(from.layerPaths.first().constData(), "1", recordedMacro(), "1", "Bench");
        for (int code : qAsConst(from.keyCodes)) {
            // Codes of zero or below are skipped, and so is every code after the fourth added key.
            if (code <= 0 || macroKeys == kMacroKeys)
                continue;
            ok = ok
                && store.addCustomKeyInfo(from.layerPaths.first().constData(), "1",
                    QByteArray::number(code).constData(), "K", "1", "1", "1", "1");
            ++macroKeys;
        }
        plan = onboardDownload::buildPlan(from, store);
        // Set-up only counts as working when the plan found exactly four macro keys and did not
        // refuse the download.
        ok = ok && plan.macroKeys == kMacroKeys && plan.refusal == onboardDownload::plan::NotRefused;

        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &downloader, [this] {
            // A zero sentAt means no macro-data report is waiting, so an acknowledgement with
            // nothing sent adds no sample; clearing it afterwards stops a second acknowledgement
            // from adding another.
            if (sentAt.time_since_epoch().count() != 0)
                roundTrips.push_back(benchstats::micros(benchstats::Clock::now() - sentAt));
            sentAt = {};
            downloader.onMacroDataAcked();
        });
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, &downloader,
            [this](int status) { downloader.onStatus(status); });
        QObject::connect(&downloader, &onboardDownloader::finished, [this](bool result) {
            finished = true;
            succeeded = result;
        });
    }
    ~Rig()
    {
        // The link goes before the emulated layer is removed as the instance, and before the layer
        // member is destroyed.
        link.reset();
        HidLayer::setInstance(nullptr);
        setHidTimings(HidTimings());
    }

    int send(const QByteArray &report)
    {
        // Byte 1 holds the command; only macro-data reports start a round-trip clock.
        if (report.at(1) == onboardDownload::kCmdMacroData)
            sentAt = benchstats::Clock::now();
        unsigned char bytes[onboardDownload::kReportSize] = {};
        // Copies the first kReportSize bytes into the zeroed buffer, so report must hold at least
        // that many.
        std::copy(report.begin(), report.begin() + sizeof bytes, bytes);
        return link->m_hidInterFace->sendCmd(bytes, sizeof bytes);
    }

    // Declared first, so it is built before the layer files are named and destroyed after every
    // other member.
    QTemporaryDir dir;
    EmulatedHidLayer layer;
    std::shared_ptr<EmulatedDevice> device;
    std::unique_ptr<DDeviceKeyboardLink> link;
    xmlInterface store;
    onboardDownload::plan plan;
    onboardDownloader downloader;
    benchstats::Clock::time_point sentAt {};
    std::vector<double> roundTrips;
    bool finished = false;
    bool succeeded = false;
    bool ok = false;
};

void BM_OnboardDownload(benchmark::State &state)
{
    // One rig serves all ten iterations: every download reuses the same plan, link and files.
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("the keyboard or its layer files could not be set up");
        return;
    }
    std::vector<double> totals;
    for (auto _ : state) {
        rig.finished = false;
        const auto start = benchstats::Clock::now();
        // The sender returns sendCmd's result to the downloader for each report.
        rig.downloader.start(rig.plan, true, [&rig](const QByteArray &report) { return rig.send(report); });
        QEventLoop loop; // sleeps between the reports, as the program's own loop would
        QObject::connect(&rig.downloader, &onboardDownloader::finished, &loop, &QEventLoop::quit);
        // Caps a download that never finishes at 15 s; the check below then skips the benchmark.
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();
        if (!rig.finished || !rig.succeeded) {
            state.SkipWithError("the download did not succeed");
            return;
        }
        totals.push_back(benchstats::micros(benchstats::Clock::now() - start));
    }
    std::sort(totals.begin(), totals.end());
    // Sorted, so index size/2 is the median: with 10 runs it is the sixth total, the upper middle
    // one.
    state.counters["total_median_ms"] = totals[totals.size() / 2] / 1000;
    // Only the fixed 400 ms pause is taken off; the time of every report stays in.
    state.counters["without_pause_median_ms"] = totals[totals.size() / 2] / 1000 - kPauseMs;
    state.counters["without_pause_max_ms"] = totals.back() / 1000 - kPauseMs;
    state.counters["reports"] = rig.plan.reportCount;
    // Round trips from all ten downloads are pooled into one set of percentiles.
    benchstats::reportPercentiles(state, rig.roundTrips);
}
BENCHMARK(BM_OnboardDownload)->Iterations(10)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Per-user data and config go to a throwaway folder, so the store and link never touch the
    // user's own files.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
