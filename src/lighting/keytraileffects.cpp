// The key trail effects of the keyboard lighting engine: Snake, whose head
// runs along a serpentine over the keys, the key-reactive Reactive, Cross and
// Speed Respond, and Striation's stripes.
#include <algorithm>

#include "lighting/keylightengine.h"
#include "lighting/keytrail.h"
#include "lighting/lightcells.h"
#include "lighting/lightcolortable.h"

namespace {
constexpr int kSnake = 5;
constexpr int kCross = 11;
constexpr int kSpeedRespond = 12;
constexpr int kStriation = 15;
constexpr int kSnakeFullStep = 60;
constexpr int kSnakeSingleStep = 5;
constexpr int kSnakeHandOver = 234; // a single-colour head this faded hands over
constexpr int kReactiveFullStep = 14;
constexpr int kReactiveSingleStep = 2;
constexpr int kRespondFade = 25;
constexpr int kStripeFullStep = 40;
constexpr int kStripeSingleStep = 7;
constexpr int kStripeFullRate = 45;
constexpr int kStripeSingleRate = 7;
constexpr int kStripeCycle = 22;

// The snake's way over one key-count group's keys: the first path row left
// to right, the next back, and so on. Built at compile time, read-only.
struct snakePath
{
    std::array<uint8_t, keyLightEngine::kKeyCells> cells {}; // row * 22 + column
    int size = 0;
};

constexpr snakePath makeSnakePath(int firstRow, int lastColumn)
{
    snakePath path;
    for (int row = firstRow; row < keyLightEngine::kRows; ++row) {
        const bool leftToRight = (row - firstRow) % 2 == 0;
        for (int i = 0; i <= lastColumn; ++i) {
            const int column = leftToRight ? i : lastColumn - i;
            path.cells[static_cast<std::size_t>(path.size++)]
                = static_cast<uint8_t>(row * keyLightEngine::kColumns + column);
        }
    }
    return path;
}

constexpr snakePath kPath61 = makeSnakePath(1, 14); // also 63 and 65 keys
constexpr snakePath kPath68 = makeSnakePath(1, 15);
constexpr snakePath kPath81 = makeSnakePath(0, 15);
constexpr snakePath kPath83 = makeSnakePath(0, 17); // 83, 87, 88 and 91 keys
constexpr snakePath kPath97 = makeSnakePath(0, 18);
constexpr snakePath kPathFull = makeSnakePath(0, 21);

const snakePath &snakePathOf(int keyCount)
{
    using lightColorTable::keyCountGroup;
    switch (lightColorTable::groupOfKeyCount(keyCount)) {
    case keyCountGroup::Keys61:
    case keyCountGroup::Keys63:
        return kPath61;
    case keyCountGroup::Keys68:
        return kPath68;
    case keyCountGroup::Keys81:
        return kPath81;
    case keyCountGroup::Keys87:
        return kPath83;
    case keyCountGroup::Keys97:
        return kPath97;
    default:
        return kPathFull;
    }
}

void setColor(lightCellInfo &k, const QColor &c)
{
    k.red = c.red();
    k.green = c.green();
    k.blue = c.blue();
}

void resetKey(lightCellInfo &k, const QColor &c)
{
    setColor(k, c);
    k.level = 0;
    k.state = 0;
    k.counter = 0;
    k.extra = 0;
}

// A full-colour head starts dark and rises; a single-colour one starts lit
// and fades.
void lightHead(lightCellInfo &k, bool fullColor)
{
    if (fullColor) {
        setColor(k, trailHeadColor());
        k.level = 0;
        k.state = 1;
        k.counter = kTrailHeadCounter;
    } else {
        k.level = 255;
        k.state = 2;
    }
}
} // namespace

void keyLightEngine::showTrailKey(int row, int column)
{
    finishKey(row, column, trailColor(row, column), trailAlpha(m_keyRunInfo, cell(row, column)));
}

// ---- Snake ----

// The path's last position; a key count changed behind setKeyCount's back
// (Musical Rhythm sets it too) must not send the head past a shorter path.
int keyLightEngine::snakeLastPosition() const
{
    return std::min(m_snakePathLength, snakePathOf(m_keyCount).size - 1);
}

int keyLightEngine::snakeHeadCell() const
{
    const snakePath &path = snakePathOf(m_keyCount);
    const int last = snakeLastPosition();
    const int at = (m_keyRunInfo.direction & 1) ? last - m_snakePosition : m_snakePosition;
    return path.cells[static_cast<std::size_t>(std::clamp(at, 0, last))];
}

void keyLightEngine::initSnake()
{
    const bool full = m_keyRunInfo.isFullColor;
    m_snakePosition = 0;
    for (lightCellInfo &k : m_keyCells)
        resetKey(k, full ? m_keyRunInfo.background() : m_keyRunInfo.foreground());
    lightCellInfo &head = m_keyCells[static_cast<std::size_t>(snakeHeadCell())];
    lightHead(head, full);
    if (!full)
        head.counter = 1;
    showKeyCells(kSnake);
}

// Returns the cell that became the head.
int keyLightEngine::advanceSnakeHead(const lightCellInfo &from)
{
    m_snakePosition = m_snakePosition >= snakeLastPosition() ? 0 : m_snakePosition + 1;
    const int index = snakeHeadCell();
    lightCellInfo &head = m_keyCells[static_cast<std::size_t>(index)];
    if (m_keyRunInfo.isFullColor) {
        lightHead(head, true);
    } else {
        head.red = from.red;
        head.green = from.green;
        head.blue = from.blue;
        head.level = 255;
        head.state = 2;
        head.counter = 1;
    }
    return index;
}

