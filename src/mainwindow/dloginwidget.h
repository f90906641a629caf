// The start-up splash window that hands over to the main window.
#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The start-up form. It is never shown: it reports a successful login at
// once, and the application object then builds the main window.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    void finishLogin();
    // Fades the (hidden) form out and hides it.
    void fadeOut();

signals:
    void sigLoginFinished(bool ok);

protected:
    // The form's widgets are made only if it is ever shown.
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
    bool m_isFormBuilt = false;
};
