// The settings dialog.
#include "dsettingsdia.h"
#include "ui_dsettingsdia.h"

#include "app/ddatamanager.h"
#include "app/plainini.h"
#include "app/logcategories.h"
#include "app/qtlinguist.h"
#include "app/settingsfile.h"
#include "builtindefaults.h"
#include "firmware/dfirwareinfoshow.h"
#include "mainwindow/dappllication.h"
#include "widgets/autostart.h"
#include "widgets/cbnotice.h"
#include "widgets/guiresources.h"
#include "widgets/seethrough.h"
#include "widgets/themecolorparse.h"
#include "widgets/themestyles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QListView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

namespace {
// The same picture fills both logo frames, and changAppTheme applies it to frame_LogoSet again.
const char *const kLogoPicture = ":/images/zevrinLogo.png";
// Used when the built-in defaults have no CompanyLink/ComLink value.
const char *const kFallbackCompanyLink = "https://www.kaltrosen.example.com";
// Opened by pushButton_feedbock.
const char *const kShopLink = "https://kaltrosen.taobao.example.com";
// Opened by pushButton_support.
const char *const kDownloadLink = "https://www.kaltrosen.example.com/download";
// Opened by pushButton_feedbock02.
const char *const kFeedbackLink = "https://www.kaltrosen.example.com/feedback";
// Opened by pushButton_support02.
const char *const kSupportLink = "https://www.kaltrosen.example.com/support";
// frame_LogoSet's filter is installed this long after construction, so until then a double-click
// on it opens nothing.
constexpr int kLogoWatchDelayMs = 500;

// Decides which events the two logo frames swallow: mouse, wheel, context-menu and key events.
// Anything else, such as paint, passes on.
bool isUserInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

// Names 1..4 of the language table; 5..15 live in m_languageNames.
const char *const kFirstLanguageNames[] = { "简体中文", "繁體中文", "English", "日本語" };
// Eleven names for languages 5 to 15, copied into m_languageNames by the constructor and read by
// languageDisplayName.
const char *const kOtherLanguageNames[] = { "한국어", "Русский", " عربي ،", "Español", "Português", "Deutsch",
    "Italiano", "Polski", "Français", "Україна", "Čeština" };
// The language combo offers these three numbers as item data, in rows 0, 1 and 2. A stored number
// outside this set cannot be shown.
const int kOfferedLanguages[] = { 1, 3, 5 };
} // namespace

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    initZevrinGuiResources();
    // The heading text is read after setupUi, which is what gives it a value.
    ui->setupUi(this);
    // The form's title is its class name; the window is called what its
    // heading says, in the language in force.
    setWindowTitle(ui->label_Title->text());
    // A frameless tool window; frame_Title draws its title bar and pushButton_Close closes it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(700, 460);
    // close() leads to deletion, so any pointer kept to the dialog goes stale once it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    ui->frame_CompanyLogo->installEventFilter(this);
    const QString logoStyle = QString("QFrame{border-image: url(%1);}").arg(kLogoPicture);
    ui->frame_CompanyLogo->setStyleSheet(logoStyle);
    ui->frame_LogoSet->setStyleSheet(logoStyle);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);

    DDataManager *data = DDataManager::instance();
    // Every read and write in this dialog, including themes and languages, goes to this one file.
    m_settingsFilePath = data->m_userConfigDir + "/ZevrinConfig.ini";

    // These widgets are hidden, but their states are still loaded from the file and their click
    // handlers stay in place.
    for (QWidget *hidden : { static_cast<QWidget *>(ui->frame_15), static_cast<QWidget *>(ui->checkBox_Minimize),
             static_cast<QWidget *>(ui->frame_18), static_cast<QWidget *>(ui->frame_19),
             static_cast<QWidget *>(ui->checkBox_UsingBgImage), static_cast<QWidget *>(ui->frame_6),
             static_cast<QWidget *>(ui->checkBox_AutoStart), static_cast<QWidget *>(ui->frame_11) })
        hidden->hide();

    // setChecked does not emit clicked, so loading the boxes here runs none of the on_checkBox
    // handlers and writes nothing.
    readStartChecks();

    // Button ids 0 and 1 choose the settings and About pages in onCurIndexChanged.
    auto *navigation = new QButtonGroup(this);
    navigation->addButton(ui->pushButton_General, 0);
    navigation->addButton(ui->pushButton_About, 1);
    connect(navigation, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    // Item heights of the drop-down lists come from the style sheet, which
    // a plain list view honours.
    ui->comboBox_Language->setView(new QListView(ui->comboBox_Language));
    ui->comboBox_Theme->setView(new QListView(ui->comboBox_Theme));
    {
        // The blockers keep filling and selecting from running the currentIndexChanged handlers,
        // which would load a language, write the file and restyle the app while the dialog is
        // still being built.
        const QSignalBlocker blockLanguage(ui->comboBox_Language);
        const QSignalBlocker blockTheme(ui->comboBox_Theme);
        for (int i = 0; i < 11; ++i)
            m_languageNames[i] = QString::fromUtf8(kOtherLanguageNames[i]);
        for (int language : kOfferedLanguages)
            ui->comboBox_Language->addItem(languageDisplayName(language), language);
        fillThemeCombo();
        selectStoredLanguage();
        // With no stored theme the default index is used; selectThemeOfIndex then shows it or
        // falls back to the first item.
        m_themeIndex = settingsFile::storedThemeIndex(m_settingsFilePath).value_or(settingsFile::kThemeIndexDefault);
        selectThemeOfIndex();
    }
    // The combo row, not the language number, is kept so a failed load can roll the combo back to
    // it.
    m_languageInUse = ui->comboBox_Language->currentIndex();
    ui->checkBox_UsingBgImage->setChecked(data->m_bgImageIsUsing);

    loadAboutInfo();
    // Clicking the company link runs the handler at once in the clicking thread.
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited, Qt::DirectConnection);
    changAppTheme();
    // The delayed install also starts the double-click watch on frame_LogoSet.
    QTimer::singleShot(kLogoWatchDelayMs, this, &DSettingsDia::onInstallEventFilterOpen);
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

