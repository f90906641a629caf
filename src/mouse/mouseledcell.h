// What the mouse lighting engine needs of an LED cell on the mouse picture.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

// An LED cell the engine paints; the cells are widgets of the mouse lighting
// page, which the device page deletes when it shows another device.
class mouseLedCell
{
public:
    virtual ~mouseLedCell() = default;
    virtual void setColor(const QColor &color) = 0;
    // 1 for an LED the mouse has, 0 for a placeholder of the layout.
    virtual int validStatus() const = 0;
};

// A cell held by a guarded pointer: once its widget is gone the engine sees
// null and paints nothing there.
class mouseLedCellRef
{
public:
    mouseLedCellRef() = default;
    template <class Cell>
    explicit mouseLedCellRef(Cell *cell)
        : m_guard(cell)
        , m_cell(cell)
    {
    }
    mouseLedCell *get() const { return m_guard ? m_cell : nullptr; }

private:
    QPointer<QObject> m_guard;
    mouseLedCell *m_cell = nullptr;
};
