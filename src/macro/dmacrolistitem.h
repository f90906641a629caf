// One macro of the MACRO page's macro list: its name, its menu and renaming.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class ArrowWidget;
class macroMenuToolWidget;
class xmlInterface;

namespace Ui {
class DMacroListItem;
}

// A row shows a macro's name and reports a press with the macro's index and
// name, which makes that macro the shown one. Its operate button opens a
// small menu (Export, Delete, Modify Name); export and delete go to the page
// as signals, a rename is written here, straight into the macro file. The
// row copies the theme colours once: the page rebuilds its rows after a
// theme change. GUI thread only.
class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    void setXmlPath(const char *macroXmlPath, xmlInterface *store);
    void setMacroInfo(QString macroIndex, QString macroName);
    void setSelected(bool selected);

    const QString &macroIndex() const { return m_macroIndex; }
    const QString &macroName() const { return m_macroName; }

signals:
    void sigMacroItemMouseClicked(QString macroIndex, QString macroName);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    // A name the macro list could not read back whole (over 63 UTF-8 bytes).
    void sigModifyMacroItemNameTooLong();
    // The macro file refused the new name; the old one stays.
    void sigModifyMacroItemNameFailed();
    void sigExportMacroChildList(QString macroIndex, QString macroName);
    void sigDeleteMacro(QString macroIndex, QString macroName);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();
    void on_pushButton_MacroOperate_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DMacroListItem *ui;
    QByteArray m_xmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    QString m_macroName;
    QString m_macroIndex = QStringLiteral("-1");
    ArrowWidget *m_arrowWidget = nullptr;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
};
