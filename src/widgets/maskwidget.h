// A dark veil over the main window while a named dialog is shown.
#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// A dark veil over the main window while one of the named dialogs is
// shown. It watches every object of the application (an application-wide
// event filter) and matches dialogs by object name. The main widget is not
// owned.
class MaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaskWidget(QWidget *parent = nullptr);
    ~MaskWidget() override;

    QStringList dialogNames() const { return m_dialogNames; }
    QWidget *mainWidget() const { return m_mainWidget; }

public slots:
    void setMainWidget(QWidget *mainWidget);
    void setDialogNames(QStringList dialogNames);
    void setBgColor(QColor bgColor);
    void setOpacity(double opacity);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QStringList m_dialogNames;
    QPointer<QWidget> m_mainWidget;
};
