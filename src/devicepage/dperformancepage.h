// The keyboard's profile settings under the device picture: "Reset current
// profile" and, for keyboards that keep them, the light and keyboard sleep
// times. The device page sends the times and stores them once the keyboard
// acknowledges them.
#pragma once

#include <QByteArray>
#include <QWidget>

namespace Ui {
class DPerformancePage;
}
class MainHidInterFace;
class xmlInterface;

class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    void setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *store);
    void setXmlPath(const char *macroXmlPath, const char *profileXmlPath);
    // The sleep-time row is shown for keyboards of device type 3 only.
    void setHidDeviceType(int hidDeviceType);
    // Shows the current profile's key-disable flags and sleep times.
    void loadProfileSettings();
    // Off while a submitted sleep time waits for the keyboard's answer.
    void setSubmitEnabled(bool enabled);
    void changAppTheme();
    void updataAllUI();

    Ui::DPerformancePage *ui;
    MainHidInterFace *m_mainHidInterFace = nullptr;
    xmlInterface *m_xmlInterface = nullptr;
    int m_currentProfileIndex = 1;
    QByteArray m_macroXmlPath;
    QByteArray m_profileXmlPath;

signals:
    void sigResetoreCurrentProfile();
    // Both in seconds.
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime);
    // A message for the device page's toast.
    void sigShowNotice(QString text);
    // A key-disable flag did not reach the profile; reason: the system's
    // words for the failed save, or empty.
    void sigSaveFailed(const QString &reason);

private slots:
    void on_pushButton_Restore_clicked();
    void on_pushButton_SubmitSleepTime_clicked();
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_keyboardProperties_clicked();

private:
    bool hasProfile() const { return m_xmlInterface && !m_profileXmlPath.isEmpty(); }
    void showStoredKeyDisableFlags();
    void saveKeyDisableFlags(const char *logLine);
};
