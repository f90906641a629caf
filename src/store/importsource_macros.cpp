// The check of a profile offered for import: its macro keys and bound macros, read as the player reads them.
#include "importsource.h"

#include "macroevent.h"
#include "profilerecords.h"
#include "xmlhelpers.h"

using namespace xmlstore;

namespace {

int childCount(const TiXmlElement *parent)
{
    int count = 0;
    for (const TiXmlElement *child = parent->FirstChildElement(); child; child = child->NextSiblingElement())
        ++count;
    return count;
}

// A key item the key-function engine plays as a macro: its play mode and repeat count, read from the fields
// the engine reads them from.
QString macroKeyFault(const TiXmlElement *item)
{
    if (toInt(item->Attribute("operateType")) != 1)
        return QString();
    customKeyInfo info;
    copyAttribute(item, "keyCode", info.keyCode);
    copyAttribute(item, "mode", info.mode);
    copyAttribute(item, "repeatNum", info.repeatNum);
    int number = 0;
    if (!macroEvents::readPlayMode(info.mode, &number))
        return QStringLiteral("key %1 plays a macro in mode \"%2\"")
            .arg(QString::fromUtf8(info.keyCode), QString::fromUtf8(info.mode));
    if (!macroEvents::readRepeatCount(info.repeatNum, &number))
        return QStringLiteral("key %1 repeats a macro \"%2\" times")
            .arg(QString::fromUtf8(info.keyCode), QString::fromUtf8(info.repeatNum));
    return QString();
}

// The profile's macro keys and every macro of its bindMacro elements (a copy carries them all).
QString profileMacroFault(const TiXmlElement *profile)
{
    if (!profile)
        return QString();
    for (const TiXmlElement *keys = profile->FirstChildElement("macro"); keys;
         keys = keys->NextSiblingElement("macro")) {
        for (const TiXmlElement *item = keys->FirstChildElement(); item; item = item->NextSiblingElement()) {
            const QString fault = macroKeyFault(item);
            if (!fault.isEmpty())
                return fault;
        }
    }
    for (const TiXmlElement *bound = profile->FirstChildElement("bindMacro"); bound;
         bound = bound->NextSiblingElement("bindMacro")) {
        for (const TiXmlElement *macro = bound->FirstChildElement(); macro; macro = macro->NextSiblingElement()) {
            const QString index = QString::fromUtf8(orEmpty(macro->Attribute("index")));
            // Counted first: the records of a huge macro are not built only to be refused.
            const int events = childCount(macro);
            if (events > macroEvents::kMaxEvents)
                return QStringLiteral("bound macro %1: %2 events, more than %3")
                    .arg(index)
                    .arg(events)
                    .arg(macroEvents::kMaxEvents);
            QList<macroEventInfo> read;
            appendEvents(macro, read);
            const QString fault = macroEvents::checkMacro(read);
            if (!fault.isEmpty())
                return QStringLiteral("bound macro %1: %2").arg(index, fault);
        }
    }
    return QString();
}

} // namespace

QString importSource::macroFault(const QByteArray &profileIndex) const
{
    return profileMacroFault(element(profileIndex));
}

QList<importSource::boundMacro> importSource::boundMacros(const QByteArray &profileIndex) const
{
    QList<boundMacro> macros;
    const TiXmlElement *profile = element(profileIndex);
    if (!profile)
        return macros;
    for (const TiXmlElement *bound = profile->FirstChildElement("bindMacro"); bound;
         bound = bound->NextSiblingElement("bindMacro")) {
        for (const TiXmlElement *macro = bound->FirstChildElement(); macro; macro = macro->NextSiblingElement()) {
            boundMacro read;
            read.index = QByteArray(orEmpty(macro->Attribute("index")));
            appendEvents(macro, read.events);
            macros.append(read);
        }
    }
    return macros;
}
