// The key item encoding: modifier table, number forms and the record's "no assignment" preset.
#include "keyassignment.h"

#include <climits>
#include <cstring>

#include "store/fixedtext.h"
#include "store/profilerecords.h"

namespace keyAssignment {

const std::array<modifierKey, 8> modifierKeys = { { { 0, 224, "L_CTRL" }, { 1, 225, "L_SHIFT" }, { 2, 226, "L_ALT" },
    { 3, 227, "L_WIN" }, { 4, 228, "R_CTRL" }, { 5, 229, "R_SHIFT" }, { 6, 230, "R_ALT" }, { 7, 231, "R_WIN" } } };

int decimalNumber(const char *text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    long long magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (*text - '0');
    }
    if (negative)
        return magnitude > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

numberPair splitNumberPair(const QByteArray &value)
{
    numberPair pair;
    const int comma = value.indexOf(',');
    pair.first = decimalNumber(comma < 0 ? value : value.left(comma));
    if (comma >= 0) {
        pair.second = decimalNumber(value.mid(comma + 1));
        pair.hasSecond = true;
    }
    return pair;
}

QByteArray joinNumberPair(int first, int second)
{
    return QByteArray::number(first) + ',' + QByteArray::number(second);
}

KeyOperateType operateType(const customKeyInfo &info)
{
    return static_cast<KeyOperateType>(decimalNumber(info.operateType));
}

int modeNumber(const customKeyInfo &info)
{
    return decimalNumber(info.mode);
}

int valueNumber(const customKeyInfo &info)
{
    return decimalNumber(info.Value);
}

void presetNoAssignment(customKeyInfo &info)
{
    for (char *field : { info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode })
        std::strcpy(field, "-1");
    copyFixedText(info.Value, "-1");
}

bool hasAssignment(const customKeyInfo &info)
{
    return decimalNumber(info.keyCode) != -1 && decimalNumber(info.operateType) != -1;
}

namespace {
// Units of the whole character that ends at position end (1, or 2 for a surrogate pair).
int characterBefore(const QString &text, int end)
{
    return end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate() ? 2 : 1;
}
} // namespace

QString fitKeyText(const QString &text, int *cursor)
{
    int units = text.size();
    int bytes = text.toUtf8().size();
    const auto tooLong = [&] { return units > maxKeyTextLength || bytes > maxValueBytes; };
    if (!tooLong())
        return text;
    QString fitted = text;
    // Measured first and removed once: a huge paste costs one pass, not one removal per character.
    const auto cut = [&](int end) {
        int start = end;
        while (tooLong() && start > 0) {
            const int step = characterBefore(fitted, start);
            start -= step;
            units -= step;
            bytes -= fitted.midRef(start, step).toUtf8().size();
        }
        fitted.remove(start, end - start);
        return start;
    };
    const int end = qBound(0, *cursor, fitted.size());
    *cursor = cut(end);
    if (tooLong())
        cut(fitted.size());
    return fitted;
}

} // namespace keyAssignment
