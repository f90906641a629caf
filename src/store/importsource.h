// A file offered for import, read and parsed once: its checks and its copy work on that one reading.
#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QString>

#include "macrorecords.h"
#include "profilerecords.h"
#include "xmlinterface.h"

class TiXmlDocument;
class TiXmlElement;

// A file offered for import (a profile, an on-board configuration), read
// from disk once and parsed once. What an import asks of it (its profiles,
// the names of its root and elements, its key items) and what it copies into
// the user's files come from this one reading, so a file changed on disk
// after it was checked, or while the user is asked about it, cannot bring in
// anything that was not checked and shown. A value: copies share the parsed
// document, which nobody changes. GUI thread.
class importSource
{
public:
    enum class Fault {
        None,
        Unreadable, // cannot be opened or read, or too large
        NotUtf8, // another encoding, or bytes that are no UTF-8
        NotXml, // does not parse, or holds no element
        // a character reference to no Unicode character (a surrogate, beyond
        // U+10FFFF): the store could never save it
        InvalidCharacter,
    };

    // A bound macro of a profile, as the player and the encoders read it.
    struct boundMacro
    {
        QByteArray index;
        QList<macroEventInfo> events;
    };

    // Reads path (readImportBytes) and parses it; why says what is wrong in a
    // log line's words.
    Fault load(const QString &path, QString *why = nullptr);
    // As load, for bytes already read.
    Fault loadBytes(const QByteArray &bytes, QString *why = nullptr);

    // The parsed root; null until a load succeeded.
    const TiXmlElement *root() const;
    // The first top-level element whose index is key, or null.
    const TiXmlElement *element(const QByteArray &key) const;
    QByteArray rootName() const;
    QByteArray elementName(const QByteArray &key) const;
    // The (index, name) list as xmlInterface::getProfileList gives it.
    indexNameList profileList() const;
    // The key items of the profile, in all of its `macro` elements, in file
    // order: each read into a copy of preset exactly as the key index reads an
    // item for the key engine and the encoders (cut fields marked).
    QList<customKeyInfo> keyItems(const QByteArray &profileIndex, const customKeyInfo &preset) const;
    int keyItemCount(const QByteArray &profileIndex) const;
    // Why the profile's macros would not play as stored (a macro key's play
    // mode or repeat count, or a bound macro's events, as store/macroevent.h
    // reads them), or an empty text when they would.
    QString macroFault(const QByteArray &profileIndex) const;
    // Every bound macro of the profile (in all of its bindMacro elements), for
    // the checks of what a device takes. Call after macroFault found none:
    // each macro then holds at most macroEvents::kMaxEvents events.
    QList<boundMacro> boundMacros(const QByteArray &profileIndex) const;

private:
    std::shared_ptr<const TiXmlDocument> m_doc;
};

// The one place an import reads its file: the whole file, or false with why.
bool readImportBytes(const QString &path, QByteArray *bytes, QString *why);
