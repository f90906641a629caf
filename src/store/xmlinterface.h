// The store: the one way the program reads and writes its XML files.
#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

#include "devicelistrecords.h"
#include "keyitemreader.h"
#include "macrorecords.h"
#include "profilerecords.h"

class TiXmlElement;
class importSource;

// (index text, name text) of each top-level element, sorted by the number of
// the index; each text at most 63 bytes.
using indexNameList = QVector<QPair<QByteArray, QByteArray>>;

// The one way the program reads and writes its XML files: profiles, the
// macro file, on-board layers and lists, export and import files, the
// default custom-light files and the device lists.
//
// Contract shared by every operation:
// - The file path comes first, as local 8-bit bytes; keys and values are
//   byte strings compared exactly. Numbers are decimal text.
// - A top-level element (profile, macro, on-board configuration), a bound
//   macro and a custom-light scheme are found by their `index` attribute only;
//   a name that looks like an index never matches. Macro events are found by
//   their `mark`; an empty mark or key matches nothing.
// - A missing file has no root: readers give their "nothing found" result and
//   writers write nothing. A file that does not parse, or is not valid UTF-8,
//   is treated the same way and is never written back; the refusal is logged
//   (storelog.h). Only createXmlFile creates a file.
// - Writers return true only when their change is now saved. They return
//   false, and leave the file exactly as it was, when the file, the profile or
//   the element they work on is missing, and when the save fails. A document
//   the store could not read back (a value that is not UTF-8) is not saved.
//   A save goes through a temporary file renamed over the target, so the old
//   file stays whole whatever happens (a full disk too); why a save failed
//   reaches every saveFailureWatch (safefile.h) of the calling thread.
// - Readers leave output records untouched where the file has nothing for
//   them; texts longer than a record's field are cut to fit, between two
//   UTF-8 characters, NUL-terminated.
//
// Threads: writers run on the GUI thread. Readers may run on any thread (the
// key thread reads key items and the macro players bound macros while the
// GUI thread saves the profile): they see the file before or after a save,
// never half of it. What keys and macro players read (getCustomKeyInfo,
// getSettingFeatures, getBindMacroEvents) comes from a compact index of the
// file that each save of the store replaces whole, so a key press costs a
// lookup, not a parse, also right after a save; a file another program
// changed is indexed again on the application's thread, never on the
// device reader's (it goes on with the index it has). Other readers use the parsed
// file, kept while it is read and dropped when idle. The object itself holds
// no state.
class xmlInterface : public QObject, public KeyItemReader
{
    Q_OBJECT
public:
    explicit xmlInterface(QObject *parent = nullptr);

    // --- Any file ---------------------------------------------------------

    // Replaces whatever is at path with the declaration and an empty
    // `Parameters` root whose profileIndex is 1.
    bool createXmlFile(const char *path);
    // True when a file is at path and the store can read it: false for a
    // missing file and for one that readers treat as empty.
    bool isReadable(const char *path);
    // The root's profileIndex; 1 when the file or the attribute is missing.
    int getProfileIndex(const char *path);
    bool setProfileIndex(const char *path, int value);
    // The first top-level element whose index is key, or null. The element is
    // part of a read-only snapshot of the file that stays alive while the
    // pointer is held.
    std::shared_ptr<const TiXmlElement> findElement(const char *path, const char *key);
    // Replaces list with the (index, name) pairs of all top-level elements:
    // first of equal index texts wins, sorted by the index's number.
    void getProfileList(const char *path, indexNameList &list);
    void getMacroList(const char *path, indexNameList &list);
    bool deleteElement(const char *path, const char *key);
    bool renameElement(const char *path, const char *key, const char *newName);
    // Appends a copy of the source's element to the target's root, with the
    // index newIndex when renumber is set. The source is never written.
    bool exportElement(const char *sourcePath, const char *targetPath, const char *key, bool renumber, int newIndex);
    // As exportElement, with the index one above the target's highest (0 for
    // a target without elements).
    bool importElement(const char *targetPath, const char *sourcePath, const char *key);
    bool copyElementWithIndex(const char *targetPath, int newIndex, const char *sourcePath, const char *key);
    bool copyElement(const char *targetPath, const char *sourcePath, const char *key);

