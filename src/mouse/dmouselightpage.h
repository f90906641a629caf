// The mouse lighting page: the mouse picture with one LED cell per LED, and
// the row that picks the light zone being edited and links the scroll and
// logo zones to the around zone.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include "mouse/mouselayout.h"
#include "mouse/mouseledcell.h"
#include "widgets/lightcellbutton.h"

class QAbstractButton;
class xmlInterface;

namespace Ui {
class DMouseLightPage;
}

// One LED cell: a soft disc of its colour, fading out towards its edge.
class mouseLightButtonCustom : public lightCellButton, public mouseLedCell
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);
    void setColor(const QColor &color) override { lightCellButton::setColor(color); }
    int validStatus() const override { return m_validStatus; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    DMouseLightPage(QString model, QWidget *parent = nullptr);
    ~DMouseLightPage() override;

    // Builds the LED cells from the model's layout file; the cells of an
    // earlier load go first. Without a readable layout the page has none.
    void loadMouseInfo(QString model);
    void setXmlPath(const char *profilePath, xmlInterface *store);
    // Reads and shows the current profile's two link states, announcing
    // each (scroll first).
    void loadLinkStatus();
    void changAppTheme();
    void updataAllUI();
    // 1 disables the zone row.
    void setMouseShowDisabled(int disabled);

    QList<mouseLedInfo> m_ledInfoList;
    QList<mouseLightButtonCustom *> m_ledButtonList; // layout order; the engine paints them
    int m_selectedZone = 0; // 0 around, 1 scroll, 2 logo
    QString m_lineStyleUnlinked;
    QString m_lineStyleLinked;
    int m_scrollLinkStatus = 0;
    int m_logoLinkStatus = 0;
    QByteArray m_profileXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    int m_currentProfileIndex = 1; // written by the device page

signals:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int selLightType);
    // A link state that did not reach the profile, with the system's reason; the page shows the stored one.
    void sigSaveFailed(const QString &reason);

private slots:
    void on_toolButton_AroundType_clicked();
    void on_toolButton_ScrollType_clicked();
    void on_toolButton_LogoType_clicked();
    void on_pushButton_LinkScroll_clicked();
    void on_pushButton_LinkLogo_clicked();
    void on_checkBox_ScrollLink_clicked();
    void on_checkBox_LogoLink_clicked();

private:
    int readLinkStatus(int zone) const;
    void storeLinkStatus(int zone, int status);
    struct smallZone
    {
        QAbstractButton *button;
        QAbstractButton *link;
        QAbstractButton *box;
        int &linkStatus;
    };
    smallZone zoneParts(int zone);
    void setLinkStatus(int zone, int linked);
    void selectZone(int zone);
    void linkButtonClicked(int zone);
    void linkBoxClicked(int zone);

    Ui::DMouseLightPage *ui;
};
