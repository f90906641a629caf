// One row of the MACRO page's event list: a recorded key or mouse event.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

// A row keeps its event's texts so that a click hands them back to the
// page. It copies the theme colours when it is built and does not follow
// later theme changes: the page rebuilds its rows instead.
class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCatchKeyAndMouseItem(QString mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setEventInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain);
    void setDelayTime(int delay);
    void setItemSelected(bool selected);
    void setItemHighlighted(bool highlighted);

    const QString &mark() const { return m_mark; }
    const QString &operateExplain() const { return m_operateExplain; }
    const QString &delay() const { return m_delay; }
    const QString &type() const { return m_type; }
    const QString &keyCode() const { return m_keyCode; }
    const QString &codeName() const { return m_codeName; }

signals:
    void sigKeyOrMouseEventClick(
        QString delay, QString type, QString keyCode, QString codeName, QString operateExplain);
    void sigDeleteKeyAndMouseEvent();
    // Declared for the page's hover handling; the row only shows and hides
    // its delete button.
    void sigMouseEnter(QString mark, QString operateExplain);
    void sigMouseLeave(QString mark, QString operateExplain);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void on_pushButton_Delete_clicked();

private:
    void applyStyle(bool selected, const QString &textColor);

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_mark;
    QString m_delay;
    QString m_type;
    QString m_keyCode;
    QString m_codeName;
    QString m_operateExplain;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_centerBgColor;
    QString m_textColor;
    QString m_checkedColor;
    QString m_textFont;
};