void DSettingsDia::readStartChecks()
{
    // A missing key counts as unchecked; a present value is read with toBool.
    const QVariantMap settings = settingsFile::read(m_settingsFilePath);
    auto stored = [&settings](const char *key) { return settings.contains(key) && settings.value(key).toBool(); };
    ui->checkBox_AutoStart->setChecked(stored("AutoStart/isAutoStart"));
    ui->checkBox_Minimize->setChecked(stored("MinimizeToTray/isMinimizeToTray"));
    ui->checkBox_Close->setChecked(stored("CloseToTray/isCloseToTray"));
}

void DSettingsDia::fillThemeCombo()
{
    // Item data is the theme index: 0 Dark, 1 Light, and 4 Other only with a user configuration.
    // The texts go through tr, so the combo is refilled after each retranslation.
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr("Dark"), 0);
    ui->comboBox_Theme->addItem(tr("Light"), 1);
    if (DDataManager::instance()->m_userConfig)
        ui->comboBox_Theme->addItem(tr("Other"), 4);
}

// A stored index without an item (2, 4, 6..15) leaves the first item
// showing; nothing is written until the user picks a language.
void DSettingsDia::selectStoredLanguage()
{
    // When nothing is stored, the Zh_SM language is looked for among the items.
    const int stored = settingsFile::storedLanguageIndex(m_settingsFilePath).value_or(QtLinguist::Zh_SM);
    const int item = ui->comboBox_Language->findData(stored);
    ui->comboBox_Language->setCurrentIndex(item >= 0 ? item : 0);
}

// A theme without an item (Blue, Pink, or Other without a user
// configuration) leaves the first item showing; the index is kept.
void DSettingsDia::selectThemeOfIndex()
{
    const int item = ui->comboBox_Theme->findData(m_themeIndex);
    ui->comboBox_Theme->setCurrentIndex(item >= 0 ? item : 0);
}

