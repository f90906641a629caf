// The key item encoding: modifier table, number forms and the record's "no assignment" preset.
#include "keyassignment.h"

#include <climits>
#include <cstring>

#include <QString>

#include "store/fixedtext.h"
#include "store/plainnumber.h"
#include "store/profilerecords.h"

namespace keyAssignment {

// Rows are in bit order, so combinationText lists modifiers from L_CTRL to R_WIN. Example:
// modifier number 5 sets bits 0 and 2, which select L_CTRL and L_ALT, key codes 224 and 226.
const std::array<modifierKey, 8> modifierKeys = { { { 0, 224, "L_CTRL" }, { 1, 225, "L_SHIFT" }, { 2, 226, "L_ALT" },
    { 3, 227, "L_WIN" }, { 4, 228, "R_CTRL" }, { 5, 229, "R_SHIFT" }, { 6, 230, "R_ALT" }, { 7, 231, "R_WIN" } } };

int decimalNumber(const char *text)
{
    if (!text)
        return 0;
    // Only space, tab, line feed and carriage return are skipped. Any other leading character
    // stops the read before the digits, so "x5" gives 0.
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    // magnitude is a long long that stops growing once it passes INT_MAX, so it never exceeds
    // INT_MAX * 10 + 9. It cannot overflow however many digits follow, and the loop still walks
    // past them. Example: "99999999999" stops at 9999999999 and returns INT_MAX.
    long long magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (*text - '0');
    }
    // The negative bound is -INT_MIN, one more than INT_MAX. So "-2147483648" returns INT_MIN
    // exactly and "-2147483649" saturates to it.
    if (negative)
        return magnitude > -static_cast<long long>(INT_MIN) ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

numberPair splitNumberPair(const QByteArray &value)
{
    numberPair pair;
    const int comma = value.indexOf(',');
    // Without a comma, second stays 0 and hasSecond stays false. Example: "3,40" gives 3 and 40,
    // while "7" gives only 7. Each half is read leniently, so "3,4,5" gives second 4 because the
    // read stops at the second comma.
    pair.first = decimalNumber(comma < 0 ? value : value.left(comma));
    if (comma >= 0) {
        pair.second = decimalNumber(value.mid(comma + 1));
        pair.hasSecond = true;
    }
    return pair;
}

QByteArray joinNumberPair(int first, int second)
{
    // Example: (5, 4) becomes "5,4", which splitNumberPair reads back as 5 and 4 with hasSecond
    // set.
    return QByteArray::number(first) + ',' + QByteArray::number(second);
}

namespace {
// A field's text up to its NUL or its end: a record filled to the brim is not overrun.
template <std::size_t N> QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

bool plainNumber(const QByteArray &text, int *number)
{
    // This is the strict counterpart of decimalNumber. Callers here use only the returned bool to
    // decide whether a text counts as a number.
    return plainNumber::read(text, number);
}

bool fail(QString *why, const QString &text)
{
    // why is optional. Callers write return fail(...) so a check records its reason and returns
    // false in one step.
    if (why)
        *why = text;
    return false;
}

bool numberField(const char *name, const QByteArray &text, int *number, QString *why)
{
    if (plainNumber(text, number))
        return true;
    // Only the first 40 bytes of the offending text go into the message, so a long field cannot
    // flood a log line.
    return fail(why,
        QStringLiteral("%1 \"%2\" is not a number as the program writes it")
            .arg(QLatin1String(name), QString::fromUtf8(text.left(40))));
}

// The Value of a number type: in the form above and within [low, high].
bool valueInRange(const QByteArray &value, int low, int high, QString *why)
{
    int number = 0;
    if (!numberField("Value", value, &number, why))
        return false;
    // Both bounds are inclusive: with 0 to 255, 255 passes and 256 fails. isReadable passes
    // INT_MIN to INT_MAX, so there only the form is checked.
    if (number < low || number > high)
        return fail(why, QStringLiteral("Value %1 is outside %2 to %3").arg(number).arg(low).arg(high));
    return true;
}

// Two numbers joined by one comma, each in the form above and within [low, high].
bool pairInRange(const QByteArray &value, int low, int high, QString *why)
{
    const int comma = value.indexOf(',');
    // Exactly one comma is required. Both "12" and "1,2,3" fail here, before either half is read.
    if (comma < 0 || value.indexOf(',', comma + 1) >= 0)
        return fail(why,
            QStringLiteral("Value \"%1\" is not two numbers joined by a comma").arg(QString::fromUtf8(value.left(40))));
    // This short-circuits: the first half that fails sets why, and the second half is not checked.
    return valueInRange(value.left(comma), low, high, why) && valueInRange(value.mid(comma + 1), low, high, why);
}

// A program path is shown to the user before it may run: a control or format character (a line break, a
// direction mark) would make the shown text differ from what runs.
bool showsAsItIs(const QByteArray &value, QString *why)
{
    // The value is decoded from UTF-8 and checked one UTF-16 unit at a time. Example: a line feed
    // fails with "U+000a".
    const QString text = QString::fromUtf8(value);
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return fail(why,
                QStringLiteral("the program path holds the character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    return true;
}

// These are the only negative remap targets isImportable accepts besides key codes 0 to 255.
constexpr int kFnKey = -10;
constexpr int kFn1Key = -20;

// What a type's Value holds: a number, two numbers joined by a comma, or text (no reader takes a number
// from it).
enum class valueForm { Number, Pair, Text };

valueForm formOf(int type, int mode)
{
    switch (static_cast<KeyOperateType>(type)) {
    case KeyOperateType::NoAssignment:
    case KeyOperateType::KeyDisable:
    case KeyOperateType::KeyWithText:
    case KeyOperateType::KeyWithApp:
        return valueForm::Text;
    case KeyOperateType::KeyCombination:
        return valueForm::Pair;
    case KeyOperateType::KeyConfigFunction:
        return mode == static_cast<int>(KeyConfigFunction::ConnectMode) ? valueForm::Pair : valueForm::Number;
    default:
        break;
    }
    // Example: types 7 and 22 read as Number, while types 10, 12 and 28 read as Text, so their
    // Value goes unchecked.
    const bool known
        = (type >= 0 && type <= 9) || type == 19 || (type >= 20 && type <= 27) || (type >= 30 && type <= 34);
    return known ? valueForm::Number : valueForm::Text;
}
} // namespace

bool isReadable(const customKeyInfo &info, QString *why)
{
    // The cut mark is checked before any field, so a cut record fails with this message whatever
    // its numbers are.
    if (info.cut)
        return fail(why, QStringLiteral("an attribute is longer than its field"));
    int keyCode = 0, type = 0, repeat = 0, mode = 0;
    // The fields are checked in this order, and the first that fails names itself in why.
    if (!numberField("keyCode", fieldText(info.keyCode), &keyCode, why)
        || !numberField("operateType", fieldText(info.operateType), &type, why)
        || !numberField("repeatNum", fieldText(info.repeatNum), &repeat, why)
        || !numberField("mode", fieldText(info.mode), &mode, why))
        return false;
    const QByteArray value = fieldText(info.Value);
    switch (formOf(type, mode)) {
    case valueForm::Number:
        // Across the full int range only the form is checked; isImportable narrows the range per
        // type.
        return valueInRange(value, INT_MIN, INT_MAX, why);
    case valueForm::Pair:
        return pairInRange(value, INT_MIN, INT_MAX, why);
    case valueForm::Text:
        break;
    }
    return true;
}

bool isImportable(const customKeyInfo &info, QString *why)
{
    // Readability is checked first, which also makes operateType below return the stored type
    // rather than Unknow.
    if (!isReadable(info, why))
        return false;
    const QByteArray value = fieldText(info.Value);
    switch (operateType(info)) {
    case KeyOperateType::RemapKey: {
        int code = 0;
        // -10 and -20 pass here, before the 0 to 255 check would reject them.
        if (plainNumber(value, &code) && (code == kFnKey || code == kFn1Key))
            return true;
        return valueInRange(value, 0, 255, why);
    }
    case KeyOperateType::Macro:
        return valueInRange(value, 1, INT_MAX, why);
    case KeyOperateType::KeyCombination:
        return pairInRange(value, 0, 255, why);
    case KeyOperateType::Multimedia:
        return valueInRange(value, 0, 15, why);
    case KeyOperateType::MouseKey:
        return valueInRange(value, 0, 7, why);
    case KeyOperateType::KeyWithApp:
        return showsAsItIs(value, why);
    case KeyOperateType::HotKey:
        return valueInRange(value, 0, 11, why);
    case KeyOperateType::KeyConfigFunction:
        // The mode decides the range. Mode 3 takes 0 to 65535, mode 8 falls to the default and
        // takes 0 to 255, and mode 15 fails.
        switch (static_cast<KeyConfigFunction>(modeNumber(info))) {
        case KeyConfigFunction::ConnectMode:
            return pairInRange(value, 0, 255, why);
        case KeyConfigFunction::PressingTime:
            return valueInRange(value, 0, 65535, why);
        case KeyConfigFunction::Lcd:
            return valueInRange(value, 0, 1, why);
        default:
            if (modeNumber(info) < 0 || modeNumber(info) > static_cast<int>(KeyConfigFunction::LogoAllLight))
                return fail(why, QStringLiteral("mode %1 is no function of the keyboard").arg(modeNumber(info)));
            return valueInRange(value, 0, 255, why);
        }
    default:
        break;
    }
    const int type = static_cast<int>(operateType(info));
    if ((type >= 20 && type <= 27) || (type >= 30 && type <= 34))
        return valueInRange(value, 0, 255, why);
    // No assignment, disable, a text, and types nobody carries out: no reader takes a number from the Value.
    return true;
}

KeyOperateType operateType(const customKeyInfo &info)
{
    // Example: an operateType of "08" fails the strict form and reads Unknow, although
    // decimalNumber alone would give 8.
    if (!isReadable(info))
        return KeyOperateType::Unknow;
    return static_cast<KeyOperateType>(decimalNumber(info.operateType));
}

int modeNumber(const customKeyInfo &info)
{
    // Unlike operateType, these read leniently with no readability check, so a mode of "08" gives
    // 8.
    return decimalNumber(info.mode);
}

int repeatNumber(const customKeyInfo &info)
{
    return decimalNumber(info.repeatNum);
}

int valueNumber(const customKeyInfo &info)
{
    return decimalNumber(info.Value);
}

void presetNoAssignment(customKeyInfo &info)
{
    // After the preset the item is readable with type -1, whose Value form is Text. If the store
    // leaves it untouched, hasAssignment gives false and keyCaption gives an empty text.
    for (char *field : { info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode })
        std::strcpy(field, "-1");
    copyFixedText(info.Value, "-1");
    info.cut = false;
}

bool hasAssignment(const customKeyInfo &info)
{
    // Example: keyCode "30" with operateType "abc" is unreadable and reads Unknow, not
    // NoAssignment, so it still counts as an assignment.
    return decimalNumber(info.keyCode) != -1 && operateType(info) != KeyOperateType::NoAssignment;
}

namespace {
// Units of the whole character that ends at position end (1, or 2 for a surrogate pair).
int characterBefore(const QString &text, int end)
{
    // A lone surrogate counts as one unit. A cut therefore never splits a valid pair but removes
    // stray halves one at a time.
    return end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate() ? 2 : 1;
}
} // namespace

QString fitKeyText(const QString &text, int *cursor)
{
    int units = text.size();
    // Example: 2000 three-byte characters are 6000 bytes, 881 over maxValueBytes. Removing 294
    // characters leaves 5118 bytes.
    int bytes = text.toUtf8().size();
    // The lambda captures by reference, so it reads the counters as cut lowers them and never
    // re-encodes the text.
    const auto tooLong = [&] { return units > maxKeyTextLength || bytes > maxValueBytes; };
    if (!tooLong())
        return text;
    QString fitted = text;
    // Measured first and removed once: a huge paste costs one pass, not one removal per character.
    const auto cut = [&](int end) {
        // Walks back from end one whole character at a time until both limits hold or position 0
        // is reached, subtracting each character's units and bytes.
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
    // cursor is clamped to the text first. Example: 5003 units with cursor 4010 after a paste
    // loses the 3 units before 4010, and cursor becomes 4007.
    const int end = qBound(0, *cursor, fitted.size());
    *cursor = cut(end);
    // This runs only when the characters before cursor were not enough. Example: cursor 2 with 10
    // units too many: the first cut reaches 0, this one drops 8 units from the end, and cursor
    // stays 0.
    if (tooLong())
        cut(fitted.size());
    return fitted;
}

} // namespace keyAssignment
