// The trail of the key effects that light a key as a head and let it fade
// through the trail colours: the colour such a key shows, how its level and
// counter move on each tick, and the alpha it is shown with. Shared by the
// trail effects (Snake, Reactive, Cross, Striation) and the drop effects.
#pragma once

#include <QColor>

#include "lighting/lightcolortable.h"

struct lightCellInfo;
struct lightRunInfo;

// A fresh head: its counter, and the trail colour it starts with.
constexpr int kTrailHeadCounter = 9;
QColor trailHeadColor();

// Whether the keys of effect ledType fade through the trail colours in full
// colour (Snake, Reactive, Aurora, Cross, Striation, Fireworks).
bool isTrailEffect(int ledType);

// The colour a key shows before alpha and brightness. In full colour a key
// of a trail effect blends by its level with the next even trail colour at
// or above its counter, and with the background when it is a head (9) or
// its trail is over (0); everything else (single colour, other effects)
// blends with the background. A counter outside 0..9 blends with the
// background.
QColor trailColor(int ledType, const lightRunInfo &run, const lightCellInfo &cell);

// What one tick of the trail did to a key's level.
enum class trailLimit { None, Top, Bottom };

// Moves a rising key up by step and a falling one down; a still key stays.
// Says whether the key reached its top (255) or bottom (0) this tick.
trailLimit moveTrailLevel(lightCellInfo &cell, int step);

// A key that reached a limit goes on along its trail: an over trail (counter
// 0) stops; counter 1 falls out to the background; any other counter steps
// down, takes the odd trail colours as its own and turns round. The side
// light's cells run the same trail on their own, shorter gradient.
void continueTrail(lightCellInfo &cell, lightColorSpan gradient = lightColorTable::fadeColorList);

// One full-colour trail tick of a key: the two above together.
trailLimit stepTrail(lightCellInfo &cell, int step, lightColorSpan gradient = lightColorTable::fadeColorList);

// The alpha a trail key is shown with: 180 on a coloured background; on a
// black one its level (at most 200), in full colour only once its trail is
// over (a head and its trail stay visible at 180).
int trailAlpha(const lightRunInfo &run, const lightCellInfo &cell);
