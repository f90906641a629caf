// One row of the DPI view: a DPI level with its enable box, in-use button,
// colour swatch and value.
#pragma once

#include "store/profilerecords.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace Ui {
class DDpiConfigListItem;
}

// The row keeps its own copy of the level and never touches the profile: the
// view saves the level when the row says it changed. Row 6 is the sniper
// level and shows "Sniper" instead of its boxes.
//
// Thread: GUI thread only.
class DDpiConfigListItem : public QWidget
{
    Q_OBJECT
public:
    DDpiConfigListItem(int index, QWidget *parent = nullptr);
    ~DDpiConfigListItem() override;

    void setDpiConfigInfo(const dpiConfigInfo &level, int usingIndex);
    void setXYMode(int mode);
    void setItemSelected(bool selected);
    void setHasSet(bool on);
    void setDpiValue(int dpi);
    void setDpiX(int dpi);
    void setDpiY(int dpi);
    void setDpiColor(const QColor &color);
    void emitMouseClicked();
    void emitSetToMouse();
    void emitHaveChanged();

    int index() const { return m_index; }
    const dpiConfigInfo &level() const { return m_level; }
    int xyMode() const { return m_xyMode; }
    QColor color() const { return m_color; }
    // Set by the view while its colour area is pressed: colours then reach
    // the row but are not saved.
    void setDragging(bool dragging) { m_dragging = dragging; }
    bool isDragging() const { return m_dragging; }

signals:
    void sigDpiConfigItemMouseClicked(int index);
    void sigDpiConfigSetToMouse();
    void sigDpiConfigHaveChanged();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_checkBox_Select_clicked(bool checked);
    void on_radioButton_hasSet_clicked();

private:
    void styleSwatch();
    void showSniperCaption();
    QString captionStyle(const QString &color) const;
    QString indicatorStyle() const;

    Ui::DDpiConfigListItem *ui;
    const int m_index;
    dpiConfigInfo m_level;
    int m_xyMode = 0;
    QColor m_color;
    bool m_dragging = false;
    const QString m_normalBackground = QStringLiteral("0,0,0,1");
    QString m_hoverBackground;
    QString m_selectedBackground;
    QString m_textColor;
    QString m_selectedTextColor;
    QString m_font;
};
