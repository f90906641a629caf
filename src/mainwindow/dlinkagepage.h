// The LINKAGE page.
#pragma once

#include <QWidget>

namespace Ui {
class DLinkagePage;
}

// The LINKAGE page: one caption, nothing else yet.
class DLinkagePage : public QWidget
{
    Q_OBJECT
public:
    explicit DLinkagePage(QWidget *parent = nullptr);
    ~DLinkagePage() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DLinkagePage *ui;
};
