// The key-function page that gives a key a media, application or screen-brightness function.
#pragma once

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DMultimediaPage;
}
class keyOptionGroup;

class DMultimediaPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;
    // 1 while an on-board layer is edited: no OK/Cancel, a click saves.
    void saveCustomKeyInfo(int value);

    // The shown keyboard's kind from its key layout's header, written by the device page; kind 3 has the search
    // and screen-brightness functions. Takes effect at the next load.
    int m_hidDeviceType = 1;

protected:
    void okClicked() override;

private:
    void onOptionClicked();

    Ui::DMultimediaPage *ui;
    keyOptionGroup *m_options;
};
