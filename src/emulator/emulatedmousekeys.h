// The emulated mouse's button table: what the 0x47 reports of a save rebuild, and what in them does not add up.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include "hid/hidreport.h"

// Not locked: the device keeps it under its own mutex.
class EmulatedMouseKeys
{
public:
    struct Summary
    {
        // By button number (byte 2): a macro's table (function type, seven parameter bytes, event bytes) once its
        // end packet came, or the function type and parameter bytes of a single report.
        QMap<int, QByteArray> tables;
        // One line per offset, count or length that does not add up; empty when every table came whole.
        QStringList faults;
    };

    void receive(const hidReport &report);
    Summary summary() const { return m_summary; }

private:
    struct Assembly
    {
        QByteArray bytes;
        bool open = false; // data came, the end packet not yet
    };
    void receiveData(int button, int offset, int count, const hidReport &report);
    void receiveEnd(int button, const hidReport &report);

    QMap<int, Assembly> m_assemblies;
    Summary m_summary;
};
