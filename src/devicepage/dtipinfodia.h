// A small modal question with two answers.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A small modal question with two answers. exec() returns 0 when the dialog
// was closed, AcceptAnswer for the right-hand button, RejectAnswer for the
// left-hand one.
class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    enum Answer { Closed = 0, AcceptAnswer = 1, RejectAnswer = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);
    void setTexts(const QString &title, const QString &text, const QString &rejectText, const QString &acceptText);

private:
    QLabel *m_title = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_reject = nullptr;
    QPushButton *m_accept = nullptr;
};
