// The one reading of a macro event shared by the imports, the player and the device encoders.
#include "macroevent.h"

#include "plainnumber.h"

#include <cstring>

namespace {

// A number as the program writes it (plainNumber), within min to max.
bool readNumber(const char *text, int min, int max, int *value)
{
    // Only the bytes up to text's NUL are read; plainNumber then refuses any other form.
    return plainNumber::readIn(QByteArray(text), min, max, value);
}

// Whether the mouse message is a button's press (down) or its release (up).
bool isButtonMessage(int message, bool down)
{
    // Presses are 513, 516 and 519, and each release is one more: a "down" with 516 is a button
    // message, an "up" with 516 is not, an "up" with 517 is.
    for (const int press : { 513, 516, 519 }) {
        if (message == (down ? press : press + 1))
            return true;
    }
    return false;
}

// Always false, so a refusal is written as one return statement.
bool refuseEvent(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

int macroEventReading::deviceCode() const
{
    // kNoKey presses nothing, so the device gets 0 for it.
    if (!mouse)
        return code == macroEvents::kNoKey ? 0 : code;
    if (code == 513 || code == 514)
        return 1;
    if (code == 516 || code == 517)
        return 2;
    // read() takes only 513/514, 516/517 and 519/520 for a mouse, so what reaches here is the
    // third button, bit 4.
    return 4;
}

namespace macroEvents {

bool read(const macroEventInfo &event, macroEventReading *reading, QString *why)
{
    // Filled in a local and copied out only at the end, so a refused event leaves *reading
    // untouched.
    macroEventReading read;
    const bool key = std::strcmp(event.type, "key") == 0;
    read.mouse = std::strcmp(event.type, "mouse") == 0;
    if (!key && !read.mouse)
        return refuseEvent(why, QStringLiteral("an event of type \"%1\"").arg(QString::fromUtf8(event.type)));
    read.down = std::strcmp(event.operateExplain, "down") == 0;
    if (!read.down && std::strcmp(event.operateExplain, "up") != 0)
        return refuseEvent(why, QStringLiteral("an event \"%1\"").arg(QString::fromUtf8(event.operateExplain)));
    // The key range starts at kNoKey, -1, which plainNumber reads from "-1".
    const bool codeRead = key ? readNumber(event.keyCode, kNoKey, 255, &read.code)
                              : readNumber(event.keyCode, 0, 999, &read.code) && isButtonMessage(read.code, read.down);
    if (!codeRead)
        return refuseEvent(why,
            QStringLiteral("a %1 %2 code \"%3\"")
                .arg(QString::fromUtf8(event.type), QString::fromUtf8(event.operateExplain),
                    QString::fromUtf8(event.keyCode)));
    // An empty delay is skipped and delayMs stays 0.
    if (*event.delay && !readNumber(event.delay, 0, kMaxDelayMs, &read.delayMs))
        return refuseEvent(why, QStringLiteral("a delay \"%1\"").arg(QString::fromUtf8(event.delay)));
    // With a 64-byte field, a mark of 63 bytes fills it up to the NUL and may have been cut, so
    // only 62 bytes or fewer pass.
    if (std::strlen(event.mark) >= sizeof(event.mark) - 1)
        return refuseEvent(why, QStringLiteral("a mark of more than %1 bytes").arg(sizeof(event.mark) - 2));
    if (reading)
        *reading = read;
    return true;
}

QString checkMacro(const QList<macroEventInfo> &events)
{
    // The count is checked before any event is read.
    if (events.size() > kMaxEvents)
        return QStringLiteral("%1 events, more than %2").arg(events.size()).arg(kMaxEvents);
    for (int i = 0; i < events.size(); ++i) {
        QString why;
        // The first refused event stops the check; its number is counted from 1.
        if (!read(events.at(i), nullptr, &why))
            return QStringLiteral("event %1: %2").arg(i + 1).arg(why);
    }
    return QString();
}

bool readPlayMode(const char *text, int *mode)
{
    return readNumber(text, 1, 4, mode);
}

bool readRepeatCount(const char *text, int *count)
{
    return readNumber(text, 0, 255, count);
}

} // namespace macroEvents
