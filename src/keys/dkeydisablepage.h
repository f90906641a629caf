// The key-function page that disables a key.
#pragma once

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DKeyDisablePage;
}

class DKeyDisablePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
    ~DKeyDisablePage() override;

    // Also shows the key's caption.
    void setKeyInfo(int keyDec, const QString &keyCharacter) override;
    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;

protected:
    void okClicked() override;

private:
    Ui::DKeyDisablePage *ui;
};
