// The key-function page that gives the selected key its own function back.
#pragma once

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DResetDefaultPage;
}

// OK removes the key's item and, when it was the last key playing its macro, the profile's copy of that macro.
// With no key selected (-1) OK does nothing. The page has nothing to load, and saves only on OK in both modes.
class DResetDefaultPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
    ~DResetDefaultPage() override;

    // Also shows the caption ("Default" or "Empty" when no key is selected).
    void setKeyInfo(int keyDec, const QString &keyCharacter) override;
    // Only kept: the OK/Cancel row stays visible while on-board layers are edited.
    void setOnboardMode(int mode) { m_onboardMode = mode; }
    void changAppTheme() override;
    void updataAllUI() override;

protected:
    void okClicked() override;

private:
    Ui::DResetDefaultPage *ui;
};
