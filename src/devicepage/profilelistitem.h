// One row of the device page's profile list.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class profileListItem;
}
class ArrowWidget;
class proFileOperateMenuToolWidget;

// A profile's name with an operate button whose pop-up menu offers Export and Delete. Any press on the row
// asks the page to make the profile current; the row only carries its index text and name, the page decides.
// Colours are the theme's at construction (the page rebuilds the rows on a theme change).
class profileListItem : public QWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);
    ~profileListItem() override;

    void setItemInfo(QString index, QString name);
    // true: the current profile's look; false: the normal one with a hover colour.
    void setSelectStatus(bool selected);
    bool isSelected() const { return m_isSelected; }
    // The menu of the pop-up, null until the operate button was first pressed.
    proFileOperateMenuToolWidget *menu() const { return m_menu; }

    ArrowWidget *m_arrowWidget = nullptr; // built on the first press of the operate button, then reused
    QString m_profileName;
    QString m_profileIndex = QStringLiteral("-1");
    QString m_borderColor;
    QString m_selectedBgColor;
    QString m_hoverBgColor;

signals:
    void sigProfileItemMouseClicked(QString strProfileIndex, QString strProfileName);
    void sigExportProfileChildList(QString strProfileIndex, QString strProfileName);
    void sigDeleteProfile(QString strProfileIndex, QString strProfileName);

public slots:
    void onCloseMenuWidow();
    void onProfileExport();
    void onProfileDelete();
    void onProfileModifyNanme();

private slots:
    void on_pushButton_ProfileOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::profileListItem *ui;
    proFileOperateMenuToolWidget *m_menu = nullptr;
    bool m_isSelected = false;
};
