// The small menu of a macro row: Export, Delete and Modify Name.
#pragma once

#include <QWidget>

namespace Ui {
class macroMenuToolWidget;
}

// Three labels; a mouse release on one first asks the row to close the
// pop-up the menu sits in, then names the entry. Every event goes on to the
// labels. GUI thread only.
class macroMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit macroMenuToolWidget(QWidget *parent = nullptr);
    ~macroMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigMacroExport();
    void sigMacroDelete();
    void sigMacroModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A row keeps its menu, so the menu follows a language change itself.
    void changeEvent(QEvent *event) override;

private:
    Ui::macroMenuToolWidget *ui;
};
