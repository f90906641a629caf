// The frame of the key-function pages that take a key typed into their line edit: remap and combination.
#pragma once

#include <QMap>
#include <QString>

#include "keys/dkeyfunctionpage.h"
#include "app/windowshookinterface.h"

class QLineEdit;

// While the page's line edit has the focus, every key press that is not a repeat is translated from the
// toolkit's key to a virtual-key code, and through m_qtDecToDecMap to a key code, which takeKey() gets.
// Releases and keys the tables do not know are only logged. The line edit still receives every event; the
// pages keep their text by its maximum length.
//
// The device page assigns m_keyNameMap and m_qtDecToDecMap before each load.
class DKeyCapturePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    using DKeyFunctionPage::DKeyFunctionPage;

    // The frame's, then the keyboard focus to the line edit.
    void setInterface(MainHidInterFace *channel, xmlInterface *store) override;
    // The OK/Cancel row, the label and the line edit.
    void changAppTheme() override;

    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_qtDecToDecMap;

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool isFocus);

protected:
    // Set once after the form; the page then watches the line edit.
    void setKeyEdit(QLineEdit *edit, const char *logName);
    virtual void takeKey(int keyDec) = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Empties the line edit and lifts the length limit a shown name set, so a longer text shows whole.
    void clearKeyEdit();
    // Shows text and limits the line edit to it, so a typed key cannot add to it.
    void showKeyText(const QString &text);

    QLineEdit *m_keyEdit = nullptr;
    bool m_isKeyEditFocus = false;
    // The keyboard hook stays with the page; the page makes no call on it.
    WindowsHookInterface m_hookInterface { nullptr };

private:
    QString m_logName;
};