QString DSettingsDia::languageDisplayName(int language)
{
    // Numbers 1 to 4 read the first table and 5 to 15 the second, so 5 gives the second table's
    // first name and 15 its last. Other numbers give an empty string.
    if (language >= 1 && language <= 4)
        return QString::fromUtf8(kFirstLanguageNames[language - 1]);
    if (language >= 5 && language <= 15)
        return QString::fromUtf8(kOtherLanguageNames[language - 5]);
    return QString();
}

QPoint DSettingsDia::noticeCenter() const
{
    // For the fixed 700x460 size this is (349,229).
    return QPoint((width() - 1) / 2, (height() - 1) / 2);
}

void DSettingsDia::showDialogNotice(const QString &text)
{
    m_notice->showNoticeAt(text, noticeCenter());
}

void DSettingsDia::setLanguageLoader(LanguageLoader loader)
{
    // A loader set here takes precedence over the application object in loadLanguage.
    m_languageLoader = std::move(loader);
}

bool DSettingsDia::loadLanguage(int language)
{
    // Tries the set loader, then a DAppllication instance; with neither it warns and reports
    // failure.
    if (m_languageLoader)
        return m_languageLoader(language);
    if (auto *app = qobject_cast<DAppllication *>(QCoreApplication::instance()))
        return app->loadLanguage(language);
    qWarning() << "No application object to load language" << language;
    return false;
}

