// The HID layer over hidapi's hidraw backend.
#pragma once

#include <QMutex>

#include "hid/hidlayer.h"

// The HID layer over hidapi (hidraw backend). The library's global calls
// (init, exit, enumerate, open, the global error) are serialised here;
// each connection's reads and writes touch only its own handle.
class HidapiLayer : public HidLayer
{
public:
    QList<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const QString &path) override;
    QString openErrorText() override;
    // Read and write access to the node, as the user.
    bool mayOpen(const QString &path) override;
    // The hidraw nodes in /dev: the kernel makes and removes them as
    // devices come and go.
    std::unique_ptr<HidChangeWatch> watchChanges() override;

protected:
    int init() override;
    int exit() override;

private:
    QMutex m_libraryMutex;
};
