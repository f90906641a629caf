// Emulated devices and short timings for the HID tests.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include "app/ddatamanager.h"
#include "emulator/emulatedhidlayer.h"
#include "hid/hidtimings.h"
#include "store/fixedtext.h"

// Emulated devices for one test: installs an emulated HID layer with short
// timings and restores the default layer and timings when it goes. Declare
// it before the channels and pollers of the test, so they go first.
class EmulatorScope
{
public:
    explicit EmulatorScope(const HidTimings &timings = fastTimings())
        : m_saved(hidTimings())
    {
        setHidTimings(timings);
        HidLayer::setInstance(&layer);
    }
    ~EmulatorScope()
    {
        HidLayer::setInstance(nullptr);
        setHidTimings(m_saved);
    }
    EmulatorScope(const EmulatorScope &) = delete;
    EmulatorScope &operator=(const EmulatorScope &) = delete;

    static HidTimings fastTimings()
    {
        HidTimings t;
        t.identificationWaitMs = 2;
        t.handshakeMs = 60000; // tests that need the handshake set their own
        t.pollMs = 20;
        t.hotPlugSettleMs = 20;
        t.readSliceMs = 20;
        return t;
    }

    EmulatedHidLayer layer;

private:
    HidTimings m_saved;
};

// Where several emulated devices meet, in their command handlers (which run
// in each device's writer thread): each device's answer is held until every
// device has been asked, and the answers then go out in the reverse of the
// devices' order. A device that waits in vain (because the devices are asked
// one after another) gives up after a while, notes it in failed, and lets
// the others give up at once.
struct DeviceMeeting
{
    explicit DeviceMeeting(int count)
        : devices(count)
    {
    }
    // False when the meeting failed.
    bool waitForAll()
    {
        QMutexLocker lock(&mutex);
        ++asked;
        changed.wakeAll();
        return waitUntil([this] { return asked == devices; });
    }
    bool waitForTurn(int index)
    {
        QMutexLocker lock(&mutex);
        return waitUntil([this, index] { return answered == devices - 1 - index; });
    }
    void answeredOne()
    {
        QMutexLocker lock(&mutex);
        ++answered;
        changed.wakeAll();
    }
    bool hasFailed()
    {
        QMutexLocker lock(&mutex);
        return failed;
    }

    const int devices;

private:
    template <typename Ready> bool waitUntil(Ready ready) // with the mutex held
    {
        QDeadlineTimer deadline(3000);
        while (!failed && !ready()) {
            if (!changed.wait(&mutex, deadline))
                failed = true;
        }
        return !failed;
    }

    QMutex mutex;
    QWaitCondition changed;
    int asked = 0;
    int answered = 0;
    bool failed = false;
};

inline supportHidInfo supportItem(const char *vid, const char *pid, int type, const char *nucName)
{
    supportHidInfo item;
    copyFixedText(item.hidType, type == 1 ? "mouse" : "keyboard");
    copyFixedText(item.addTime, "2023/6/1 AM");
    copyFixedText(item.Vid, vid);
    copyFixedText(item.Pid, pid);
    item.type = type;
    copyFixedText(item.nucName, nucName);
    return item;
}

// The supported ids of the built-in hidListSupport.xml, in file order.
inline QList<supportHidInfo> builtInSupportList()
{
    return { supportItem("0416", "B23C", 0, "NUC121"), supportItem("0416", "C345", 0, "M252"),
        supportItem("0C45", "A21C", 1, "BX410"), supportItem("2E88", "B30A", 0, "M252 HUADA"),
        supportItem("0C45", "7043", 0, "M252 SN"), supportItem("0C45", "B12B", 0, "M252 SN"),
        supportItem("05AC", "024F", 0, "M252"), supportItem("1FC9", "E8C7", 0, "QN9080 Keyboard"),
        supportItem("1FC9", "E8D8", 0, "QN9080 Dongle") };
}

inline void useBuiltInSupportList()
{
    DDataManager::instance()->m_supportHidList = builtInSupportList();
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// A 64-byte report starting with the given bytes, zeros after.
inline QByteArray report64(std::initializer_list<int> values)
{
    QByteArray out = bytes(values);
    out.append(QByteArray(64 - out.size(), '\0'));
    return out;
}

inline void quietHidLog()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zevrin.hid.debug=false"));
}
