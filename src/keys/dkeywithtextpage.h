// The key-function page that makes a key type a text.
#pragma once

#include "keys/dkeyfunctionpage.h"

namespace Ui {
class DKeyWithTextPage;
}

class DKeyWithTextPage : public DKeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);
    ~DKeyWithTextPage() override;

    void loadCustomKeyInfo() override;
    void changAppTheme() override;
    void updataAllUI() override;

    // The edit's plain text, within the limits of a key's text.
    QString m_keyText;

protected:
    void okClicked() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_textEdit_keyText_textChanged();

private:
    Ui::DKeyWithTextPage *ui;
};
