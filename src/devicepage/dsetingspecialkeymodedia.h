// The small dialog in which the user picks what a keyboard's special key
// does: Voice or Brightness.
#pragma once

#include <QDialog>

namespace Ui {
class DSetingSpecialKeyModeDia;
}

class DSetingSpecialKeyModeDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSetingSpecialKeyModeDia(QWidget *parent = nullptr);
    ~DSetingSpecialKeyModeDia() override;

    Ui::DSetingSpecialKeyModeDia *ui;

signals:
    // 1 Voice, 2 Brightness; sent on every Submit, the dialog stays open.
    void sigModeSelection(int selModeIndex);

private slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_Submit_clicked();
};
