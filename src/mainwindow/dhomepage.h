// The HOME page: device tiles, links and QR buttons.
#pragma once

#include "hid/hidtypes.h"

#include <QList>
#include <QString>
#include <QWidget>

class ArrowWidget;
class DHomeDeviceListWidget;
class QPushButton;
class QRcodeShowTool;

namespace Ui {
class DHomePage;
}

// The HOME page: the connected devices as tiles, or a "Device not
// connected" picture while no device other than a 2.4G receiver is
// connected; a column of link and QR buttons and a company link line, each
// shown as the built-in defaults say. A tile click is passed on as the
// device's HID path. Lives as long as the main window; GUI thread only.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit DHomePage(QWidget *parent = nullptr);
    ~DHomePage() override;

    // Chooses the tip page or the tiles for the list; does not store it.
    void showDeviceList(QList<hidStructInfo> list);
    void changAppTheme();
    void updataAllUI();

    ArrowWidget *arrowWidget() const { return m_arrowWidget; }
    DHomeDeviceListWidget *deviceListWidget() const { return m_homeDeviceListWidget; }

signals:
    // The page's input for device lists (the device page's list relay).
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> list);
    // A device tile was pressed.
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    void onCloseMenuWidow();

private slots:
    void on_pushButton_Zevrin_clicked();
    void on_pushButton_JD_clicked();
    void on_pushButton_TaoBao_clicked();
    void on_pushButton_WeChatPublic_clicked();
    void on_pushButton_WeiBo_clicked();
    void onLickActivited(QString str);
    void onLickActivited_EN(QString str);

protected:
    // Mouse moves over the page stop here instead of reaching the window.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setPictures();
    void readDefaults();
    void setLinkTexts();
    void setTipHint();
    QString linkText(const QString &link) const;
    void showQrPopup(QPushButton *button, const QString &picture);

    Ui::DHomePage *ui;
    QList<hidStructInfo> m_hidStructInfoList;
    bool m_receiverWithoutKeyboard = false; // what the tip page's hint says
    DHomeDeviceListWidget *m_homeDeviceListWidget = nullptr;
    // One pop-up and content, made on the first QR click and reused.
    ArrowWidget *m_arrowWidget = nullptr;
    QRcodeShowTool *m_qrcodeShowTool = nullptr;
    QString m_webUrl;
    QString m_jdUrl;
    QString m_taoBaoUrl;
    QString m_companyLink;
    QString m_companyLinkEN;
};
