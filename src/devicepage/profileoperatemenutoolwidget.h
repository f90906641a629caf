// The small menu of a profile row: Export and Delete.
#pragma once

#include <QWidget>

namespace Ui {
class proFileOperateMenuToolWidget;
}

// Export and Delete as labels; a mouse release on one first asks the owner to close the pop-up the menu sits
// in, then names the entry. "Modify Name" is built but never shown: renaming is the profile editor's job.
class proFileOperateMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit proFileOperateMenuToolWidget(QWidget *parent = nullptr);
    ~proFileOperateMenuToolWidget() override;

signals:
    void sigCloseMenuWidow();
    void sigProfileExport();
    void sigProfileDelete();
    void sigProfileModifyNanme();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A row keeps its menu, so the menu follows a language change itself.
    void changeEvent(QEvent *event) override;

private:
    Ui::proFileOperateMenuToolWidget *ui;
};
