// The question asked when the user leaves the device page with a light
// effect changed and not saved: close, save or discard.
#pragma once

#include <QDialog>

namespace Ui {
class DTipInfoDia;
}

class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    enum Answer { Closed = 0, Save = 1, Discard = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);
    ~DTipInfoDia() override;
    // Texts in the current language, then the current theme's colours.
    void changAppTheme();

    Ui::DTipInfoDia *ui;
    int m_result = Closed;

signals:
    // A button was clicked; sent before the dialog closes.
    void sigTipInfoDiaClose();

private slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();

private:
    void answer(int result);
};
