// Applying a keyboard profile on the device page: the realistic profile
// (8 profiles x 100 key items, 20 bound macros; the last profile applied),
// from the call to the side light's report 0x08 being queued on the channel
// of an emulated keyboard; and a press of the keyboard's own profile key,
// settled. Target: under 50 ms each.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "app/ddatamanager.h"
#include "app/settledsave.h"
#include "benchprofile.h"
#include "devicepage/ddevicepage.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidtimings.h"
#include "store/fixedtext.h"
#include "store/safefile.h"
#include "store/xmldocumentcache.h"
#include "store/xmlinterface.h"

namespace {
// A keyboard shown on the page, its profile file the realistic one with a
// key light and a side light in use in the last profile.
struct Rig
{
    Rig()
    {
        HidTimings timings;
        timings.handshakeMs = 60000; // no handshake traffic in the measurement
        setHidTimings(timings);
        HidLayer::setInstance(&layer);
        DDataManager *data = DDataManager::instance();
        data->m_hidNameList = QStringList { QStringLiteral("BX427") };
        hidListInfo info;
        copyFixedText(info.hidName, "BX427");
        info.keyNum = 104;
        data->m_hidListInfoMap.insert("BX427", info);
        device = layer.addModel("BX427");
        page = std::make_unique<DDevicePage>();
        page->setXmlPath("", &store);
        hidStructInfo record;
        copyFixedText(record.hidPath, device->vendorPath().toLatin1().constData());
        copyFixedText(record.hidName, "BX427");
        page->updateHidDeviceList({ record });

        // The shown keyboard's file becomes the realistic one.
        const QString path = QFile::decodeName(page->m_profileXmlPath);
        QFile::remove(path);
        ok = !page->m_profileXmlPath.isEmpty() && QFile::copy(QFile::decodeName(benchprofile::profilePath()), path);
        // The last two profiles (a profile switch goes between them).
        for (int profile : { benchprofile::kProfiles - 1, benchprofile::kProfiles }) {
            const QByteArray index = QByteArray::number(profile);
            for (int zone : { 0, 1 }) {
                colorInfoData light;
                light.ledKeyboardOrSide = zone;
                light.ledType = 2;
                light.ledBrightness = 3;
                light.ledModeR = 255;
                ok = ok && store.addLightInfo(page->m_profileXmlPath.constData(), index.constData(), light)
                    && store.setLightUsingIndex(page->m_profileXmlPath.constData(), index.constData(), zone, 2);
            }
        }
    }
    ~Rig()
    {
        page->closeAllLinks();
        page.reset();
        HidLayer::setInstance(nullptr);
        setHidTimings(HidTimings());
    }

    EmulatedHidLayer layer;
    std::shared_ptr<EmulatedDevice> device;
    xmlInterface store;
    std::unique_ptr<DDevicePage> page;
    bool ok = false;
};

void BM_ApplyKeyboardProfile(benchmark::State &state)
{
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("the profile file could not be set up");
        return;
    }
    const int before = rig.device->receivedReports(0x08).size();
    for (auto _ : state)
        rig.page->loadKeyboardProfile(benchprofile::kProfiles);
    // Every call queued its side light: the device receives them all.
    QElapsedTimer clock;
    clock.start();
    while (rig.device->receivedReports(0x08).size() - before < int(state.iterations()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    state.counters["sideReports"] = rig.device->receivedReports(0x08).size() - before;
}
BENCHMARK(BM_ApplyKeyboardProfile)->Iterations(50)->Unit(benchmark::kMillisecond);

std::atomic<int> g_saves { 0 };
bool countSave(const QString &, QString *)
{
    ++g_saves;
    return true;
}

// A press of the shown keyboard's own profile key, as the page handles it:
// the press, the 250 ms in which presses settle, then the switch applied
// (the file's profileIndex stored, the link and the page on the new
// profile, its light and keys sent), alternating between the last two
// profiles of the realistic file (1 MB). Measured: the GUI thread's longest
// stretch of work without returning to its event loop during all that (the
// window's longest freeze); the settling itself is not work. range(0) 1:
// the file's document was let go as idle before each press (a press after
// a pause of more than 3 s): the page has the file read on a worker while
// the presses settle. Also the saves, and the parses the GUI thread did
// itself, per switch. Target: under 50 ms.
void BM_ProfileSwitchKey(benchmark::State &state)
{
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("the profile file could not be set up");
        return;
    }
    const bool idle = state.range(0) != 0;
    DDeviceKeyboardLink *link = rig.page->m_currentKeyboardLink;
    rig.page->applyProfile(benchprofile::kProfiles);
    int target = benchprofile::kProfiles - 1;
    safeFile::setCommitHookForTests(&countSave);
    g_saves = 0;
    const uint64_t guiParses = xmlDocumentCache::parsesOnThisThread();
    bool reached = true;
    for (auto _ : state) {
        if (idle)
            benchprofile::dropIdleDocuments();
        QElapsedTimer clock;
        clock.start();
        emit link->sigCustomEventChangProfile(target);
        qint64 longest = clock.nsecsElapsed();
        // The event loop turned by hand: each turn handles what is due and
        // returns, so a turn's length is work the window could not paint
        // or answer during.
        QElapsedTimer waited;
        waited.start();
        while (rig.page->m_currentProfileIndex != target && waited.elapsed() < 30000) {
            clock.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, clock.nsecsElapsed());
            if (rig.page->m_currentProfileIndex != target)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        reached = reached && rig.page->m_currentProfileIndex == target;
        state.SetIterationTime(double(longest) / 1e9);
        target = target == benchprofile::kProfiles ? benchprofile::kProfiles - 1 : benchprofile::kProfiles;
    }
    safeFile::setCommitHookForTests(nullptr);
    const double switches = double(state.iterations());
    state.counters["saves_per_switch"] = g_saves / switches;
    state.counters["gui_parses_per_switch"] = double(xmlDocumentCache::parsesOnThisThread() - guiParses) / switches;
    const int last = target == benchprofile::kProfiles ? benchprofile::kProfiles - 1 : benchprofile::kProfiles;
    if (!reached || rig.page->m_currentProfileIndex != last
        || rig.store.getProfileIndex(rig.page->m_profileXmlPath) != last)
        state.SkipWithError("the switch did not reach the page and the file");
}
BENCHMARK(BM_ProfileSwitchKey)->Arg(0)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (benchprofile::profilePath().isEmpty())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
