// The capture of one macro recording.
#include "macrorecorder.h"

#include "macro/macrolog.h"
#include "store/fixedtext.h"
#include "store/recordtext.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QUuid>

#include <algorithm>
#include <cstring>

namespace {

// The message numbers of the three buttons: press, release, stored captions.
struct mouseButtonCodes
{
    int down;
    int up;
    const char *downCaption;
    const char *upCaption;
};
// Each button's up message is its down message plus one; stop() relies on this to build a missing
// mouse release from a press.
constexpr mouseButtonCodes kMouseButtons[] = {
    { 513, 514, "Left Click Down", "Left Click Up" },
    { 516, 517, "Right Click Down", "Right Click Up" },
    { 519, 520, "Center Click Down", "Center Click Up" },
};

const mouseButtonCodes *buttonOf(int message)
{
    for (const auto &button : kMouseButtons) {
        if (button.down == message || button.up == message)
            return &button;
    }
    return nullptr;
}

// The shared_ptr keeps the timer alive in every copy of the lambda. The clock returns milliseconds
// since this call.
macroRecorder::Clock monotonicClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

} // namespace

macroRecorder::macroRecorder(Clock clock)
    : m_clock(clock ? std::move(clock) : monotonicClock())
{
}

// The stored counts are the rows and presses already in the macro, so the limits in press() cover
// the whole macro. m_lastEvent of -1 gives the first event a measured gap of 0.
void macroRecorder::start(int storedRows, int storedDowns)
{
    m_rows = storedRows;
    m_downs = storedDowns;
    m_lastEvent = -1;
    m_events.clear();
    m_heldMarks.clear();
}

// Closes every press still held with a release of delay 0. A mouse release uses the press code
// plus one and its caption; a key release reuses the code and caption. It loops over a copy
// because append grows m_events. The recorder is reset afterwards.
QList<macroEventInfo> macroRecorder::stop()
{
    const QList<macroEventInfo> recorded = m_events;
    for (const macroEventInfo &event : recorded) {
        if (std::strcmp(event.operateExplain, "down") != 0
            || !m_heldMarks.values().contains(QString::fromLatin1(event.mark)))
            continue;
        const int code = std::atoi(event.keyCode);
        const bool mouse = std::strcmp(event.type, "mouse") == 0;
        const QString caption = mouse ? macroMouseCaption(code + 1) : QString::fromUtf8(event.codeName);
        append(QString::fromLatin1(event.mark), 0, event.type, mouse ? code + 1 : code, caption, "up");
    }
    const QList<macroEventInfo> result = m_events;
    start(0, 0);
    return result;
}

void macroRecorder::setDelayRule(DelayRule rule, int fixedDelay)
{
    m_rule = rule;
    m_fixedDelay = std::clamp(fixedDelay, 0, kMaxDelay);
}

macroRecorder::Result macroRecorder::keyPress(int dec, const QString &caption)
{
    if (dec < 0) {
        qCDebug(lcMacro) << "macro recording: a key without a device code is not recorded";
        return Dropped;
    }
    return press("key", dec, caption, dec);
}

macroRecorder::Result macroRecorder::keyRelease(int dec)
{
    return release("key", dec, QString(), dec);
}

macroRecorder::Result macroRecorder::mouseButton(int message)
{
    const mouseButtonCodes *button = buttonOf(message);
    if (!button)
        return Dropped;
    // The held key of a mouse button is minus its down message (-513 for the left button, press
    // and release alike), so it cannot clash with key codes, which are never negative here.
    if (message == button->down)
        return press("mouse", message, QString::fromLatin1(button->downCaption), -button->down);
    return release("mouse", message, QString::fromLatin1(button->upCaption), -button->down);
}

macroRecorder::Result macroRecorder::press(const char *type, int code, const QString &caption, int heldKey)
{
    if (m_heldMarks.contains(heldKey))
        return Dropped; // a second press without a release is a repeat
    // The press, its release and the releases of every held press must fit.
    if (m_downs >= kMaxDowns || m_rows + m_heldMarks.size() + 2 > kMaxRows)
        return Refused;
    const QString mark = macroEventMark();
    append(mark, nextDelay(), type, code, caption, "down");
    m_heldMarks.insert(heldKey, mark);
    ++m_downs;
    return Recorded;
}

macroRecorder::Result macroRecorder::release(const char *type, int code, const QString &caption, int heldKey)
{
    // take removes the held entry. An empty mark means a release with no recorded press, which is
    // dropped.
    const QString mark = m_heldMarks.take(heldKey);
    if (mark.isEmpty())
        return Dropped;
    QString text = caption;
    // Key releases arrive without a caption, so the release copies codeName from the press that
    // carries the same mark.
    if (text.isEmpty()) {
        for (const macroEventInfo &event : qAsConst(m_events)) {
            if (QString::fromLatin1(event.mark) == mark)
                text = QString::fromUtf8(event.codeName);
        }
    }
    append(mark, nextDelay(), type, code, text, "up");
    return Recorded;
}

int macroRecorder::nextDelay()
{
    const qint64 now = m_clock();
    // The clock is read even when the rule ignores it, so a later switch to Recorded measures from
    // the last event.
    const qint64 since = m_lastEvent < 0 ? 0 : now - m_lastEvent;
    m_lastEvent = now;
    switch (m_rule) {
    case DelayRule::None:
        return 0;
    case DelayRule::Fixed:
        return m_fixedDelay;
    case DelayRule::Recorded:
        break;
    }
    // Only Recorded keeps the measured gap, clamped to 0..kMaxDelay.
    return int(std::clamp<qint64>(since, 0, kMaxDelay));
}

void macroRecorder::append(
    const QString &mark, int delay, const char *type, int code, const QString &caption, const char *operate)
{
    macroEventInfo event;
    copyFixedText(event.mark, mark.toLatin1().constData());
    copyFixedText(event.delay, QByteArray::number(delay).constData());
    copyFixedText(event.type, type);
    copyFixedText(event.keyCode, QByteArray::number(code).constData());
    setRecordText(event.codeName, caption);
    copyFixedText(event.operateExplain, operate);
    m_events.append(event);
    // m_rows counts every appended event, presses and releases alike, for the limit in press().
    ++m_rows;
}

QString macroEventMark()
{
    // The first 16 of the 32 hex digits of a random UUID.
    return QUuid::createUuid().toString(QUuid::Id128).left(16);
}

int macroFixedDelay(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Text that does not parse, after trimming, gives 0; a number is clamped to 0..kMaxDelay.
    return ok ? std::clamp(value, 0, macroRecorder::kMaxDelay) : 0;
}

QString macroMouseCaption(int message)
{
    const mouseButtonCodes *button = buttonOf(message);
    if (!button)
        return QString();
    return QString::fromLatin1(message == button->down ? button->downCaption : button->upCaption);
}
