// The key-function page that remaps a key to another key.
#pragma once

#include "keys/dkeycapturepage.h"

namespace Ui {
class DChangeKeyPage;
}

// The target is typed into the line edit or picked on the soft keyboard (setTargetKey). A load only shows
// the stored target: OK saves nothing until a target is picked. In on-board mode a pick saves at once.
class DChangeKeyPage : public DKeyCapturePage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);
    ~DChangeKeyPage() override;

    void loadCustomKeyInfo() override;
    void updataAllUI() override;
    // Takes a picked key; the current target again, or a key without a name, changes nothing.
    void setTargetKey(int keyDec);

    int m_targetKeyDec = -1;
    QString m_targetKeyText;

public slots:
    void onSetTextToLineEdit();

protected:
    void okClicked() override;
    void takeKey(int keyDec) override { setTargetKey(keyDec); }

private:
    Ui::DChangeKeyPage *ui;
};
