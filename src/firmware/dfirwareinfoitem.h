// One row of the firmware information dialog.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

// One row of the firmware information dialog: the device's identification
// above its firmware version and build date.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    // key "<query number>-<identification>,<model>": the part after the
    // first "-" is shown (the whole key when it has none); value unchanged.
    void setInfo(QString key, QString value);

    QString hidInfoText() const;
    QString dateTimeText() const;

private:
    Ui::DFirwareInfoItem *ui;
};
