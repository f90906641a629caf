// One device tile of the home page.
#pragma once

#include <QString>
#include <QWidget>

class DevicePictureWidget;

namespace Ui {
class DHomeDeviceListItem;
}

// One device tile of the home page: the device's picture, its brand and
// its shown name. Any mouse press reports the tile's HID path. The theme is
// read once, when the tile is built.
class DHomeDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListItem(QWidget *parent = nullptr);
    ~DHomeDeviceListItem() override;

    void setDeviceInfo(
        int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName, int type);

    QString hidPath() const { return m_hidPath; }
    QString hidName() const { return m_hidName; }
    int type() const { return m_type; }
    // The installed picture of a model, in the Resources folder.
    static QString picturePath(const QString &hidName);
    // The drawn stand-in shown when that picture is not installed; null
    // while the installed picture is used.
    DevicePictureWidget *standInPicture() const { return m_standIn; }

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showPicture();
    void applyPictureWidth();
    void showNames();

    Ui::DHomeDeviceListItem *ui;
    int m_vid = 0;
    int m_pid = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    int m_type = 0;
    DevicePictureWidget *m_standIn = nullptr;
};
