// The macro file: macros as top-level `macro` elements and their events,
// found by their exact mark. The same operations serve the on-board
// configuration list, which has the macro file's layout.
#include "xmlinterface.h"

#include "xmlhelpers.h"

using namespace xmlstore;

namespace {
// The n-th (0 first) event of the macro carrying the mark.
TiXmlElement *markedEvent(TiXmlElement *macro, const char *mark, int n)
{
    // markedEvent starts at the child that findChildBy finds by mark and walks the later siblings,
    // counting only those whose mark matches, so n counts marked events, not positions. For
    // example, with marks a, b, a and n = 1, the first a makes n 0, b is skipped, and the second a
    // is returned.
    for (TiXmlElement *item = findChildBy(macro, "mark", mark); item; item = item->NextSiblingElement()) {
        if (attributeEquals(item, "mark", mark) && n-- == 0)
            return item;
    }
    // Null when fewer than n + 1 events carry the mark.
    return nullptr;
}

TiXmlElement *previousElement(TiXmlNode *node)
{
    // PreviousSibling returns any node, so comments and text are skipped here; a move then swaps
    // an event with the neighbouring element, not with a comment.
    for (TiXmlNode *prev = node->PreviousSibling(); prev; prev = prev->PreviousSibling()) {
        if (prev->ToElement())
            return prev->ToElement();
    }
    return nullptr;
}

// A `macro` element, index and name in that order, holding the events.
TiXmlElement *newMacroElement(const char *index, const char *name, const QList<macroEventInfo> &events)
{
    // The element is built on the heap because callers hand it to LinkEndChild, which makes the
    // parent its owner.
    auto *macro = new TiXmlElement("macro");
    macro->SetAttribute("index", orEmpty(index));
    macro->SetAttribute("name", orEmpty(name));
    appendEventItems(macro, events);
    return macro;
}

// Edits one macro of the file; false when the file or the macro is missing.
template <typename Change>
bool editMacro(const char *path, const char *macroIndex, const char *operation, Change change)
{
    // The && keeps change from running on a null macro, so a missing index yields false without
    // touching the file's elements.
    return editFile(path, operation, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByIndex(root, macroIndex);
        return macro && change(macro);
    });
}
} // namespace

bool xmlInterface::addMacro(const char *path, const char *index, const char *name)
{
    return editFile(path, "addMacro", [&](TiXmlElement *root) {
        // Nothing checks whether the index is already in use, so two macros can share it and
        // findByIndex then picks one of them.
        root->LinkEndChild(newMacroElement(index, name, {}));
        return true;
    });
}

bool xmlInterface::addMacroEvents(const char *path, const QList<macroEventInfo> &events, const char *macroIndex)
{
    return editMacro(path, macroIndex, "addMacroEvents", [&](TiXmlElement *macro) {
        // New events go after the ones already present.
        appendEventItems(macro, events);
        return true;
    });
}

bool xmlInterface::addMacroWithEvents(
    const char *path, const char *index, const char *name, const QList<macroEventInfo> &events)
{
    return editFile(path, "addMacroWithEvents", [&](TiXmlElement *root) {
        root->LinkEndChild(newMacroElement(index, name, events));
        return true;
    });
}

bool xmlInterface::replaceMacroEvents(const char *path, const char *macroIndex, const QList<macroEventInfo> &events)
{
    return editMacro(path, macroIndex, "replaceMacroEvents", [&](TiXmlElement *macro) {
        // Clear deletes every child but keeps the macro's own attributes, so index and name
        // survive the replacement.
        macro->Clear();
        appendEventItems(macro, events);
        return true;
    });
}

bool xmlInterface::createMacroFile(
    const char *path, const char *index, const char *name, const QList<macroEventInfo> &events)
{
    TiXmlDocument doc;
    // No existing file at path is read; the new document holds only this one macro.
    startNewDocument(doc)->LinkEndChild(newMacroElement(index, name, events));
    return xmlFileWriter::save(path, doc);
}

