// The device page's lighting slots: effect lists, the light settings panel,
// the light switch and light synchronisation.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include <QDebug>

#include "app/ddatamanager.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/lightreports.h"
#include "hid/mainhidinterface.h"
#include "lighting/colorwheeltool.h"
#include "lighting/lightdealmain.h"
#include "mouse/mouselightdealmain.h"
#include "store/lightconfigrecord.h"
#include "store/xmlinterface.h"

namespace {
constexpr int kMusicalRhythm = 100;
}

colorInfoData DDevicePage::keyboardLightRecord(int zone, int ledType)
{
    // Without a stored item the panel's defaults, as a new profile has them.
    colorInfoData record = defaultLightItem(zone, ledType);
    if (!hasLoadedProfile())
        return record;
    const QByteArray profile = profileIndexText();
    lightConfigRecord::ensureItem(*m_xmlInterface, m_profileXmlPath.constData(), profile.constData(), 0, zone, ledType);
    m_xmlInterface->getLightInfo(m_profileXmlPath.constData(), profile.constData(), zone, ledType, record);
    return record;
}

void DDevicePage::onUpdateCustomLight() { }

void DDevicePage::onSendSetKeyboardColorData()
{
    qDebug() << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    const colorInfoData color = m_colorWheelTool->m_colorInfoData;
    m_keyboardLightUsingIndex = color.ledType;
    send0x07Cmd(color);
}

void DDevicePage::onSendSetSideColorData()
{
    qDebug() << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    const colorInfoData color = m_colorWheelTool->m_colorInfoData;
    m_sideLightUsingIndex = color.ledType;
    if (sendReport(sideLightReport(color), "Write Side Led") >= 0)
        qDebug() << QString("USB serial port [Write Side Led] Successful ... ledType:%1").arg(color.ledType);
}

void DDevicePage::onSetLightEffectSuccessful() { }

void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    Q_UNUSED(ledSelMode)
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    Q_UNUSED(lightConfigChangedFrom)
    Q_UNUSED(ledSelMode)
}

void DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    if (sendReport(keyboardLightReport(colorData), "Write Led") >= 0)
        qDebug() << QString("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    Q_UNUSED(usingCustomIndex)
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    Q_UNUSED(listColorScale)
    Q_UNUSED(listColor)
}

void DDevicePage::onInitColorOver() { }

void DDevicePage::onSelectKeyboardLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onSelectSideLightType(int selLedType)
{
    Q_UNUSED(selLedType)
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    Q_UNUSED(ledOpenOrClose)
}

void DDevicePage::keyBoardLedType(int ledType)
{
    if (!isShowingKeyboard())
        return;
    m_currentKeyboardLink->m_keyboardLedType = ledType;
    if (m_mainHidInterFace)
        m_mainHidInterFace->m_isClearLightData = true; // frames of the old effect are stale
    m_lightDealMain->setKeyboardLightConfig(keyboardLightRecord(0, ledType));
    m_lightDealMain->setMusicalRhythmStatus(ledType == kMusicalRhythm);
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    Q_UNUSED(ledType)
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightIndex)
    Q_UNUSED(strCustomLightName)
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    Q_UNUSED(isUsing)
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty() { }

void DDevicePage::onModifyCustomLightItemNameSuccess() { }

void DDevicePage::funCustomLightItemChanged(int usingCustomIndex)
{
    Q_UNUSED(usingCustomIndex)
}

void DDevicePage::onSendLight0x17Cmd() { }

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    Q_UNUSED(selIndex)
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    Q_UNUSED(selIndex)
}

