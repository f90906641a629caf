// The keyboard's profile settings page: reset and sleep times.
#include "dperformancepage.h"
#include "ui_dperformancepage.h"

#include "app/ddatamanager.h"
#include "app/startup.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/themestyles.h"

#include <QIntValidator>

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    // The range here and the one named in the light sleep notice in
    // on_pushButton_SubmitSleepTime_clicked must match, because hasAcceptableInput checks this
    // validator and the notice tells the user its bounds.
    ui->lineEdit_LightSleep->setValidator(new QIntValidator(0, 60000, this));
    // Keyboard sleep is entered in minutes (5 to 1000); the submit handler turns it into seconds
    // before sending it.
    ui->lineEdit_KeyboardSleep->setValidator(new QIntValidator(5, 1000, this));
    ui->frame_4->hide();
    ui->label_11->hide();
    // The properties command belongs to another system; nothing here
    // starts it.
    ui->pushButton_keyboardProperties->hide();
    ui->pushButton_Restore->setFixedSize(350, 45);
    // The theme's style sheets are applied here, so the page carries them from its first showing.
    changAppTheme();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

// Both pointers are only kept, not owned; the device page passes a null hid interface when no
// device is shown.
void DPerformancePage::setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *store)
{
    m_mainHidInterFace = hid;
    m_xmlInterface = store;
}

void DPerformancePage::setXmlPath(const char *macroXmlPath, const char *profileXmlPath)
{
    // A null path, as the device page sends for the profile when no device is shown, becomes an
    // empty array instead of being read through.
    m_macroXmlPath = macroXmlPath ? QByteArray(macroXmlPath) : QByteArray();
    m_profileXmlPath = profileXmlPath ? QByteArray(profileXmlPath) : QByteArray();
}

void DPerformancePage::setHidDeviceType(int hidDeviceType)
{
    // Only device type 3 shows frame_8; every other value hides it.
    ui->frame_8->setVisible(hidDeviceType == 3);
}

void DPerformancePage::setSubmitEnabled(bool enabled)
{
    ui->pushButton_SubmitSleepTime->setEnabled(enabled);
}

void DPerformancePage::loadProfileSettings()
{
    if (!hasProfile())
        return;
    showStoredKeyDisableFlags();
    // The store is keyed by the profile index as decimal text, so index 2 becomes "2".
    const QByteArray profile = QByteArray::number(m_currentProfileIndex);
    // These defaults go to the fields whenever getSleepTime leaves its two reference arguments
    // untouched.
    int lightSleep = 600;
    int keyboardSleep = 30;
    m_xmlInterface->getSleepTime(m_profileXmlPath.constData(), profile.constData(), lightSleep, keyboardSleep);
    ui->lineEdit_LightSleep->setText(QString::number(lightSleep));
    ui->lineEdit_KeyboardSleep->setText(QString::number(keyboardSleep));
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

// Only values inside the fields' ranges leave the page: an unfinished or
// empty field would otherwise reach the keyboard as a time nobody chose.
void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    if (!ui->lineEdit_LightSleep->hasAcceptableInput()) {
        emit sigShowNotice(tr("The light sleep time must be 0 to 60000 seconds"));
        return;
    }
    if (!ui->lineEdit_KeyboardSleep->hasAcceptableInput()) {
        emit sigShowNotice(tr("The keyboard sleep time must be 5 to 1000 minutes"));
        return;
    }
    // Both fields passed their validators, so toInt here cannot fall back to 0 on bad text.
    const int light = ui->lineEdit_LightSleep->text().toInt();
    const int keyboard = ui->lineEdit_KeyboardSleep->text().toInt();
    // Light sleep is already in seconds; keyboard minutes become seconds, so 30 is sent as 1800.
    emit sigLightAndKeyboardSleepTime(light, keyboard * 60);
}

