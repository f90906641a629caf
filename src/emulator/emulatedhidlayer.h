// The HID layer over emulated devices, for tests, benchmarks and users without hardware.
#pragma once

#include <atomic>
#include <initializer_list>
#include <memory>

#include <QMutex>

#include "emulator/emulateddevice.h"
#include "hid/hidlayer.h"

class HidChangeFlag;

// The HID layer over emulated devices: what the program sees when
// ZEVRIN_EMULATE names models, and what tests and benchmarks install.
// Devices are plugged when added; unplugging takes them out of the
// enumeration and kills their open handles.
class EmulatedHidLayer : public HidLayer
{
public:
    EmulatedHidLayer();
    ~EmulatedHidLayer() override;

    // "BX427,BX410": one device per name, in order (see
    // EmulatedDeviceConfig::forModel); empty names are skipped.
    static std::unique_ptr<EmulatedHidLayer> fromModelList(const QString &models);
    // The devices ZEVRIN_EMULATE names; null when it names none, and the
    // program then talks to the real devices. A name the program does not
    // know is emulated all the same, and named on the terminal with the
    // known ones (it would otherwise only show "Device not connected").
    static std::unique_ptr<EmulatedHidLayer> fromEnvironment();
    // The models of the program's built-in device list, as it recognises
    // them (compared whole and case-sensitively); empty when the list cannot
    // be read.
    static QStringList knownModels();

    std::shared_ptr<EmulatedDevice> addDevice(const EmulatedDeviceConfig &config);
    std::shared_ptr<EmulatedDevice> addModel(const QString &model, EmulatedPathStyle style = EmulatedPathStyle::Hidraw);
    QList<std::shared_ptr<EmulatedDevice>> devices() const;

    // All at once: a poller pass sees either none or all of them changed.
    void unplug(std::initializer_list<std::shared_ptr<EmulatedDevice>> devices);
    void plug(std::initializer_list<std::shared_ptr<EmulatedDevice>> devices);
    void unplug(const std::shared_ptr<EmulatedDevice> &device) { unplug({ device }); }
    void plug(const std::shared_ptr<EmulatedDevice> &device) { plug({ device }); }

    // How often the library was brought up and shut down.
    int initCount() const { return m_inits.load(); }
    int exitCount() const { return m_exits.load(); }
    int enumerationCount() const { return m_enumerations.load(); }

    QList<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const QString &path) override;
    QString openErrorText() override;
    // Raised whenever a device is added, plugged or unplugged; none while
    // setWatchable(false), as where the system's devices cannot be watched.
    std::unique_ptr<HidChangeWatch> watchChanges() override;
    void setWatchable(bool watchable);
    // Whether the user may open the device's interfaces, as the system's
    // device manager grants it a moment after the device appears. Denied,
    // mayOpen() is false and open() fails. announce: the change raises the
    // change flags (as the node's new permissions wake a watch of the nodes).
    void setAccessGranted(const std::shared_ptr<EmulatedDevice> &device, bool granted, bool announce = true);
    bool mayOpen(const QString &path) override;

protected:
    int init() override;
    int exit() override;

private:
    QList<EmulatedDevice::Interface> makeInterfaces(const EmulatedDeviceConfig &config);
    void raiseChangeFlags(); // under m_mutex

    mutable QMutex m_mutex;
    QList<std::shared_ptr<EmulatedDevice>> m_devices;
    int m_nextNode = 0;
    int m_nextDevice = 0;
    QString m_openError;
    QList<std::weak_ptr<HidChangeFlag>> m_changeFlags;
    QList<const EmulatedDevice *> m_accessDenied;
    bool m_watchable = true;
    std::atomic<int> m_inits { 0 };
    std::atomic<int> m_exits { 0 };
    std::atomic<int> m_enumerations { 0 };
};
