// The key-function page that binds a key to a macro of the macro file, with its play type and repeat count.
#pragma once

#include <QMap>

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DMacroCmdPage;
}
class keyOptionGroup;

// Binding also copies the macro's events into the profile's `bindMacro` (named "Macro" and the index): the
// macro player and the on-board download play that copy, not the macro file. A copy is made when the profile
// has none in use; one that keys of the profile already play is left as it is, and this page never removes a
// copy (the default page drops one with its last key).
class DMacroCmdPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
    ~DMacroCmdPage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;
    // 1 while an on-board layer is edited: no OK/Cancel, every change saves.
    void setOnboardMode(int mode) { applyOnboardMode(mode); }

    // Refills the combo box and the name map from the macro file.
    void loadMacroList();
    // Writes the key's item, with a copy of the macro in the same save when the profile needs one; false when
    // nothing was saved (no macro, or a write that failed).
    bool saveCustomKeyInfo(int repeatNum, int playType, int macroIndex);
    // The name a copy of the macro has in the profile.
    static QByteArray boundMacroName(int macroIndex);

    // The macro OK binds: the key's stored one, or the one the user picked; 0 for none (OK then binds the
    // entry shown).
    int m_macroIndex = 0;
    QMap<int, QString> m_macroNameMap;

protected:
    void okClicked() override;

private:
    void onPlayTypeClicked(int playType);
    void onRepeatEdited(const QString &text);
    void onMacroChosen(int entry);
    void showRepeatField(bool shown);
    void setTooltips();
    int repeatCount() const;

    Ui::DMacroCmdPage *ui;
    keyOptionGroup *m_playTypes;
};
