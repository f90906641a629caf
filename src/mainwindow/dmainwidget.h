#pragma once

#include <QWidget>

class QLabel;

// The main window. For now a plain window that brings up the data manager
// and logs its construction; pages, tray icon and device handling join it
// as their subsystems are built.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_caption = nullptr;
};