void xmlInterface::getMacroEvents(const char *path, const char *macroIndex, QList<macroEventInfo> &events)
{
    // Events are appended, so a caller that wants only this macro's events passes an empty list.
    readFile(path, [&](const TiXmlElement *root) { appendEvents(findByIndex(root, macroIndex), events); });
}

void xmlInterface::getMacroInfo(const char *path, const char *macroIndex, macroInfo &info)
{
    readFile(path, [&](const TiXmlElement *root) {
        const TiXmlElement *macro = findByIndex(root, macroIndex);
        // A missing macro leaves info as it was.
        if (!macro)
            return;
        info.index = toInt(macro->Attribute("index"));
        copyAttribute(macro, "name", info.name);
    });
}

bool xmlInterface::deleteMacroEvent(const char *path, const char *macroIndex, const char *mark)
{
    return editMacro(path, macroIndex, "deleteMacroEvent", [&](TiXmlElement *macro) {
        bool removed = false;
        // The search restarts from the start on each turn because RemoveChild deletes item. Every
        // event with the mark goes, and true means at least one did.
        while (TiXmlElement *item = findChildBy(macro, "mark", mark))
            removed = macro->RemoveChild(item) || removed;
        return removed;
    });
}

bool xmlInterface::modifyMacroEvent(
    const char *path, const char *macroIndex, const char *mark, int which, const macroEventInfo &event)
{
    return editMacro(path, macroIndex, "modifyMacroEvent", [&](TiXmlElement *macro) {
        // A which of 1 picks the second event with the mark. Any other value, such as 0, 2 or -1,
        // picks the first.
        TiXmlElement *item = markedEvent(macro, mark, which == 1 ? 1 : 0);
        if (!item)
            return false;
        // Only these four attributes are overwritten; the mark and any other attributes stay on
        // the item.
        item->SetAttribute("delay", fieldText(event.delay).c_str());
        item->SetAttribute("type", fieldText(event.type).c_str());
        item->SetAttribute("keyCode", fieldText(event.keyCode).c_str());
        item->SetAttribute("codeName", fieldText(event.codeName).c_str());
        return true;
    });
}

bool xmlInterface::insertMacroEvent(
    const char *path, const char *macroIndex, const char *mark, int after, const macroEventInfo &event)
{
    return editMacro(path, macroIndex, "insertMacroEvent", [&](TiXmlElement *macro) {
        TiXmlElement *item = markedEvent(macro, mark, 0);
        if (!item)
            return false;
        // The insert calls add a copy of inserted, so a local value is enough here.
        const TiXmlElement inserted = makeEventItem(event);
        // An after of 0 puts the new event before the first marked event; any other value puts it
        // after.
        if (after == 0)
            return macro->InsertBeforeChild(item, inserted) != nullptr;
        return macro->InsertAfterChild(item, inserted) != nullptr;
    });
}

// A direction of 1 moves the event up one element, and any other value moves it down. A copy goes
// to the far side of the neighbour, then the original is removed. For A B C, moving C up gives A C
// B C, then A C B.
bool xmlInterface::moveMacroEvent(const char *path, const char *macroIndex, const char *mark, int direction, int second)
{
    return editMacro(path, macroIndex, "moveMacroEvent", [&](TiXmlElement *macro) {
        TiXmlElement *item = markedEvent(macro, mark, second == 1 ? 1 : 0);
        if (!item)
            return false;
        if (direction == 1) {
            TiXmlElement *previous = previousElement(item);
            // The first element cannot move up, and the last cannot move down; either returns
            // false before anything changes.
            if (!previous || !macro->InsertBeforeChild(previous, *item))
                return false;
        } else {
            TiXmlElement *next = item->NextSiblingElement();
            if (!next || !macro->InsertAfterChild(next, *item))
                return false;
        }
        return macro->RemoveChild(item);
    });
}