    // --- Profiles ---------------------------------------------------------

    // Appends a `config` with its eleven default children; deviceKind 1 (a
    // mouse) adds linkStatus to light1 and light2. The index is not checked
    // for uniqueness: the caller picks a free one.
    bool createProfile(const char *path, const char *index, const char *name, const char *proFileAppName,
        const char *proFileAppIco, int deviceKind);
    // Gives the profile of that index its default children again in one save,
    // in its place, keeping index and name and dropping the application link;
    // false (file untouched) when there is no such profile.
    bool resetProfile(const char *path, const char *index, int deviceKind);
    void getProfileInfo(const char *path, const char *key, proFileInfo &info);
    bool setProfileInfo(
        const char *path, const char *key, const char *name, const char *proFileAppName, const char *proFileAppIco);

    // --- Key items and bound macros of a profile ----------------------------

    // Appends an item even when the key has one: callers delete first.
    bool addCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode, const char *keyChar,
        const char *operateType, const char *repeatNum, const char *mode, const char *Value);
    // Removes the first item of that keyCode (when there is one) and appends
    // the new item, in one save: the key keeps its old function unless the
    // new one is saved. How the key pages save.
    bool replaceCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode, const char *keyChar,
        const char *operateType, const char *repeatNum, const char *mode, const char *Value);
    // As replaceCustomKeyInfo for a key that plays the macro Value, with a
    // fresh copy of the macro's events appended to `bindMacro` in place of an
    // old copy, in the same save: what deleteBindMacro, addBindMacro and
    // replaceCustomKeyInfo wrote one after another, written once.
    bool replaceCustomKeyInfoBindingMacro(const char *path, const char *profileIndex, const char *keyCode,
        const char *keyChar, const char *operateType, const char *repeatNum, const char *mode, const char *Value,
        const QList<macroEventInfo> &events, const char *macroName);
    // Removes the first item of that keyCode.
    bool deleteCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode);
    // Removes the first item of that keyCode and, in the same save, the
    // bound macro of index macroIndex (when the profile has it); false, file
    // untouched, when the key has no item.
    bool deleteCustomKeyInfoAndBindMacro(
        const char *path, const char *profileIndex, const char *keyCode, const char *macroIndex);
    // Builds the file's key index now, so that the first key answered on the
    // key thread does not wait for a parse. GUI thread.
    void prepareKeyItems(const char *path) override;
    std::shared_ptr<const keyItemIndex> keyItemIndexOf(const char *path, bool mayReadFile, bool *pending) override;
    // Fills info from the first item of that keyCode; untouched when none.
    // Called by the key-function engine on every key press, on the key
    // thread: a lookup in the file's key index, which a save replaces whole.
    void getCustomKeyInfo(
        const char *path, const char *profileIndex, const char *keyCode, customKeyInfo &info) override;
    // Appends the keyCode of every item, in file order, duplicates included.
    void getCustomKeyList(const char *path, const char *profileIndex, QList<QByteArray> &keyCodes);
    bool hasCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode);
    // Items with operateType "1" whose Value is macroIndex; 0 without a
    // `macro` element; -1 when the file or the profile is missing.
    int getMacroBindCount(const char *path, const char *profileIndex, const char *macroIndex);
    // Appends a copy of a macro to `bindMacro`; callers delete an old copy
    // first.
    bool addBindMacro(const char *path, const char *profileIndex, const QList<macroEventInfo> &events,
        const char *macroIndex, const char *macroName);
    bool deleteBindMacro(const char *path, const char *profileIndex, const char *macroIndex);
    // Whether the profile holds a copy of that macro (an empty one counts).
    bool hasBindMacro(const char *path, const char *profileIndex, const char *macroIndex);
    // Puts a new copy of a macro in the place of the profile's old one (or
    // appends it), in one save: a failed save keeps the old copy.
    bool replaceBindMacro(const char *path, const char *profileIndex, const QList<macroEventInfo> &events,
        const char *macroIndex, const char *macroName);
    // Appends the events of the bound macro, in file order. Called on the
    // macro player threads.
    void getBindMacroEvents(
        const char *path, const char *profileIndex, const char *macroIndex, QList<macroEventInfo> &events) override;

    // --- Lighting, DPI and function settings of a profile --------------------

    // zone 0, 1 or 2 names light0, light1 or light2 (any other names nothing);
    // effect is an item's ledType, compared by number.
    bool addLightInfo(const char *path, const char *profileIndex, const colorInfoData &info);
    bool getLightInfo(const char *path, const char *profileIndex, int zone, int effect, colorInfoData &info);
    // Rewrites all fourteen attributes in place, ledKeyboardOrSide included.
    bool setLightInfo(const char *path, const char *profileIndex, int zone, int effect, const colorInfoData &info);
    bool hasLightInfo(const char *path, const char *profileIndex, int zone, int effect);
    bool setLightInfoOpenOrClose(const char *path, const char *profileIndex, int zone, int effect, int value);
    int getLightInfoOpenOrClose(const char *path, const char *profileIndex, int zone, int effect);
    int getLightUsingIndex(const char *path, const char *profileIndex, int zone); // 1 when absent
    bool setLightUsingIndex(const char *path, const char *profileIndex, int zone, int value);
    int getLightLinkStatus(const char *path, const char *profileIndex, int zone); // 0 when absent
    bool setLightLinkStatus(const char *path, const char *profileIndex, int zone, int value);
    int getLightOpenOrClose(const char *path, const char *profileIndex); // light0; 0 when absent
    bool setLightOpenOrClose(const char *path, const char *profileIndex, int value);
    int getSynchronizeStatus(const char *path, const char *profileIndex); // light0; 0 when absent
    bool setSynchronizeStatus(const char *path, const char *profileIndex, int value);

    bool addDpiConfig(const char *path, const char *profileIndex, const dpiConfigInfo &info);
    void getDpiConfigList(const char *path, const char *profileIndex, QList<dpiConfigInfo> &list);
    // Rewrites the first level whose index is levelIndex, its index included.
    bool setDpiConfig(const char *path, const char *profileIndex, int levelIndex, const dpiConfigInfo &info);
    int getDpiUsingIndex(const char *path, const char *profileIndex); // 1 when absent
    bool setDpiUsingIndex(const char *path, const char *profileIndex, int value);
    bool setMouseDpiUsingIndex(const char *path, const char *profileIndex, int value);

    // feature1 to feature4 of `Setting` as text; a field stays as it was
    // when its attribute is absent.
    void getSettingFeatures(const char *path, const char *profileIndex, char (&feature1)[8], char (&feature2)[8],
        char (&feature3)[8], char (&feature4)[8]) override;
    // Replaces `Setting` by a new one appended last in `function`.
    bool setSettingFeatures(const char *path, const char *profileIndex, const char *feature1, const char *feature2,
        const char *feature3, const char *feature4);
    // "feature" + (n + 1) for n 0 to 3 of the first `function` child having
    // it; 0 when absent.
    int getSettingFeature(const char *path, const char *profileIndex, int n);
    bool setSettingFeature(const char *path, const char *profileIndex, int n, int value);
    // Each int stays as it was when its attribute is absent.
    void getSleepTime(const char *path, const char *profileIndex, int &lightSleepTime, int &keyboardSleepTime);
    // Replaces `SleepTime` by a new one appended last in `function`.
    bool setSleepTime(const char *path, const char *profileIndex, int lightSleepTime, int keyboardSleepTime);

    // --- Custom colours and custom-light schemes of a profile -----------------

    bool addCustomColor(const char *path, const char *profileIndex, const customColorInfo &info);
    void getCustomColorList(const char *path, const char *profileIndex, QList<customColorInfo> &list);
    // Removes the first swatch whose index is swatchIndex.
    bool deleteCustomColor(const char *path, const char *profileIndex, const char *swatchIndex);
    bool addCustomLight(const char *path, const char *profileIndex, const char *index, const char *name,
        const char *isUsing, int usingFlagIndex);
    void getCustomLightList(const char *path, const char *profileIndex, QList<customLightInfo> &list);
    bool addCustomLightKey(
        const char *path, const char *profileIndex, const char *schemeIndex, const customLightKeyInfo &info);
    // Appends the schemes, each followed by its keys, in one save: the file
    // reads as after addCustomLight and addCustomLightKey per scheme and key.
    struct customLightScheme
    {
        customLightInfo info;
        QList<customLightKeyInfo> keys;
    };
    bool addCustomLightSchemes(const char *path, const char *profileIndex, const QList<customLightScheme> &schemes);
    void getCustomLightKeys(
        const char *path, const char *profileIndex, const char *schemeIndex, QList<customLightKeyInfo> &list);
    // The keys of the first scheme whose usingFlagIndex text is usingFlag.
    void getCustomLightKeysByUsingFlag(
        const char *path, const char *profileIndex, const char *usingFlag, QList<customLightKeyInfo> &list);
    bool setCustomLightName(const char *path, const char *profileIndex, const char *schemeIndex, const char *name);
    bool setCustomLightUsing(
        const char *path, const char *profileIndex, const char *schemeIndex, const char *isUsing, int usingFlagIndex);
    // The index of the first scheme whose usingFlagIndex is 0 or 1; -1 when
    // none.
    int getUsingCustomLightIndex(const char *path, const char *profileIndex);
    // Removes the scheme's keys; the scheme and its attributes stay.
    bool clearCustomLightKeys(const char *path, const char *profileIndex, const char *schemeIndex);
    // The scheme's keys become keys, in one save: a failure leaves the old ones.
    bool replaceCustomLightKeys(
        const char *path, const char *profileIndex, const char *schemeIndex, const QList<customLightKeyInfo> &keys);
    // The keys of a top-level scheme of a default custom-light file.
    void getDefaultCustomLightKeys(const char *path, const char *schemeIndex, QList<customLightKeyInfo> &list);
    // Name of the built-in default custom-light file for a keyboard model
    // ("customLightDefaultConfig_84.xml" and so on), by its key count.
    static QString defaultCustomLightFileName(int keyCount, const QString &hidName);

    // --- Macro file ---------------------------------------------------------

    // Appends an empty `macro`; the index is not checked for uniqueness.
    bool addMacro(const char *path, const char *index, const char *name);
    bool addMacroEvents(const char *path, const QList<macroEventInfo> &events, const char *macroIndex);
    // Appends a macro already holding its events, in one save.
    bool addMacroWithEvents(const char *path, const char *index, const char *name, const QList<macroEventInfo> &events);
    // The macro of that index holds exactly these events afterwards, in one
    // save; the element keeps its place, its index and its name. A failure
    // leaves every old event.
    bool replaceMacroEvents(const char *path, const char *macroIndex, const QList<macroEventInfo> &events);
    // Replaces whatever is at path with a new file holding one macro with
    // these events, in one save: a failed write leaves the old file whole.
    bool createMacroFile(const char *path, const char *index, const char *name, const QList<macroEventInfo> &events);
    void getMacroEvents(const char *path, const char *macroIndex, QList<macroEventInfo> &events);
    // index and name of the macro; untouched when none.
    void getMacroInfo(const char *path, const char *macroIndex, macroInfo &info);
    // Removes every event carrying the mark: the down and up of one press.
    bool deleteMacroEvent(const char *path, const char *macroIndex, const char *mark);
    // Rewrites delay, type, keyCode and codeName of the first (which != 1) or
    // second (which == 1) event carrying the mark.
    bool modifyMacroEvent(
        const char *path, const char *macroIndex, const char *mark, int which, const macroEventInfo &event);
    // Inserts a new event before (after == 0) or after the first event
    // carrying the mark.
    bool insertMacroEvent(
        const char *path, const char *macroIndex, const char *mark, int after, const macroEventInfo &event);
    // Moves the first (second != 1) or second event carrying the mark one
    // place up (direction == 1) or down; an event already at that end stays
    // and false is returned.
    bool moveMacroEvent(const char *path, const char *macroIndex, const char *mark, int direction, int second);

    // --- Device lists (read only) -------------------------------------------

    // Append one record per child element of the root, in file order.
    void readHidList(const char *path, QList<hidListInfo> &list);
    void readHidListSupport(const char *path, QList<supportHidInfo> &list);

    // --- Files offered for import --------------------------------------------

    // The element name of the root; empty when the file is missing or unusable.
    QByteArray getRootName(const char *path);
    // The element name of the top-level element whose index is key; empty when none.
    QByteArray getElementName(const char *path, const char *key);
    // Appends a copy of the element key of a file read for import (the one
    // reading its checks looked at) to the target's root, with the index
    // newIndex, or one above the target's highest when newIndex is negative.
    // The key items at the positions leaveOut names (in the order of
    // importSource::keyItems) stay out of the copy.
    bool importFrom(const char *targetPath, const importSource &source, const QByteArray &key, int newIndex,
        const QList<int> &leaveOut = {});

    // --- Forms of the callers that carry a text the store does not need ------

    bool deleteElement(const char *path, const char *key, const char * /*name*/) { return deleteElement(path, key); }
    bool renameElement(const char *path, const char *key, const char * /*oldName*/, const char *newName)
    {
        return renameElement(path, key, newName);
    }
    bool exportElement(const char *sourcePath, const char *targetPath, const char *key, const char * /*name*/,
        bool renumber, int newIndex)
    {
        return exportElement(sourcePath, targetPath, key, renumber, newIndex);
    }
    bool importElement(const char *targetPath, const char *sourcePath, const char *key, const char * /*name*/)
    {
        return importElement(targetPath, sourcePath, key);
    }
    bool setProfileInfo(const char *path, const char *key, const char * /*oldName*/, const char *name,
        const char *proFileAppName, const char *proFileAppIco)
    {
        return setProfileInfo(path, key, name, proFileAppName, proFileAppIco);
    }
    bool deleteCustomKeyInfo(const char *path, const char *profileIndex, const char *keyCode, const char * /*keyChar*/)
    {
        return deleteCustomKeyInfo(path, profileIndex, keyCode);
    }
    int getMacroBindCount(
        const char *path, const char *profileIndex, const char * /*operateType*/, const char *macroIndex)
    {
        return getMacroBindCount(path, profileIndex, macroIndex);
    }
    bool deleteBindMacro(const char *path, const char *profileIndex, const char *macroIndex, const char * /*macroName*/)
    {
        return deleteBindMacro(path, profileIndex, macroIndex);
    }
    void getBindMacroEvents(const char *path, const char *profileIndex, const char *macroIndex,
        const char * /*macroName*/, QList<macroEventInfo> &events)
    {
        getBindMacroEvents(path, profileIndex, macroIndex, events);
    }
    bool addMacroEvents(
        const char *path, const QList<macroEventInfo> &events, const char *macroIndex, const char * /*macroName*/)
    {
        return addMacroEvents(path, events, macroIndex);
    }
    void getMacroEvents(
        const char *path, const char *macroIndex, const char * /*macroName*/, QList<macroEventInfo> &events)
    {
        getMacroEvents(path, macroIndex, events);
    }
    bool deleteMacroEvent(const char *path, const char *macroIndex, const char * /*macroName*/, const char *mark)
    {
        return deleteMacroEvent(path, macroIndex, mark);
    }
    bool modifyMacroEvent(const char *path, const char *macroIndex, const char * /*macroName*/, const char *mark,
        int which, const macroEventInfo &event)
    {
        return modifyMacroEvent(path, macroIndex, mark, which, event);
    }
};