// The keys' side of the choice: the engine gets the picture, the model and
// the effect in use. The side light comes with the side-light effects.
void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qDebug() << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                "-------------------------------------------";
    if (selIndex != 0 || !isShowingKeyboard())
        return;
    const QString model = QString::fromLatin1(m_currentHidStructInfo.hidName);
    m_lightDealMain->m_deviceModelName = model;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    m_keyboardLightView.setKeyboardPage(m_keyboardPage);
    m_lightDealMain->setLightView(&m_keyboardLightView);
    if (hasLoadedProfile())
        m_keyboardLightUsingIndex
            = m_xmlInterface->getLightUsingIndex(m_profileXmlPath.constData(), profileIndexText().constData(), 0);
    m_currentKeyboardLink->m_keyboardLedType = m_keyboardLightUsingIndex;

    const int keyCount = DDataManager::instance()->m_hidKeyNumMap.value(model, 104);
    m_lightDealMain->setKeyCount(keyCount);
    m_lightDealMain->setDeviceIdentification(QString::fromLatin1(m_currentHidStructInfo.idCode));
    m_lightDealMain->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
    m_keyboardLightView.setSideCells({});
    m_lightDealMain->m_hasSideLight = false;

    m_lightDealMain->setKeyboardLightConfig(keyboardLightRecord(0, m_keyboardLightUsingIndex));
    m_lightDealMain->setMusicalRhythmStatus(m_keyboardLightUsingIndex == kMusicalRhythm);
}

void DDevicePage::on_pushButton_LightOnOff_clicked() { }

// The shown device gets its engine's frames while the box is checked; the
// choice is kept in the profile.
void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    // Applying a profile runs this with the stored choice: the file (which
    // can be large) is written only when the choice changed.
    const QByteArray profile = profileIndexText();
    if (hasLoadedProfile()
        && m_xmlInterface->getSynchronizeStatus(m_profileXmlPath.constData(), profile.constData()) != (on ? 1 : 0))
        m_xmlInterface->setSynchronizeStatus(m_profileXmlPath.constData(), profile.constData(), on ? 1 : 0);
    const bool keyboard = m_currentHidStructInfo.type == 0;
    const bool mouse = m_currentHidStructInfo.type == 1;
    if (on) {
        if (keyboard)
            m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        else if (mouse)
            m_mouseLightDealMain->clearLedColor();
        if (m_mainHidInterFace)
            m_mainHidInterFace->m_isLightDataOutput = true;
        if (keyboard) {
            m_lightDealMain->setLightSynchronize(true);
            m_lightDealMain->setSendLightUpdataRunning(true);
        } else if (mouse) {
            m_mouseLightDealMain->setLightSynchronize(true);
            m_mouseLightDealMain->setSendLightUpdataRunning(true);
        }
        return;
    }
    if (m_mainHidInterFace)
        m_mainHidInterFace->m_isLightDataOutput = false;
    if (keyboard) {
        m_lightDealMain->setSendLightUpdataRunning(false);
        m_lightDealMain->setLightSynchronize(false);
    } else if (mouse) {
        m_mouseLightDealMain->setSendLightUpdataRunning(false);
        m_mouseLightDealMain->setLightSynchronize(false);
    }
    if (m_mainHidInterFace)
        m_mainHidInterFace->clearLightData();
}

// Leaves the mode without touching the stored choice, so the next profile
// load turns it on again.
void DDevicePage::stopLightSynchronize()
{
    ui->checkBox_LightSynchronize->setChecked(false);
    m_lightDealMain->stopAllLightThread();
    m_lightDealMain->setMusicalRhythmStatus(false);
    m_mouseLightDealMain->stopAllLightThread();
    if (m_currentHidStructInfo.type == 0)
        m_lightDealMain->setLightSynchronize(false);
    else if (m_currentHidStructInfo.type == 1)
        m_mouseLightDealMain->setLightSynchronize(false);
}

void DDevicePage::loadCustomLightList() { }

// Queues a report on the shown device's channel; a refusal (no channel, or
// the channel closed) is logged as the failed operation.
int DDevicePage::sendReport(hidReport report, const char *what)
{
    const int result = m_mainHidInterFace ? m_mainHidInterFace->sendCmd(report.data(), kHidReportSize) : -1;
    if (result < 0)
        qWarning() << QString("USB serial port [%1] Failed ...").arg(what);
    return result;
}
