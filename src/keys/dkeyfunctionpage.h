// The frame every key-function page stands on: the key and the files it edits, the OK/Cancel row, and the
// read and the save of the key's item.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include "keys/keyassignment.h"

class MainHidInterFace;
class QFrame;
class QLabel;
class xmlInterface;
struct customKeyInfo;
struct macroEventInfo;

// The device page creates each page once, and before showing it hands it, in this order: setInterface,
// setKeyInfo, setXmlPath, the page's own extras, loadCustomKeyInfo, and for pages with an on-board mode
// setOnboardMode. The file is the truth: a page re-reads the key's item on every load and keeps no copy of it.
//
// A save replaces the key's item in one save of the file. The two success signals follow only a save the
// store reported done; a failed one is logged and announced with sigCustomKeyInfoSaveFailed(reason), the
// system's words for why the file could not be written (empty when nothing was written), and the file
// keeps the key's old item.
//
// GUI thread only; the store's calls complete before any signal is emitted.
class DKeyFunctionPage : public QWidget
{
    Q_OBJECT
public:
    // type: the operateType the page writes and loads.
    explicit DKeyFunctionPage(KeyOperateType type, QWidget *parent = nullptr);

    // The channel is kept for the pages that read the device's model; no page sends to the device.
    virtual void setInterface(MainHidInterFace *channel, xmlInterface *store);
    virtual void setKeyInfo(int keyDec, const QString &keyCharacter);
    // The macro file and the file holding the key items: the profile file, or an on-board layer file.
    virtual void setXmlPath(const QByteArray &macroPath, const QByteArray &profilePath);
    // Lets go of the key, the files and the channel it was handed: the page then lists nothing of any
    // device and its OK writes nothing until it is handed a key again (a switch of device or page).
    void forgetKey();
    // Shows the key's stored function; pages without one to show keep this.
    virtual void loadCustomKeyInfo() { }
    // 1 while an on-board layer is edited; the device page tells only the pages that have an on-board form.
    virtual void setOnboardMode(int mode) { applyOnboardMode(mode); }
    // Restyles the OK/Cancel row; pages add their own sheets.
    virtual void changAppTheme();
    virtual void updataAllUI() = 0;

    // The profile (`config` index) the page reads and writes; the device page writes it directly.
    int m_profileIndex = 1;

    int keyDec() const { return m_keyDec; }
    const QByteArray &profileXmlPath() const { return m_profileXmlPath; }

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigCustomKeyInfoSaveFailed(const QString &reason);
    // OK was clicked and nothing was saved, for the reason given (a sentence for the user, translated).
    void sigNothingSaved(const QString &why);
    void sigClickedCancel();

protected slots:
    // Connected by name by the page's form.
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    // What OK does on this page.
    virtual void okClicked() = 0;
    virtual void cancelClicked();

    // Sheets shared by several pages, filled from the current theme: labels and radio options; labels and text
    // edits.
    static QString optionsStyleSheet();
    static QString textEditStyleSheet();
    // The row's button sheet with the given corner radius.
    static QString buttonStyleSheet(int radius);
    // A combo box of named entries (profiles, macros).
    static QString comboStyleSheet();
    // The title of a page that only names the key, and the label showing the key's caption.
    static void styleKeyCaption(QLabel *title, QLabel *caption);

    // The page's form row of `frame`, `pushButton_OK` and `pushButton_Cancel`; set once after the form.
    void setOkCancelRow(QFrame *row);
    // 1 hides the OK/Cancel row: every choice saves at once. Pages with an on-board mode publish it.
    void applyOnboardMode(int mode);
    bool isOnboardMode() const { return m_onboardMode == 1; }

    // A key and the file holding it were handed (and not forgotten since); tells the user otherwise.
    bool hasKey();
    // Tells the user why OK saved nothing (sigNothingSaved). Only an OK the user clicked is answered: a
    // choice saved as it is made (on-board mode) or a save the page starts itself stays quiet.
    void explainNothingSaved(const QString &why);
    // Reads the key's item into info (preset to no assignment); true when it is an item of type.
    bool readKeyItem(customKeyInfo &info, KeyOperateType type) const;
    bool readKeyItem(customKeyInfo &info) const { return readKeyItem(info, m_pageType); }
    // Replaces the key's item and announces the outcome; true when it is saved. Without a key and a file
    // nothing is written and nothing announced.
    bool saveKeyItem(
        KeyOperateType type, const QByteArray &value, const QByteArray &repeatNum = "1", const QByteArray &mode = "1");
    bool saveKeyItem(const QByteArray &value) { return saveKeyItem(m_pageType, value); }
    // As saveKeyItem for a macro key, with a fresh copy of the macro's events in the profile, in one save.
    bool saveMacroKeyItem(const QByteArray &macroIndex, const QByteArray &repeatNum, const QByteArray &mode,
        const QList<macroEventInfo> &events, const QByteArray &macroName);

    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hidInterface = nullptr; // not owned
    xmlInterface *m_xmlInterface = nullptr; // not owned
    QByteArray m_macroXmlPath;
    QByteArray m_profileXmlPath;
    int m_onboardMode = 0;

private:
    // Tells the pages and the keyboard whether the key's item was saved; returns saved.
    bool announceSave(bool saved, KeyOperateType type, const QString &reason);

    const KeyOperateType m_pageType;
    QFrame *m_okCancelRow = nullptr;
    bool m_okClicked = false; // while the user's OK is handled
};
