// The settings dialog.
#pragma once

#include "hid/hidtypes.h"

#include <functional>

#include <QDialog>
#include <QPoint>
#include <QString>

class CbNotice;
class DFirwareInfoShow;
class QCheckBox;
class QSettings;

namespace Ui {
class DSettingsDia;
}

// The settings dialog: language and close-to-tray on the General page
// (theme, background picture, auto start, minimise to tray and the upgrade
// and link buttons exist but are hidden), version, copyright and company
// link on the About page; a double-click on the title-bar logo shows the
// firmware information of the connected devices. The main window creates
// it for each opening, hands it the firmware map, runs it window-modal and
// follows its signals; it deletes itself when closed. GUI thread only.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    // Loads and installs a language's translation; true on success.
    using LanguageLoader = std::function<bool(int language)>;

    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    void changAppTheme();
    void loadAboutInfo();
    void setFirmwareInfoMap(const firmwareInfoMap &map);
    // Called by the main window's upgrade check when nothing can be upgraded.
    void showNoUpgradeableDevice();
    void showFirmwareInfo();

    // The dialog loads languages through the application object; tests,
    // which run without one, hand in their own loader.
    void setLanguageLoader(LanguageLoader loader);
    // Display name of a stored language index 1..15; empty outside.
    static QString languageDisplayName(int language);
    // Where the dialog centres its notices, in its own coordinates.
    QPoint noticeCenter() const;
    CbNotice *notice() const { return m_notice; }
    int themeIndex() const { return m_themeIndex; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_pushButton_feedbock02_clicked();
    void on_pushButton_support02_clicked();
    // Items carry their language number and theme index as item data: a
    // translated name is never looked up.
    void on_comboBox_Language_currentIndexChanged(int index);
    void on_comboBox_Theme_currentIndexChanged(int index);
    void on_pushButton_UpgradeCheck_clicked();

private:
    void readStartChecks();
    void fillThemeCombo();
    void selectStoredLanguage();
    void selectThemeOfIndex();
    // One settings write through settingsFile; false, with a notice that
    // says why, when the file could not be written (it is then unchanged).
    bool writeSetting(const QString &group, const QString &key, const QVariant &value);
    void writeTrayCheck(QCheckBox *box, const QString &group, const QString &key);
    bool loadLanguage(int language);
    void showDialogNotice(const QString &text);
    QString companyLinkText() const;
    void applyControlStyles();

    Ui::DSettingsDia *ui;
    QString m_languageNames[11];
    QString m_companyLink;
    QString m_companyName;
    QString m_settingsFilePath;
    CbNotice *m_notice = nullptr;
    firmwareInfoMap m_firmwareInfoMap;
    int m_themeIndex = 0;
    LanguageLoader m_languageLoader;
    // The language item in use: a failed load returns the combo box to it.
    int m_languageInUse = 0;
    // Made on the first double-click on the logo and reused after.
    DFirwareInfoShow *m_firmwareInfoDia = nullptr;
};