// A head made in this tick waits for the next, wherever it lies, so the
// snake keeps one pace along rows run either way.
void keyLightEngine::stepSnake()
{
    const bool full = m_keyRunInfo.isFullColor;
    int freshHead = -1;
    for (int i = 0; i < kKeyCells; ++i) {
        lightCellInfo &k = m_keyCells[static_cast<std::size_t>(i)];
        if (i != freshHead) {
            if (full) {
                const int counter = k.counter;
                const trailLimit limit = moveTrailLevel(k, kSnakeFullStep);
                if (limit == trailLimit::Top && counter == kTrailHeadCounter)
                    freshHead = advanceSnakeHead(k);
                if (limit == trailLimit::Bottom && counter == 0)
                    setColor(k, m_keyRunInfo.background());
                if (limit != trailLimit::None)
                    continueTrail(k);
            } else {
                lightCells::rampCell(k, kSnakeSingleStep, 0); // still at either end
                if (k.counter == 1 && k.level <= kSnakeHandOver) {
                    k.counter = 0;
                    freshHead = advanceSnakeHead(k);
                }
            }
        }
        showTrailKey(i / kColumns, i % kColumns);
    }
}

// ---- Reactive and Cross ----

void keyLightEngine::initReactive(int effectId)
{
    for (lightCellInfo &k : m_keyCells)
        resetKey(k, m_keyRunInfo.background());
    showKeyCells(effectId);
}

// A pressed key runs its trail in full colour; in single colour it simply
// fades out. Cross also clears a key whose trail is over, so a crossing
// lit again from another press starts clean.
void keyLightEngine::stepReactive()
{
    const bool full = m_keyRunInfo.isFullColor;
    for (int i = 0; i < kKeyCells; ++i) {
        lightCellInfo &k = m_keyCells[static_cast<std::size_t>(i)];
        if (full) {
            const int counter = k.counter;
            if (stepTrail(k, kReactiveFullStep) != trailLimit::None && counter == 0 && m_keyLedType == kCross)
                setColor(k, m_keyRunInfo.background());
        } else if (k.state == 1 || k.state == 2) {
            const bool goesOn = k.state == 1 ? k.level < 256 - kReactiveSingleStep : k.level >= kReactiveSingleStep;
            if (goesOn)
                k.level += k.state == 1 ? kReactiveSingleStep : -kReactiveSingleStep;
            else
                resetKey(k, m_keyRunInfo.background());
        }
        showTrailKey(i / kColumns, i % kColumns);
    }
}

// ---- Speed Respond ----

void keyLightEngine::initSpeedRespond()
{
    for (lightCellInfo &k : m_keyCells)
        resetKey(k, m_keyRunInfo.isFullColor ? QColor(Qt::black) : m_keyRunInfo.foreground());
    m_respondRowCount = 0;
    showKeyCells(kSpeedRespond);
}

// Only the newest lit row fades; once it is out the next older one starts.
void keyLightEngine::stepSpeedRespond()
{
    const int n = m_respondRowCount;
    const int newest = n <= 0 ? -1 : (m_keyRunInfo.direction & 1) ? n - 1 : kRows - n;
    const bool backgroundBlack = m_keyRunInfo.isBackgroundBlack();
    bool finished = false;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            lightCellInfo &k = cell(r, c);
            const int before = k.level;
            if (r == newest) {
                k.level = std::max(0, k.level - kRespondFade);
                if (before < kRespondFade) {
                    k.state = 0;
                    finished = true;
                }
            }
            finishKey(r, c, trailColor(r, c),
                backgroundBlack ? std::min(before, lightCells::kLevelAlphaCap) : lightCells::kVisibleAlpha);
        }
    }
    if (finished && n > 0)
        m_respondRowCount = n - 1;
}

// ---- Striation ----

void keyLightEngine::initStriation()
{
    const bool full = m_keyRunInfo.isFullColor;
    for (int r = 0; r < kRows; ++r)
        m_stripePositions[static_cast<std::size_t>(r)] = static_cast<uint8_t>(21 + 10 * r);
    m_stripeAccumulator = 0;
    m_propagationThreshold = full ? 255 : 40;
    for (lightCellInfo &k : m_keyCells)
        resetKey(k, full ? QColor(Qt::black) : m_keyRunInfo.foreground());
    showKeyCells(kStriation);
}

void keyLightEngine::stepStriation()
{
    const bool full = m_keyRunInfo.isFullColor;
    for (int i = 0; i < kKeyCells; ++i) {
        lightCellInfo &k = m_keyCells[static_cast<std::size_t>(i)];
        if (full)
            stepTrail(k, kStripeFullStep);
        else
            lightCells::rampCell(k, kStripeSingleStep, 0);
        showTrailKey(i / kColumns, i % kColumns);
    }
    m_stripeAccumulator = static_cast<uint16_t>(m_stripeAccumulator + (full ? kStripeFullRate : kStripeSingleRate));
    if (m_stripeAccumulator < m_propagationThreshold)
        return;
    m_stripeAccumulator = 0;
    const bool rightToLeft = m_keyRunInfo.direction & 1;
    for (int r = 0; r < kRows; ++r) {
        uint8_t &position = m_stripePositions[static_cast<std::size_t>(r)];
        --position;
        if (position < kStripeCycle)
            lightHead(cell(r, rightToLeft ? position : kColumns - 1 - position), full);
        if (position == 0)
            position = kStripeCycle;
    }
}
