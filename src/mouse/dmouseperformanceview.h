// The performance page of a mouse: the polling-rate slider and the reset of
// the current profile.
#pragma once

#include <QWidget>

namespace Ui {
class DMousePerformanceView;
}

// The view only reports the user's actions; the device page stores and sends
// the rate and resets the profile.
//
// Thread: GUI thread only.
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
    void onValueChanged(int valueNum);
    void onSliderPressed();
    void onSliderReleased();
    void on_pushButton_MouseProfileRestore_clicked();
    void on_pushButton_MouseProperties_clicked();

private:
    Ui::DMousePerformanceView *ui;
};
