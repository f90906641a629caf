// The key-function page that gives a key a system shortcut (copy, paste, lock the computer and so on).
#pragma once

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DHotKeyPage;
}
class keyOptionGroup;

class DHotKeyPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;
    void saveCustomKeyInfo(int value);

protected:
    void okClicked() override;

private:
    Ui::DHotKeyPage *ui;
    keyOptionGroup *m_options;
};
