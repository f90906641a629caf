// A coloured veil over the main window that follows one watched object.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A coloured veil over a main window that follows one watched object: it
// shows when the object shows and hides when it hides. Neither the main
// widget nor the watched object is owned.
class MaskForm : public QWidget
{
    Q_OBJECT
public:
    explicit MaskForm(QWidget *parent = nullptr);

    // An invalid colour changes neither colour nor opacity.
    void setMaskColor(QColor color, float opacity);
    void setMainWidget(QWidget *widget);
    void setWatchedObject(QObject *object);

    QWidget *mainWidget() const { return m_mainWidget; }
    QObject *watchedObject() const { return m_watchedObject; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QPointer<QWidget> m_mainWidget;
    QObject *m_watchedObject = nullptr;
};