bool DSettingsDia::writeSetting(const QString &group, const QString &key, const QVariant &value)
{
    QString reason;
    // The key is "group/key", for example "Language/selectLanguageIndex".
    if (settingsFile::write(m_settingsFilePath, group + QLatin1Char('/') + key, value, &reason))
        return true;
    // A failure is logged with the reason and shown as a notice before false is returned. Success
    // is silent, and callers show their own success notice.
    DDataManager::instance()->writeLog(
        QString("Settings write %1/%2 to %3 failed: %4").arg(group, key, m_settingsFilePath, reason));
    showDialogNotice(tr("Set config failed: %1").arg(reason));
    return false;
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    // Every id other than 0 shows the About page, and the About values are read afresh each time.
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::onLickActivited(QString str)
{
    // The link target is ignored; m_companyLink is always opened, parsed in tolerant mode.
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DSettingsDia::onInstallEventFilterOpen()
{
    ui->frame_LogoSet->installEventFilter(this);
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    // The signal goes out before close(), so its receivers run while the dialog is still open.
    emit sigSettingsWindowClose();
    close();
}

// The login item and the settings file must agree: the check box only
// keeps its new state when both were written.
void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool wanted = ui->checkBox_AutoStart->isChecked();
    QString error;
    // The login item is changed first; if that fails, nothing is written to the file.
    bool done = AutoStart::setEnabled(wanted, &error);
    if (!done) {
        DDataManager::instance()->writeLog(QString("Auto start change failed: %1").arg(error));
        showDialogNotice(tr("Set config failed: %1").arg(error));
    } else if (!writeSetting("AutoStart", "isAutoStart", wanted)) {
        // When the file write fails, the login item is set back to its former state so the two
        // still agree.
        AutoStart::setEnabled(!wanted);
        done = false;
    }
    if (!done) {
        // The box returns to its state before the click.
        ui->checkBox_AutoStart->setChecked(!wanted);
        return;
    }
    showDialogNotice(tr("Set config success"));
}

void DSettingsDia::writeTrayCheck(QCheckBox *box, const QString &group, const QString &key)
{
    // On failure, isChecked still holds the new state, so flipping it restores the state before
    // the click.
    if (writeSetting(group, key, box->isChecked())) {
        showDialogNotice(tr("Set config success"));
        return;
    }
    box->setChecked(!box->isChecked());
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    writeTrayCheck(ui->checkBox_Minimize, "MinimizeToTray", "isMinimizeToTray");
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    writeTrayCheck(ui->checkBox_Close, "CloseToTray", "isCloseToTray");
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool useImage = ui->checkBox_UsingBgImage->isChecked();
    // The picture changes for this session either way; the notice says
    // that it will not be kept.
    writeSetting("ThemeBgImage", "BgImageIsUsing", useImage);
    DDataManager *data = DDataManager::instance();
    data->m_bgImageIsUsing = useImage;
    // The theme is reloaded with the current index so the background choice takes effect, and the
    // signal lets the main window restyle too.
    data->loadTheme(m_themeIndex);
    changAppTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_feedbock_clicked()
{
    QDesktopServices::openUrl(QUrl(kShopLink));
}

void DSettingsDia::on_pushButton_support_clicked()
{
    QDesktopServices::openUrl(QUrl(kDownloadLink));
}

void DSettingsDia::on_pushButton_feedbock02_clicked()
{
    QDesktopServices::openUrl(QUrl(kFeedbackLink));
}

void DSettingsDia::on_pushButton_support02_clicked()
{
    QDesktopServices::openUrl(QUrl(kSupportLink));
}

// The pick is kept only when its translation loaded: only then is it
// written, and a failed load returns the combo box to the language in use.
void DSettingsDia::on_comboBox_Language_currentIndexChanged(int index)
{
    // A row of -1 comes from an emptied combo and is ignored.
    if (index < 0)
        return;
    // The item data holds the language number, not the row.
    const int language = ui->comboBox_Language->itemData(index).toInt();
    qCDebug(lcShell) << "----------------------------------------Language:" << language;
    if (!loadLanguage(language)) {
        DDataManager::instance()->writeLog(QString("Language %1 could not be loaded").arg(language));
        // Blocking signals stops the rollback from re-entering this handler and trying the old
        // language's load again.
        const QSignalBlocker block(ui->comboBox_Language);
        ui->comboBox_Language->setCurrentIndex(m_languageInUse);
        showDialogNotice(tr("Set config failed"));
        return;
    }
    // The row becomes the one in use before the write, so a failed write still keeps the loaded
    // language for this session.
    m_languageInUse = index;
    writeSetting("Language", "selectLanguageIndex", language);

    // fillThemeCombo clears and refills the theme combo. Without this blocker that would emit
    // currentIndexChanged and reload and write the theme.
    const QSignalBlocker blockTheme(ui->comboBox_Theme);
    ui->retranslateUi(this);
    setWindowTitle(ui->label_Title->text());
    fillThemeCombo();
    selectThemeOfIndex();
    // retranslateUi put the About page's placeholders back.
    loadAboutInfo();
    // The main window and its pages retranslate in response.
    emit sigUpdataAllUI();
}

// The theme changes for this session even when it cannot be kept; the
// notice says so.
void DSettingsDia::on_comboBox_Theme_currentIndexChanged(int index)
{
    // A row of -1, as while the combo is being cleared, is ignored.
    if (index < 0)
        return;
    qCDebug(lcShell) << "---------- Theme ----------AAA111:" << QDateTime::currentMSecsSinceEpoch();
    const int themeIndex = ui->comboBox_Theme->itemData(index).toInt();
    // The write result does not stop the change; m_themeIndex and the loaded theme follow the pick
    // either way.
    writeSetting("Theme", "selectThemeIndex", themeIndex);
    m_themeIndex = themeIndex;
    DDataManager::instance()->loadTheme(m_themeIndex);
    changAppTheme();
    qCDebug(lcShell) << "---------- Theme ----------AAA222:" << QDateTime::currentMSecsSinceEpoch();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

// The two logos swallow the user's input; paint, show and style events
// still reach them, or the logos would not be drawn.
bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_CompanyLogo)
        return isUserInput(event) || QDialog::eventFilter(watched, event);
    if (watched == ui->frame_LogoSet) {
        // A left double-click on the lower logo opens the firmware information, and the event is
        // then swallowed like any other input.
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            showFirmwareInfo();
        return isUserInput(event) || QDialog::eventFilter(watched, event);
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::loadAboutInfo()
{
    // Each value falls back to a default when the built-in defaults file lacks it, and the link
    // label stays hidden unless showStatus is true.
    const QVariantMap defaults = plainIni::readFile(builtindefaults::path(), plainIni::rawBytes::Utf8);
    ui->label_AppVersion->setText(defaults.value("AppVersion/Version", "V_1.00.00").toString());
    const QString name = defaults.value("CompanyName/ComName", "CompanyName").toString();
    ui->label_AppName->setText(name);
    QString copyright = defaults.value("Copyright/CopyrightStr", "Copyright").toString();
    ui->label_Copyright->setText(copyright.replace("*", ","));
    m_companyLink = defaults.value("CompanyLink/ComLink", kFallbackCompanyLink).toString();
    ui->label_Link->setVisible(defaults.value("CompanyLinkFrame/showStatus", false).toBool());
    // The name must be stored before companyLinkText, which puts it into the link.
    m_companyName = name;
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(companyLinkText());
}

QString DSettingsDia::companyLinkText() const
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // %1 is the company name, %2 the link colour and %3 the font. The href carries the name, but
    // onLickActivited ignores it and opens m_companyLink.
    return tr("<span style=\"font-family:'%3'; font-size:12pt; color:#ff6666;\"></span>"
              "<a href=\"Company|%1|\"><span style=\"font-size:12pt; text-decoration:underline; "
              "color:rgb(%2);\">%1</span></a>")
        .arg(m_companyName, theme.TextCheckedColor, theme.TextFont);
}

void DSettingsDia::setFirmwareInfoMap(const firmwareInfoMap &map)
{
    // The map is only held; it is shown the next time showFirmwareInfo runs.
    m_firmwareInfoMap = map;
}

void DSettingsDia::showNoUpgradeableDevice()
{
    qCDebug(lcShell) << "--------------------------- None of them ------------------------";
    showDialogNotice(tr("No upgradeable devices found"));
}

void DSettingsDia::showFirmwareInfo()
{
    // The dialog is created once as a child of this one, then filled with the current map and
    // shown modally on each call.
    if (!m_firmwareInfoDia)
        m_firmwareInfoDia = new DFirwareInfoShow(this);
    m_firmwareInfoDia->setFirmwareInfo(m_firmwareInfoMap);
    m_firmwareInfoDia->exec();
}

void DSettingsDia::changAppTheme()
{
    // Everything below reads the theme colours already loaded into the data manager, so loadTheme
    // must run before this.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_notice->followTheme(theme);
    seeThrough::apply(this, themecolor::opaque(theme.MainWidgetBorderColor));

    ui->frame_16->setStyleSheet(
        QString("QFrame#frame_16{border:1px solid rgb(%1); border-radius:12px;}").arg(theme.MainWidgetBorderColor));
    ui->frame_Title->setStyleSheet(
        QString("QFrame#frame_Title{background-color:rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
                " border-top-left-radius:12px; border-top-right-radius:12px;}"
                "QLabel#label_Title{color:rgb(%3); font: bold 13pt \"%4\";}")
            .arg(theme.SettingsTitleColorStart, theme.SettingsBorderColor, theme.TextCheckedColor, theme.TextFont));
    // The lower logo's picture is set again along with the other themed frames.
    ui->frame_LogoSet->setStyleSheet(QString("QFrame{border-image: url(%1);}").arg(kLogoPicture));
    ui->frame_Bg->setStyleSheet(QString("QFrame#frame_Bg{background-color:rgb(%1);"
                                        " border-bottom-left-radius:12px; border-bottom-right-radius:12px;}")
                                    .arg(theme.SettingsBgColor));
    ui->frame_3->setStyleSheet(
        QString("QFrame#frame_3{border:none; border-right:3px solid rgb(%1);}").arg(theme.SettingsBorderColor));
    // Styles the two navigation buttons; the checked one keeps the pressed colours.
    ui->frame_4->setStyleSheet(
        QString("QPushButton{background-color:rgb(%1); border:none; border-radius:4px; color:rgb(%4);"
                " font: bold 11pt \"%6\";}"
                "QPushButton:hover{background-color:rgb(%2);}"
                "QPushButton:pressed, QPushButton:checked{background-color:rgb(%3); color:rgb(%5);}")
            .arg(theme.SettingsControlDefaultColor, theme.SettingsControlHoverBgColor,
                theme.SettingsControlSelectedBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont));
    applyControlStyles();
    ui->label_Link->setAlignment(Qt::AlignCenter);
    // The link text carries its colour inline, so it must be rebuilt on every theme change.
    ui->label_Link->setText(companyLinkText());
}

void DSettingsDia::applyControlStyles()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // One sheet on page_Settings styles both combo boxes and their labels. Item heights of 40
    // pixels take effect through the QListView views set in the constructor.
    ui->page_Settings->setStyleSheet(
        QString("QComboBox{background-color:rgb(%1); border:1px solid rgb(%2); border-radius:3px; color:rgb(%3);"
                " padding-left:5px; font: bold 10pt \"%5\";}"
                "QComboBox:hover{border:1px solid rgb(%4);}"
                "QComboBox::drop-down{width:20px; border:none; background:transparent;}"
                "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png); width:10px; height:10px;}"
                "QComboBox::down-arrow:hover{image:url(:/images/publicIco/comboxDef.png);}"
                "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}"
                "QComboBox QAbstractItemView{border:1px solid rgb(%2);}"
                "QComboBox QAbstractItemView::item{height:40px; padding-left:10px;}"
                "QLabel{color:rgb(%4); font: bold 10pt \"%5\";}")
                .arg(theme.SettingsControlDefaultColor, theme.TextDefaultColor, theme.TextDefaultColor,
                    theme.TextCheckedColor, theme.TextFont)
            + themeStyles::comboPopup(theme, theme.SettingsControlDefaultColor));
    const QString checkStyle = QString("QCheckBox{color:rgb(%1); font: bold 10pt \"%3\";}"
                                       "QCheckBox:checked{color:rgb(%2);}"
                                       "QCheckBox::indicator{width:13px; height:13px;}"
                                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
                                   .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
    // The check box style is set on frame_7 and, separately, on the background-image box.
    ui->frame_7->setStyleSheet(checkStyle);
    ui->checkBox_UsingBgImage->setStyleSheet(checkStyle);

    ui->label_AppName->setStyleSheet(
        QString("color:rgb(%1); font: bold 16pt \"%2\";").arg(theme.TextCheckedColor, theme.TextFont));
    ui->label_APP->setStyleSheet(
        QString("color:rgb(%1); font: bold 12pt \"%2\";").arg(theme.TextCheckedColor, theme.TextFont));
    ui->label_Copyright->setStyleSheet(
        QString("color:rgb(%1); font: bold 10pt \"%2\";").arg(theme.TextCheckedColor, theme.TextFont));
    ui->label_AppVersion->setStyleSheet(QString("color:rgb(%1);").arg(theme.TextCheckedColor));
    QFont versionFont = DDataManager::instance()->getFont(0);
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);

    // Hovered and pressed buttons use the hover colour at alpha 130.
    const QString buttonStyle
        = QString("QPushButton{border-radius:8px; border:1px solid rgb(%1); background-color:rgb(%2);"
                  " color:rgb(%4); font: bold 10pt \"%6\";}"
                  "QPushButton:hover{background-color:rgba(%3, 130); border:1px solid rgb(%5);}"
                  "QPushButton:pressed{background-color:rgba(%3, 130); color:rgb(%5); border:1px solid rgb(%5);}")
              .arg(theme.SettingsControlBorderColor, theme.SettingsControlDefaultColor,
                  theme.SettingsControlHoverBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
    // All six About and update buttons share one sheet.
    for (QPushButton *button : { ui->pushButton_CheckUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_feedbock,
             ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02 })
        button->setStyleSheet(buttonStyle);
}
