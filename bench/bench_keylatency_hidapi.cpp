// Key latency through the HID library: a scripted keyboard on a pseudo-terminal.
//
// There is no USB keyboard (and no /dev/uhid) on the machines the figures are
// taken on, so the keyboard is a script on the controlling side of a
// pseudo-terminal in raw mode: the program opens the terminal by path through
// its HID layer over the HID library (a preloaded shim lets the library
// accept it, see ptyhidshim.cpp), and from there the real channel, reader,
// writer and device link run as with a keyboard. One 64-byte write of the
// script is one report read by the program, and one report the program
// writes arrives whole at the script.
//
// Measured: from the script writing a key report to it reading the
// answering six-key report, on the realistic profile of bench_keylatency.
// The terminal adds a kernel work item per direction that a hidraw node does
// not have, so these figures are, if anything, high.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>

#include "benchprofile.h"
#include "benchstats.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/hidlayer.h"
#include "hid/hidtimings.h"
#include "hid/mainhidinterface.h"
#include "store/fixedtext.h"
#include "store/xmlinterface.h"

namespace {
using Clock = benchstats::Clock;
using benchstats::micros;
using benchstats::reportPercentiles;

constexpr int kRemappedKey = 103; // the last key item of the last profile
constexpr int kReportSize = 64;
const char *const kShimLoaded = "ZEVRIN_PTY_SHIM_LOADED";

// The keyboard's side of the terminal: writes the reports it is given and
// hands every whole report the program writes to the observer, from its
// own thread.
class ScriptedKeyboard
{
public:
    using Observer = std::function<void(const unsigned char *report)>;

    ScriptedKeyboard()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const char *name = ::ptsname(m_master);
        if (!name)
            return;
        m_path = QString::fromLatin1(name);
        // Kept open for the whole run: the terminal keeps its raw mode.
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios mode {};
        if (m_slave < 0 || ::tcgetattr(m_slave, &mode) != 0)
            return;
        ::cfmakeraw(&mode);
        if (::tcsetattr(m_slave, TCSANOW, &mode) != 0)
            return;
        m_wake = ::eventfd(0, EFD_CLOEXEC);
        if (m_wake >= 0)
            m_thread = std::thread([this] { readLoop(); });
    }
    ~ScriptedKeyboard()
    {
        if (m_thread.joinable()) {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
            m_thread.join();
        }
        for (int fd : { m_wake, m_slave, m_master }) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    bool isReady() const { return m_thread.joinable(); }
    QString path() const { return m_path; }

    void setObserver(Observer observer)
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        m_observer = std::move(observer);
    }

    bool send(const unsigned char *report) { return ::write(m_master, report, kReportSize) == kReportSize; }

private:
    void readLoop()
    {
        std::vector<unsigned char> pending;
        unsigned char buffer[4096];
        for (;;) {
            pollfd fds[2] = { { m_master, POLLIN, 0 }, { m_wake, POLLIN, 0 } };
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents & POLLIN)
                return;
            if (!(fds[0].revents & POLLIN))
                continue;
            const ssize_t count = ::read(m_master, buffer, sizeof buffer);
            if (count <= 0)
                continue;
            pending.insert(pending.end(), buffer, buffer + count);
            while (pending.size() >= kReportSize) {
                deliver(pending.data());
                pending.erase(pending.begin(), pending.begin() + kReportSize);
            }
        }
    }
    void deliver(const unsigned char *report)
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        if (m_observer)
            m_observer(report);
    }

    int m_master = -1;
    int m_slave = -1;
    int m_wake = -1;
    QString m_path;
    std::thread m_thread;
    std::mutex m_observerMutex;
    Observer m_observer;
};

struct Rig
{
    Rig()
    {
        HidTimings timings;
        timings.handshakeMs = 60000; // no handshake traffic in the measurement
        setHidTimings(timings);
        if (!keyboard.isReady())
            return;
        link = std::make_unique<DDeviceKeyboardLink>(1, nullptr);
        hidStructInfo info;
        copyFixedText(info.hidPath, keyboard.path().toLatin1().constData());
        copyFixedText(info.hidName, "BX427");
        info.type = 0;
        link->openHid(info);
        if (!link->m_hidInterFace || !link->m_hidInterFace->m_isOpen)
            return;
        link->setXmlPath(&store, benchprofile::profilePath().constData());
        link->setProfileIndex(benchprofile::kProfiles);
        ok = true;
    }
    ~Rig()
    {
        keyboard.setObserver(nullptr);
        link.reset();
        setHidTimings(HidTimings());
    }
    static std::vector<unsigned char> keyReport(int usage)
    {
        std::vector<unsigned char> report(kReportSize, 0);
        report[0] = 0x01;
        report[1] = 0x04;
        report[5] = 0x08;
        report[8] = static_cast<unsigned char>(usage);
        return report;
    }

