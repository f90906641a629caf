// Applying a keyboard profile on the device page: the realistic profile
// (8 profiles x 100 key items, 20 bound macros; the last profile applied),
// from the call to the side light's report 0x08 being queued on the channel
// of an emulated keyboard. Target: under 50 ms.
#include <memory>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "app/ddatamanager.h"
#include "benchprofile.h"
#include "devicepage/ddevicepage.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidtimings.h"
#include "store/fixedtext.h"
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
        const QByteArray last = QByteArray::number(benchprofile::kProfiles);
        for (int zone : { 0, 1 }) {
            colorInfoData light;
            light.ledKeyboardOrSide = zone;
            light.ledType = 2;
            light.ledBrightness = 3;
            light.ledModeR = 255;
            ok = ok && store.addLightInfo(page->m_profileXmlPath.constData(), last.constData(), light)
                && store.setLightUsingIndex(page->m_profileXmlPath.constData(), last.constData(), zone, 2);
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
