// The mouse views of the device page: DPI levels, polling rate and the
// mouse picture with its button captions.
#pragma once

#include "mouse/dmouseconfigview.h"
#include "mouse/dmouselightpage.h" // the device page shows all of them
#include "store/profilerecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DMousePerformanceView;
}

// The mouse's polling-rate slider and its profile reset; the device page
// stores, sends and resets.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);
    ~DMousePerformanceView() override;
    // 0 to 3: 125, 250, 500, 1000 Hz; the slider keeps other values within
    // them and announces only a change.
    void setMouseRateNumIndex(int index);
    int mouseRateNumIndex() const;
    void changAppTheme();
    void updataAllUI();

    int m_profileIndex = 1;

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);

private slots:
    void on_pushButton_MouseProfileRestore_clicked();

private:
    Ui::DMousePerformanceView *ui;
};

class DMousePage : public QWidget
{
    Q_OBJECT
public:
    DMousePage(QString model, QWidget *parent = nullptr);
    void loadMouseInfo(QString model);
    void resetAllButtonText() { }
    // A button's label: the function of its item, a text of its own, or its
    // default caption again; each replaces what the others gave.
    void setKeyInfo(int keyCode, customKeyInfo info);
    void setButtonText(int keyCode, const QString &text);
    void resetButtonText(int keyCode);
    void changAppTheme() { }

    QMap<int, QString> m_softKeyMap;
    xmlInterface *m_xmlInterface = nullptr;
    QByteArray m_profileXmlPath;
    QString m_model;
    QMap<int, customKeyInfo> m_keyInfo; // function captions given, by key code
    QMap<int, QString> m_buttonText; // texts of their own given, by key code

signals:
    void sigMouseInfoAlreadyLoad();
    void sigMouseButtonClicked(int index);
};
