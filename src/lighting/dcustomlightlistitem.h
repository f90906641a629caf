// One row of the custom per-key light lists of the device page.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DCustomLightListItem;
}

// A box telling whether the list is in use, its name, and a rename mode
// (double click) with Save and Cancel. The row renames its list in the
// profile itself; everything else it reports to the page, which owns the
// list's use and may set the box back. GUI thread only.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    // The store keeps a list name in 64 bytes with the NUL.
    static constexpr int kNameBytes = 63;

    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    void setXmlPath(const QByteArray &path, xmlInterface *store);
    void setCustomLightInfo(QString profileIndex, QString index, QString name, QString isUsing, int usingFlagIndex);
    void setUsingChecked(bool checked);
    void setSelectStatus(int selected);
    void changAppTheme();

    Ui::DCustomLightListItem *ui;
    QByteArray m_xmlPath;
    xmlInterface *m_xmlInterface = nullptr; // not owned
    QString m_profileIndex = QStringLiteral("-1");
    QString m_customLightIndex = QStringLiteral("-1");
    QString m_customLightName;
    QString m_isUsing; // "Using" or "UnUsing"
    int m_usingFlagIndex = -1; // the keyboard slot (0, 1) or -1
    bool m_isSelected = false;

signals:
    void sigCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void sigCustomLightUsingStatus(bool isUsing);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    // The store could not write the new name; the row shows the stored one
    // again. reason: the system's words for the failed save, or empty.
    void sigModifyCustomLightItemNameFailed(const QString &reason);

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_CustomOperate_clicked() { }
    void onNameEdited(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyStyles();

    QString m_borderColor;
    QString m_backgroundColor = QStringLiteral("0,0,0,1");
    QString m_hoverColor;
    QString m_textColor;
    QString m_selectedTextColor;
    QString m_textFont;
};
