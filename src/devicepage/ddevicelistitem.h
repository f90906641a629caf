// One entry of the device page's device strip: icon, product and display name.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

// One connected device in the strip above the picture: a keyboard or mouse
// icon, the product name and the display name, and a marker bar under them
// while the device is shown. A press anywhere on it (the icon too) asks the
// page to show the device.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    // Display names this wide or wider are shortened with an ellipsis.
    // Display names wider than this are shortened; the strip scrolls, so
    // the entry grows to hold the rest.
    static constexpr int kNameWidth = 260;
    static constexpr int kMinimumWidth = 190;

    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setDeviceInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName,
        int type, QString idCode);
    void setSelected(bool selected);
    void changAppTheme();

    Ui::DDeviceListItem *ui;
    int m_vid = 0;
    int m_pid = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    QString m_likeName;
    QString m_productName;
    QString m_idCode;
    int m_type = 0; // 0 keyboard, 1 mouse
    bool m_isElided = false;

signals:
    void sigDeviceItemPressed();

public slots:
    void on_pushButton_DeviceLogo_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    static constexpr int kSidePadding = 10;
    void fitWidth();
};
