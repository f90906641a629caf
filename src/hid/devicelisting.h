// Device listing and identification: which supported devices are connected
// and what each one says it is (command 0x0D), as plain state and blocking
// work without signals, so it can run on a worker thread.
#pragma once

#include <cstdint>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "hid/hidtypes.h"
#include "store/devicelistrecords.h"

class HidConnection;
class HidLayer;

// The listing's per-path record of a device's firmware line.
struct hidBuildDateInfo
{
    char keyText[128] = {};
    char valueText[128] = {};
};

// The state of the listing channel and the listing itself. A listing blocks
// for the identification wait (280 ms) of the devices it asks, so the
// channel runs it on a copy of this state in a worker thread and takes the
// copy back in the GUI thread (see MainHidInterFace::startHidList); the
// order and timing of the reports on the wire are the same either way.
//
// The devices of one listing are asked side by side, each on a thread of
// its own with its own handle, so a listing takes one identification wait
// however many devices it finds. Each device still sees its queries in the
// same order and spacing, the query numbers go out in enumeration order,
// and the answers are taken in enumeration order once all are in: what the
// listing keeps does not depend on which device answered first.
class hidDeviceListing
{
public:
    enum ListMode { FullList = 10, InsertList = 11, RemoveList = 12 };

    // One listing of the mode on this state, in the calling thread.
    // supported: the supported-device list (hidListSupport.xml).
    void listDevices(int mode, const QList<supportHidInfo> &supported);
    // The device's model from its 0x0D reply; "Open error" when it cannot be
    // opened; "Keyboard Name" when it gives no valid reply. Blocks for the
    // identification wait per query.
    QString getHidDeviceInfo(const QString &hidPath);
    // A receiver reported which keyboard it serves: the path's record and
    // identification take the name (device list and firmware lines follow
    // at the next listing).
    void renameDevice(const QString &hidPath, const QString &hidName);

    // What one identification found, before the listing keeps it.
    struct deviceIdentity
    {
        QString answer; // the model, "Open error" or "Keyboard Name"
        bool replied = false; // a valid reply: firmware holds it
        hidFirmwareInfo firmware;
        bool hasBuildDate = false;
        hidBuildDateInfo buildDate;
    };
    // One device's identification as the query number'th query, through
    // the layer, touching no listing state: any thread, one per device.
    static deviceIdentity queryDevice(HidLayer *layer, const QString &hidPath, int queryNumber);

    QList<hidStructInfo> m_hidStructInfoList; // last listing, in order of arrival (see m_arrivalKeys)
    QList<hidFirmwareInfo> m_hidFirmwareInfoList; // identifications, in path order
    QStringList m_hidPathList; // paths the last listing settled
    QMap<QString, hidStructInfo> m_hidStructInfoMap;
    int32_t m_inquireNum = 0; // raised before every identification query
    firmwareInfoMap m_firmwareInfoMap;
    QMap<QString, hidBuildDateInfo> m_buildDateMap;
    QMap<QString, hidFirmwareInfo> m_hidFirmwareInfoMap;
    QStringList m_hidNameList; // the known model names
    // The model of every device identified since the program started, in
    // order of first arrival: a device unplugged and plugged again takes its
    // old place in the list whatever path (or, on another port, id) it comes
    // back on.
    QStringList m_arrivalKeys;
    QMap<QString, int> m_pathRank; // listed path -> its place in m_arrivalKeys
    // Supported devices present that missed their identification (the open
    // failed, busy, or no valid reply came), by path: how many listings in
    // a row they missed. A device that missed more than kListingRetries
    // times is named in the log once and waits for the devices to change.
    QMap<QString, int> m_missedPaths;
    QMap<QString, QString> m_missedProducts; // their product strings, for the log
    static constexpr int kListingRetries = 6;
    // The pause before the listing that gives such a device its next
    // chance, growing with its misses; -1 when no device waits for one.
    int retryPauseMs() const;

protected:
    // The HID layer the listing talks through; null when the library could
    // not be initialised (nothing is then found).
    HidLayer *m_listingLayer = nullptr;

private:
    QStringList matchSupportedDevices(int mode, const QList<supportHidInfo> &supported);
    QStringList identifyPaths(const QStringList &paths, QStringList *missed);
    void countMisses(const QStringList &present, const QStringList &asked, const QStringList &missed);
    bool settleIdentity(const QString &path, const deviceIdentity &identity);
    void keepIdentity(const QString &path, const deviceIdentity &identity);
    void forgetPath(const QString &path);
    void dropVanishedPaths(const QStringList &present);
    void rebuildLists();
};
