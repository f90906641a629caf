// The firmware information dialog: one row per identified device.
#pragma once

#include "hid/hidtypes.h"

#include <QDialog>

class QVBoxLayout;

namespace Ui {
class DFirwareInfoShow;
}

// Lists the firmware identification, version and build date of every
// identified device, one row per entry of the firmware map in key order.
// The settings dialog owns one, fills it and runs it modally; the rows are
// those of the last fill and are not refreshed while it is open. The theme
// is taken once, at construction.
class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);
    ~DFirwareInfoShow() override;

    // Replaces the rows; the old rows are deleted through the event loop.
    void setFirmwareInfo(firmwareInfoMap map);

protected:
    // The settings dialog keeps this dialog across a language change there.
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    Ui::DFirwareInfoShow *ui;
    QVBoxLayout *m_itemLayout = nullptr;
};
