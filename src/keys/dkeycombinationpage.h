// The key-function page that makes a key send a combination of modifiers and a key.
#pragma once

#include <QStringList>

#include "keys/dkeycapturepage.h"

namespace Ui {
class DKeyCombinationPage;
}

// A combination is entered key by key: one or two modifiers, then one other key, which closes the entry; the
// next key starts a new one. A key before any modifier and a third modifier are refused. A load only shows
// the stored combination: OK saves nothing until one is entered. In on-board mode the closing key saves.
class DKeyCombinationPage : public DKeyCapturePage
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);
    ~DKeyCombinationPage() override;

    void loadCustomKeyInfo() override;
    void updataAllUI() override;
    // Takes one entered key: typed, clicked on the soft keyboard or hooked.
    void setCombinationKey(int keyDec);
    void clearKeyEdit() { DKeyCapturePage::clearKeyEdit(); }

    int m_SpeciaKeyDec = 0; // modifier bits
    int m_NormalKeyDec = 0; // the other key; 0 = none yet
    QStringList m_captionList;
    int m_captionCount = 0;
    bool m_isEntering = false;

signals:
    void sigSoftKeyboardClickedKeyReset();
    void sigResetSoftKeyStatusToDefault(int charDec);

protected:
    void okClicked() override;
    void cancelClicked() override;
    void takeKey(int keyDec) override { setCombinationKey(keyDec); }

private:
    void startEntry();
    void appendName(const QString &name);
    void takeNormalKey(int keyDec);

    Ui::DKeyCombinationPage *ui;
};
