// Reads a device's answer to the identification query.
#include "identificationreply.h"

namespace {
int monthNumber(const QString &name)
{
    // The comparison keeps letter case, so "jul" does not match and gives month 1.
    static const char *const months[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    for (int i = 0; i < 12; ++i) {
        if (name == QLatin1String(months[i]))
            return i + 1;
    }
    return 1;
}

bool allDigits(const QString &text)
{
    // An empty text counts as not all digits, so a date too short to hold a day or year is
    // refused.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}
} // namespace

bool identificationReply::parse(const QByteArray &text, int queryNumber, identificationReply *reply)
{
    const QString plain = QString::fromUtf8(text);
    const QStringList fields = plain.split(QLatin1Char(','));
    // With six fields there are at least five commas, so both lastIndexOf calls below always find
    // one.
    if (fields.size() < 6)
        return false;
    // Example: "A,B,C,D,BX427,V1.0.0" with query 3 gives "3-A,B,C,D,BX427,V1.0.0": model "BX427",
    // version "V1.0.0", keyText "3-ABCD,BX427". With more than six fields, every field before the
    // last two joins the key.
    const QString prefixed = QString::number(queryNumber) + QLatin1Char('-') + plain;
    const int last = prefixed.lastIndexOf(QLatin1Char(','));
    const int secondLast = prefixed.lastIndexOf(QLatin1Char(','), last - 1);
    reply->fields = fields;
    reply->model = prefixed.mid(secondLast + 1, last - secondLast - 1);
    reply->version = prefixed.mid(last + 1);
    reply->keyText = prefixed.left(secondLast).remove(QLatin1Char(',')) + QLatin1Char(',') + reply->model;
    return true;
}

QString identificationReply::valueText(const QString &buildDate) const
{
    return version + QLatin1String("---") + buildDate;
}

bool buildDateFromText(const QByteArray &text, QString *buildDate)
{
    const QString plain = QString::fromUtf8(text);
    const int comma = plain.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    const QString datePart = plain.left(comma);
    const QString time = plain.mid(comma + 1);
    const QString year = datePart.right(4);
    // The day is the two characters after the month and its space, so "Jul  5 2022" gives " 5",
    // then "5", and "Jul 15 2022" gives "15".
    const QString day = datePart.mid(4, 2).remove(QLatin1Char(' '));
    if (datePart.size() < 10 || !allDigits(year) || !allDigits(day))
        return false;
    // The time after the comma is taken as it stands, unchecked.
    const int month = monthNumber(plain.left(3));
    *buildDate = QStringLiteral("%1/%2/%3 %4").arg(year).arg(month).arg(day, time);
    return true;
}
