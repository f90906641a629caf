// The key-function page that makes a key switch to another profile of the same profile file.
#pragma once

#include <QMap>

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DChangProfilePage;
}

class DChangProfilePage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
    ~DChangProfilePage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;

    // Profile index to name, as the last load found them.
    QMap<int, QString> m_profileNameMap;

protected:
    void okClicked() override;

private:
    Ui::DChangProfilePage *ui;
};