    ScriptedKeyboard keyboard;
    xmlInterface store;
    std::unique_ptr<DDeviceKeyboardLink> link;
    bool ok = false;
};

// From the script writing a press or a release to it reading the answer;
// the GUI thread sleeps in its event loop between reports.
void BM_HidapiKeyRoundTrip(benchmark::State &state)
{
    QEventLoop loop;
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("the scripted keyboard could not be opened through the HID library");
        return;
    }
    std::atomic<Clock::rep> received { 0 };
    rig.keyboard.setObserver([&](const unsigned char *report) {
        if (report[1] != 0x04)
            return;
        received.store(Clock::now().time_since_epoch().count());
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const std::vector<unsigned char> press = Rig::keyReport(kRemappedKey);
    const std::vector<unsigned char> release = Rig::keyReport(0);
    std::vector<double> samples;
    bool pressed = false;
    for (auto _ : state) {
        pressed = !pressed;
        received.store(0);
        const Clock::time_point sent = Clock::now();
        if (!rig.keyboard.send(pressed ? press.data() : release.data())) {
            state.SkipWithError("the scripted keyboard could not write");
            break;
        }
        loop.exec();
        const Clock::duration latency = Clock::duration(received.load()) - sent.time_since_epoch();
        samples.push_back(micros(latency));
        state.SetIterationTime(std::chrono::duration<double>(latency).count());
    }
    rig.keyboard.setObserver(nullptr);
    reportPercentiles(state, samples);
}
BENCHMARK(BM_HidapiKeyRoundTrip)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The terminal's own share: the same round trip with the program replaced by
// one thread that reads the terminal and writes each report straight back
// (one wake-up, as the program's reader has). What the program adds is the
// difference.
void BM_TerminalEchoRoundTrip(benchmark::State &state)
{
    ScriptedKeyboard keyboard;
    const int echo
        = keyboard.isReady() ? ::open(keyboard.path().toLatin1().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (echo < 0) {
        state.SkipWithError("no terminal");
        return;
    }
    std::atomic<bool> running { true };
    std::thread echoer([&] {
        std::vector<unsigned char> report;
        unsigned char buffer[kReportSize];
        while (running) {
            pollfd fd { echo, POLLIN, 0 };
            if (::poll(&fd, 1, 50) <= 0)
                continue;
            const ssize_t count = ::read(echo, buffer, sizeof buffer);
            if (count > 0)
                report.insert(report.end(), buffer, buffer + count);
            while (report.size() >= kReportSize) {
                [[maybe_unused]] const ssize_t written = ::write(echo, report.data(), kReportSize);
                report.erase(report.begin(), report.begin() + kReportSize);
            }
        }
    });
    std::mutex mutex;
    std::condition_variable answered;
    Clock::time_point received;
    bool arrived = false;
    keyboard.setObserver([&](const unsigned char *) {
        std::lock_guard<std::mutex> lock(mutex);
        received = Clock::now();
        arrived = true;
        answered.notify_one();
    });
    const std::vector<unsigned char> report = Rig::keyReport(kRemappedKey);
    std::vector<double> samples;
    for (auto _ : state) {
        std::unique_lock<std::mutex> lock(mutex);
        arrived = false;
        const Clock::time_point sent = Clock::now();
        keyboard.send(report.data());
        answered.wait(lock, [&] { return arrived; });
        samples.push_back(micros(received - sent));
        state.SetIterationTime(std::chrono::duration<double>(received - sent).count());
    }
    keyboard.setObserver(nullptr);
    running = false;
    echoer.join();
    ::close(echo);
    reportPercentiles(state, samples);
}
BENCHMARK(BM_TerminalEchoRoundTrip)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The HID library checks every node it opens; the shim that lets it open a
// terminal has to be in the process before the library, so the benchmark
// starts itself again with it preloaded.
void preloadShim(char **argv)
{
    if (std::getenv(kShimLoaded))
        return;
    QByteArray preload = ZEVRIN_PTY_SHIM;
    if (const char *others = std::getenv("LD_PRELOAD"); others && *others)
        preload += ':' + QByteArray(others);
    ::setenv("LD_PRELOAD", preload.constData(), 1);
    ::setenv(kShimLoaded, "1", 1);
    ::execv("/proc/self/exe", argv);
    std::perror("bench_keylatency_hidapi: cannot start itself with the terminal shim");
}
} // namespace

int main(int argc, char **argv)
{
    preloadShim(argv);
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false"));
    if (benchprofile::profilePath().isEmpty())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
