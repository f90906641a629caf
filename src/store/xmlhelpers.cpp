// Element lookup and attribute reading shared by the store's operations.
#include "xmlhelpers.h"

#include <climits>
#include <utility>

#include "storelog.h"

namespace xmlstore {

// Reads an int the way atoi does: leading whitespace (space and \t through \r) is skipped, then
// one optional sign and the digits up to the first non-digit; null or no digits gives 0, and
// values out of range clamp, so "  -99999999999x" gives INT_MIN.
int toInt(const char *text)
{
    if (!text)
        return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        // Digits stop counting once value passes INT_MAX + 1, so the long long can never overflow,
        // yet "-2147483648" still reaches exactly INT_MIN after negation.
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (*text - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// When copyWholeText reports that the text did not fit whole, info.cut is set; it is never cleared
// here, so one cut field marks the whole item.
void setKeyItemField(customKeyInfo &info, keyItemField field, const char *text)
{
    bool whole = true;
    switch (field) {
    case keyItemField::KeyCode:
        whole = copyWholeText(info.keyCode, text);
        break;
    case keyItemField::KeyChar:
        whole = copyWholeText(info.keyChar, text);
        break;
    case keyItemField::OperateType:
        whole = copyWholeText(info.operateType, text);
        break;
    case keyItemField::RepeatNum:
        whole = copyWholeText(info.repeatNum, text);
        break;
    case keyItemField::Mode:
        whole = copyWholeText(info.mode, text);
        break;
    case keyItemField::Value:
        whole = copyWholeText(info.Value, text);
        break;
    }
    if (!whole)
        info.cut = true;
}

void readKeyItem(const TiXmlElement *item, customKeyInfo &info)
{
    static const std::pair<const char *, keyItemField> fields[] = { { "keyCode", keyItemField::KeyCode },
        { "keyChar", keyItemField::KeyChar }, { "operateType", keyItemField::OperateType },
        { "repeatNum", keyItemField::RepeatNum }, { "mode", keyItemField::Mode }, { "Value", keyItemField::Value } };
    // Only attributes present on the element are copied; absent ones leave info's fields as the
    // caller had them.
    for (const auto &field : fields) {
        if (const char *text = item->Attribute(field.first))
            setKeyItemField(info, field.second, text);
    }
}

void appendEvents(const TiXmlElement *macro, QList<macroEventInfo> &events)
{
    if (!macro)
        return;
    // Every child element becomes one event, in document order, whatever its tag name.
    for (const TiXmlElement *item = macro->FirstChildElement(); item; item = item->NextSiblingElement()) {
        macroEventInfo event;
        copyAttribute(item, "mark", event.mark);
        copyAttribute(item, "delay", event.delay);
        copyAttribute(item, "type", event.type);
        copyAttribute(item, "keyCode", event.keyCode);
        copyAttribute(item, "codeName", event.codeName);
        copyAttribute(item, "operateExplain", event.operateExplain);
        events.append(event);
    }
}

// Writes all six attributes, even empty ones, under the same names appendEvents reads, so events
// read back unchanged.
TiXmlElement makeEventItem(const macroEventInfo &event)
{
    TiXmlElement item("item");
    item.SetAttribute("mark", fieldText(event.mark).c_str());
    item.SetAttribute("delay", fieldText(event.delay).c_str());
    item.SetAttribute("type", fieldText(event.type).c_str());
    item.SetAttribute("keyCode", fieldText(event.keyCode).c_str());
    item.SetAttribute("codeName", fieldText(event.codeName).c_str());
    item.SetAttribute("operateExplain", fieldText(event.operateExplain).c_str());
    return item;
}

void appendEventItems(TiXmlElement *macro, const QList<macroEventInfo> &events)
{
    // InsertEndChild adds a copy of each built element, so the temporary returned by makeEventItem
    // need not outlive the call.
    for (const macroEventInfo &event : events)
        macro->InsertEndChild(makeEventItem(event));
}

TiXmlElement *startNewDocument(TiXmlDocument &doc)
{
    // doc takes ownership of the declaration and root through LinkEndChild; the root is returned
    // for the caller to fill.
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", 1);
    doc.LinkEndChild(root);
    return root;
}

void logRefusal(const char *path, const char *operation, const QString &reason)
{
    // A null path is logged through orEmpty rather than dereferenced.
    storeLog(QStringLiteral("XML file %1 cannot be read (%2); %3 refused to change it")
                 .arg(QString::fromLocal8Bit(orEmpty(path)), reason, QString::fromLatin1(operation)));
}

} // namespace xmlstore
