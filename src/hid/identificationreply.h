// A device's answer to the identification query.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A device's answer to the identification query 0x0D: a text of six comma
// fields (chip, a second code, device kind, vendor code, model, firmware
// version), followed by a second report with its firmware build date
// ("Jul  5 2022,10:20:30"). Plain parsing, no I/O.
struct identificationReply
{
    QStringList fields; // the text split at ","
    QString model; // the second-last comma field
    QString version; // the last comma field
    // The firmware information line's key: query number, "-", the fields
    // before the model without commas, ",", the model ("3-NUC01KBZV,BX427").
    QString keyText;

    // False when the text has fewer than six comma fields.
    static bool parse(const QByteArray &text, int queryNumber, identificationReply *reply);
    // version + "---" + build date
    QString valueText(const QString &buildDate) const;
};

// "Jul  5 2022,10:20:30" -> "2022/7/5 10:20:30". An unknown month name gives
// month 1. False when the text is no build date (no ",", no four-digit year
// at the end of the date part, no day).
bool buildDateFromText(const QByteArray &text, QString *buildDate);
