// The title bar's drop-down menu panel.
#pragma once

#include <QWidget>

namespace Ui {
class mainMenuToolWidget;
}

// A two-entry menu panel ("Setting", "About Zevrin") for dropping down from
// the title bar. A press on either entry asks the owner to close the menu;
// the press still reaches the entry.
class mainMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit mainMenuToolWidget(QWidget *parent = nullptr);
    ~mainMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::mainMenuToolWidget *ui;
};
