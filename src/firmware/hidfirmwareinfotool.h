// Two centred lines of a device's firmware texts.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// Two centred lines, one above the other, for a device's firmware texts.
class HidFirmwareInfoTool : public QWidget
{
    Q_OBJECT
public:
    explicit HidFirmwareInfoTool(QWidget *parent = nullptr);

    void setInfo(QString upper, QString lower);
    QLabel *upperLabel() const { return m_upperLabel; }
    QLabel *lowerLabel() const { return m_lowerLabel; }

private:
    QLabel *m_upperLabel = nullptr;
    QLabel *m_lowerLabel = nullptr;
};
