// The key-function page that gives a key (or a mouse button) the function of a mouse button or the wheel.
#pragma once

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DMouseKeyPage;
}
class keyOptionGroup;

class DMouseKeyPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;
    // 1 while an on-board layer is edited: no OK/Cancel, a click saves.
    // The kind of the shown device: 1 (a mouse) offers the sniper key.
    void setDeviceType(int deviceKind);
    void saveCustomKeyInfo(int value);

protected:
    void okClicked() override;

private:
    void onOptionClicked();

    Ui::DMouseKeyPage *ui;
    keyOptionGroup *m_options;
};
