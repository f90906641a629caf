// Stand-ins of the keyboard lighting engine tests: ticks stepped by hand, a
// keyboard picture as plain cells, and an engine on both.
#pragma once

#include <map>
#include <memory>

#include <QColor>
#include <QVector>

#include "lighting/keylightengine.h"
#include "lighting/lightkeyview.h"

namespace keylighttest {
// Ticks the test steps; the engine owns them, the test finds them by name.
struct ManualTicks
{
    std::map<QByteArray, lightManualTick *> byName;

    lightTickFactory factory()
    {
        return [this](const char *name, int intervalMs) {
            auto tick = std::make_unique<lightManualTick>(intervalMs);
            byName[name] = tick.get();
            return tick;
        };
    }
    lightManualTick &operator[](const char *name) { return *byName.at(name); }
};

// A keyboard picture as plain cells; empty cells can be marked.
struct RecordingView : lightKeyView
{
    QColor keys[keyLightEngine::kRows][keyLightEngine::kColumns];
    bool empty[keyLightEngine::kRows][keyLightEngine::kColumns] = {};
    QVector<QColor> side = QVector<QColor>(4);
    int keyWrites = 0;

    bool hasKey(int row, int column) const override { return !empty[row][column]; }
    QColor keyColor(int row, int column) const override { return keys[row][column]; }
    void setKeyColor(int row, int column, const QColor &color) override
    {
        keys[row][column] = color;
        ++keyWrites;
    }
    int sideCellCount() const override { return side.size(); }
    void setSideColor(int index, const QColor &color) override { side[index] = color; }
    // Placeholder cells of the strip: false; cells past the list are shown.
    QVector<bool> sideValid;
    bool isSideCellValid(int index) const override { return sideValid.value(index, true); }
    bool lightOff = false;
    void setLightOff(bool off) override { lightOff = off; }
};

inline colorInfoData config(int ledType, int speed = 0, int brightness = 4, QColor fg = QColor(255, 0, 0),
    QColor bg = QColor(0, 0, 0), int modeType = 0)
{
    colorInfoData c;
    c.ledType = ledType;
    c.ledSpeed = speed;
    c.ledBrightness = brightness;
    c.ledModeR = fg.red();
    c.ledModeG = fg.green();
    c.ledModeB = fg.blue();
    c.ledBgR = bg.red();
    c.ledBgG = bg.green();
    c.ledBgB = bg.blue();
    c.ledModeType = modeType;
    return c;
}

// An engine on manual ticks with a four-level keyboard (maxima 4).
struct Rig
{
    ManualTicks ticks;
    RecordingView view;
    keyLightEngine engine { ticks.factory() };
    Rig()
    {
        engine.setLightView(&view);
        engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    }
    void keyTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            ticks["key"].step();
    }
    void sideTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            ticks["side"].step();
    }
};
// A key effect in full or single colour with that direction; cyan-blue
// foreground.
inline colorInfoData effect(int ledType, bool fullColor, int direction, QColor background = QColor(0, 0, 0))
{
    colorInfoData c = config(ledType, 0, 4, QColor(0, 200, 255), background, fullColor ? 1 : 0);
    c.ledDirection = direction;
    return c;
}

// A cell's own colour, as stored.
inline QColor ownColor(const lightCellInfo &cell)
{
    return QColor(cell.red, cell.green, cell.blue);
}
} // namespace keylighttest
