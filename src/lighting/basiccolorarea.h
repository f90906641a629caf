// The colour swatch area of the light panel, the DPI view and the LCD dialog:
// preset swatches, a row of add slots and the user's own swatches in them.
#pragma once

#include "store/profilerecords.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

class ArrowWidget;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// One swatch: a 12 x 12 px square of its colour. m_index is the add slot a
// user swatch stands in, -1 for a preset.
class BasicColorItem : public QLabel
{
    Q_OBJECT
public:
    explicit BasicColorItem(const QColor &color, QWidget *parent = nullptr);
    void setColor(const QColor &color);

    QColor m_color;
    int m_index = -1;

signals:
    void itemClickedSignal(QColor color);
    void sigBasicColorItemMouseRightButtonPress();
    void sigBasicColorItemMouseEnter();
    void sigBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// The content of the delete pop-up: one bin button.
class deleteBasicColorItemTool : public QWidget
{
    Q_OBJECT
public:
    explicit deleteBasicColorItemTool(QWidget *parent = nullptr);
    QPushButton *button() const { return m_button; }

signals:
    void sigDeleteBasicColor();

private:
    QPushButton *m_button;
};

// The profile's record of a user swatch added in slot with that colour; both
// colour tools store their swatches this way.
customColorInfo userSwatchRecord(int slot, int red, int green, int blue);

// The area keeps no colours of its own: clicking a swatch reports its colour,
// clicking an add slot only reports the slot, and the owner stores the colour
// in the profile and places the swatch with addColorItem. Type 1 has nine
// presets and nine add slots, type 0 ten presets and five slots; a slot the
// area has no button for is ignored, since the nine-slot panel and the
// five-slot DPI view share one profile's colours.
//
// Right-clicking a user swatch opens a pop-up that deletes that swatch. There
// is one pop-up at a time, bound to its swatch; it is freed once hidden, and
// clearColorItem closes it, so it never deletes a swatch that has gone.
//
// Thread: GUI thread only.
class BasicColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit BasicColorArea(QWidget *parent = nullptr);
    ~BasicColorArea() override;

    // Call once after construction; any type but 0 and 1 builds nothing, and
    // a built area keeps its type.
    void setAreaType(int type);
    void setAddColorVisible(int visible);
    void addColorItem(int slot, int red, int green, int blue);
    void clearColorItem();

    int areaType() const { return m_areaType; }
    int slotCount() const;
    QList<BasicColorItem *> presetItems() const;
    QList<BasicColorItem *> addedItems() const { return m_addedItems; }
    QPushButton *addButton(int slot) const;
    // The widgets of the add row, left to right.
    QList<QWidget *> addRowWidgets() const;
    ArrowWidget *deletePopup() const;

signals:
    void colorItemSelcSignal(QColor color);
    void sigAddColor(int slot);
    void sigDeleteColor(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onBasicColorItemMouseRightButtonPress();
    void onDeleteBasicColor();

private:
    void addPresetRow(const QList<QColor> &colors);
    void arrangeAddRow();
    void closeDeletePopup();

    int m_areaType = 1;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_addLayout = nullptr;
    QList<BasicColorItem *> m_presetItems;
    QList<QPushButton *> m_addButtons;
    QPointer<ArrowWidget> m_deletePopup;
    QPointer<BasicColorItem> m_deleteItem;
    QList<BasicColorItem *> m_addedItems;
    bool m_addVisible = true;
};
