// One macro of the MACRO page's macro list.
#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// A row shows a macro's name and reports a click with the macro's index
// and name, which makes that macro the shown one.
class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroListItem(QWidget *parent = nullptr);

    void setMacroInfo(QString macroIndex, QString macroName);
    void setSelected(bool selected);

    const QString &macroIndex() const { return m_macroIndex; }
    const QString &macroName() const { return m_macroName; }

signals:
    void sigMacroItemMouseClicked(QString macroIndex, QString macroName);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QFrame *m_frame = nullptr;
    QLabel *m_name = nullptr;
    QString m_macroIndex;
    QString m_macroName;
};
