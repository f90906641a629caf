// The mouse counterpart of the device link (kept, unused).
#pragma once

#include <QObject>

// A mouse counterpart of the device link that the program keeps for its
// device page; mice are served by DDeviceKeyboardLink, and nothing creates
// this class.
class DDeviceMouseLink : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceMouseLink(QObject *parent = nullptr);
};
