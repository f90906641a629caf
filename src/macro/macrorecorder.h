// The capture of one macro recording: marks, delays, pairing and limits.
#pragma once

#include "store/macrorecords.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// A recording turns captured presses and releases into `macroEventInfo`
// pairs. A release takes the mark of its own key's or button's press and
// is dropped when that press was not recorded (held before the start, or
// refused). A press is refused while 20 presses are counted (those stored
// in the macro included) or while its release would not fit in 40 rows, so
// stop() can always close every press still held. Delays come from a
// monotonic clock in ms that tests replace. GUI thread only.
class macroRecorder
{
public:
    using Clock = std::function<qint64()>;
    enum class DelayRule { Recorded, None, Fixed };
    enum Result { Recorded, Dropped, Refused };

    static constexpr int kMaxDowns = 20;
    static constexpr int kMaxRows = 40;
    static constexpr int kMaxDelay = 65535;

    explicit macroRecorder(Clock clock = Clock());

    // A new recording after the macro's storedRows events, storedDowns of
    // them presses.
    void start(int storedRows, int storedDowns);
    // Closes every press still held with a release of delay 0 and hands
    // back the events in capture order; the recorder is empty afterwards.
    QList<macroEventInfo> stop();

    void setDelayRule(DelayRule rule, int fixedDelay = 0);

    // A captured key by its device code; -1 (a key the tables lack) is dropped.
    Result keyPress(int dec, const QString &caption);
    Result keyRelease(int dec);
    // A mouse button message number (513/514 left, 516/517 right, 519/520
    // middle); other numbers are dropped.
    Result mouseButton(int message);

    const QList<macroEventInfo> &events() const { return m_events; }
    int downCount() const { return m_downs; }

private:
    Result press(const char *type, int code, const QString &caption, int heldKey);
    Result release(const char *type, int code, const QString &caption, int heldKey);
    int nextDelay();
    void append(
        const QString &mark, int delay, const char *type, int code, const QString &caption, const char *operate);

    Clock m_clock;
    DelayRule m_rule = DelayRule::Recorded;
    int m_fixedDelay = 0;
    qint64 m_lastEvent = -1;
    int m_rows = 0;
    int m_downs = 0;
    QList<macroEventInfo> m_events;
    // Held presses by key: keys by device code, mouse buttons by their
    // press message number negated, so the two never collide.
    QMap<int, QString> m_heldMarks;
};

// A new event mark: the first 16 hex digits of a random UUID.
QString macroEventMark();
// The delay of the "Default delay" field: 0 when empty or not a number,
// at most 65535.
int macroFixedDelay(const QString &text);
// The stored caption of a mouse button message ("Left Click Down" ...), or
// an empty text for any other number.
QString macroMouseCaption(int message);