void DPerformancePage::showStoredKeyDisableFlags()
{
    // Each flag buffer starts as "0", so a flag the store does not fill shows unchecked;
    // non-numeric text also reads as 0 through toInt.
    char features[4][8] = { "0", "0", "0", "0" };
    m_xmlInterface->getSettingFeatures(m_profileXmlPath.constData(),
        QByteArray::number(m_currentProfileIndex).constData(), features[0], features[1], features[2], features[3]);
    ui->checkBox_disableALT_TAB->setChecked(QByteArray(features[0]).toInt() != 0);
    ui->checkBox_disableALT_F4->setChecked(QByteArray(features[1]).toInt() != 0);
    ui->checkBox_disableSHIFT_TAB->setChecked(QByteArray(features[2]).toInt() != 0);
    ui->checkBox_disableWindowsKey->setChecked(QByteArray(features[3]).toInt() != 0);
}

// A box saves as it is clicked; one the profile did not take shows the
// stored flag again, and the page tells why.
void DPerformancePage::saveKeyDisableFlags(const char *logLine)
{
    DDataManager::instance()->writeLog(logLine);
    if (!hasProfile())
        return;
    // Flags go to the store in the same order showStoredKeyDisableFlags reads them back: ALT_TAB,
    // ALT_F4, SHIFT_TAB, Windows key.
    const auto flag = [](const QCheckBox *box) { return box->isChecked() ? "1" : "0"; };
    // The watch exists across the whole setSettingFeatures call; the save counts only if that call
    // returns true and the watch reports no failure.
    const saveFailureWatch watch;
    if (m_xmlInterface->setSettingFeatures(m_profileXmlPath.constData(),
            QByteArray::number(m_currentProfileIndex).constData(), flag(ui->checkBox_disableALT_TAB),
            flag(ui->checkBox_disableALT_F4), flag(ui->checkBox_disableSHIFT_TAB),
            flag(ui->checkBox_disableWindowsKey))
        && !watch.failed())
        return;
    // Reading the stored flags again undoes the click on the box that did not save.
    showStoredKeyDisableFlags();
    emit sigSaveFailed(watch.reason());
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    // Each box logs its own line, written even when there is no profile to save to.
    saveKeyDisableFlags("--------------- disableALT_TAB -----------------");
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    saveKeyDisableFlags("--------------- disableALT_F4 -----------------");
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    saveKeyDisableFlags("--------------- disableSHIFT_TAB -----------------");
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    saveKeyDisableFlags("--------------- disableWindowsKey -----------------");
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    runForeignSystemCommand("rundll32.exe shell32.dll,Control_RunDLL main.cpl @1,,1");
}

void DPerformancePage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DPerformancePage::changAppTheme()
{
    // The theme is read from the data manager on each call, so calling this again restyles the
    // page with the current colours.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QString button = themeStyles::panelButtons(theme);
    // %1 is the default text colour, %2 the font family and %3 the colour of checked boxes.
    setStyleSheet(QString("QLabel, QCheckBox{color:rgb(%1); font-weight:75; font-size:10pt; font-family:'%2';}"
                          "QCheckBox:checked{color:rgb(%3);}"
                          "QCheckBox::indicator{width:13px; height:13px;}"
                          "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                          "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
                      .arg(theme.TextDefaultColor, theme.TextFont, theme.TextCheckedColor));
    ui->frame->setStyleSheet(themeStyles::panelFrame("frame", theme));
    ui->frame_4->setStyleSheet(themeStyles::rightBorder("frame_4", theme));
    ui->frame_5->setStyleSheet(button);
    // A widget holds one style sheet, so frame_8 gets the line edit rules with the panel button
    // rules appended; setting the button sheet alone would drop the line edit styling.
    ui->frame_8->setStyleSheet(
        QString("QLineEdit{font-size:8pt; font-family:'%1'; background-color:rgb(%2); color:rgb(%3);"
                " border:1px solid rgb(%3);}"
                "QLineEdit:hover, QLineEdit:focus{border:1px solid rgb(%4);}")
            .arg(theme.TextFont, theme.MacroLeftBgColor, theme.TextDefaultColor, theme.TextCheckedColor)
        + button);
}
