// The device page's lighting slots: the effect buttons of the keys and the
// side light, the light settings panel, the light switch, the keyboard's own
// light changes and light synchronisation.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include <QDebug>

#include <iterator>

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "hid/ddevicekeyboardlink.h"
#include "hid/lighteffects.h"
#include "hid/lightreports.h"
#include "hid/mainhidinterface.h"
#include "keys/keyboardpage.h"
#include "lighting/colorwheeltool.h"
#include "lighting/lightdealmain.h"
#include "mouse/dmouseviews.h"
#include "mouse/mouselightdealmain.h"
#include "store/filetransaction.h"
#include "store/xmlinterface.h"
#include "widgets/custombutton.h"

namespace {
constexpr int kMusicalRhythm = 100;
constexpr int kCustomButton = 11;
constexpr int kKeyboardKind = 0;
constexpr int kMouseKind = 1;
// Keyboards of this kind change their effect themselves and report it.
constexpr int kSelfReportingKeyboard = 3;
constexpr int kEffectButtons = 18;
constexpr int kSideButtons = 6;
constexpr int kNoEffect = -1;

// The effect behind each effect button, by button id.
constexpr int kKeyboardEffects[kEffectButtons]
    = { 0, 3, 1, 2, 9, 5, 4, 7, 8, 12, 6, 10, 11, kNoEffect, 100, 14, 15, 16 };
constexpr int kMouseEffects[kEffectButtons] = { 0, 3, 1, 2, 6, 4, 4, 7, 8, 8, 5, 10, 11, 7, 100, 14, 15, 16 };
constexpr int kSideEffects[kSideButtons] = { 0, 4, 1, 2, 3, 5 };
// The button a mouse's around effect shows as (Radar and Ripple stand for
// nothing of their own on a mouse), by effect id.
constexpr int kMouseAroundButtons[] = { 0, 2, 3, 1, 5, 10, 4, 13, 9 };

int effectOfButton(int kind, int id)
{
    if (id < 0 || id >= kEffectButtons)
        return kNoEffect;
    if (kind == kKeyboardKind)
        return kKeyboardEffects[id];
    if (kind == kMouseKind)
        return kMouseEffects[id];
    return kNoEffect;
}

int keyboardButtonOfEffect(int ledType)
{
    for (int id = 0; id < kEffectButtons; ++id)
        if (kKeyboardEffects[id] == ledType)
            return id;
    return kNoEffect;
}

int sideButtonOfEffect(int ledType)
{
    for (int id = 0; id < kSideButtons; ++id)
        if (kSideEffects[id] == ledType)
            return id;
    return kNoEffect;
}

int effectButtonOf(int kind, int ledType)
{
    if (kind == kMouseKind)
        return ledType >= 0 && ledType < int(std::size(kMouseAroundButtons)) ? kMouseAroundButtons[ledType] : kNoEffect;
    return keyboardButtonOfEffect(ledType);
}

CustomButton *effectButton(const Ui::DDevicePage *ui, int id)
{
    CustomButton *const buttons[kEffectButtons] = { ui->toolButton_Static, ui->toolButton_Neon, ui->toolButton_Breath,
        ui->toolButton_Wave, ui->toolButton_Twinkle, ui->toolButton_Snack, ui->toolButton_Radar, ui->toolButton_Aurora,
        ui->toolButton_Ripple, ui->toolButton_SpeedRespond, ui->toolButton_Reactive, ui->toolButton_CustomLed,
        ui->toolButton_Cross, ui->toolButton_MouseDPI, ui->toolButton_MusicalRhythm, ui->toolButton_AutoRipple,
        ui->toolButton_Striation, ui->toolButton_Fireworks };
    return id >= 0 && id < kEffectButtons ? buttons[id] : nullptr;
}

CustomButton *sideButton(const Ui::DDevicePage *ui, int id)
{
    CustomButton *const buttons[kSideButtons] = { ui->toolButton_SideStatic, ui->toolButton_SideNeon,
        ui->toolButton_SideBreath, ui->toolButton_SideWave, ui->toolButton_SideCollision, ui->toolButton_SideClose };
    return id >= 0 && id < kSideButtons ? buttons[id] : nullptr;
}

CustomButton *scrollAndLogoButton(const Ui::DDevicePage *ui, int id)
{
    CustomButton *const buttons[] = { ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
        ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI };
    return id >= 0 && id < int(std::size(buttons)) ? buttons[id] : nullptr;
}

void markSelected(CustomButton *button)
{
    if (button)
        button->setSelected(true);
}

bool isUpdateOnly(int lightConfigChangedFrom)
{
    // Brightness and speed retune the running effect; colour, full-colour
    // mode and direction start it again.
    return lightConfigChangedFrom == 2 || lightConfigChangedFrom == 3;
}
} // namespace

// ---- choosing the zone and its effect ----

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    qCDebug(lcDevicePage) << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                             "-------------------------------------------";
    if (!isShowingKeyboard())
        return;
    m_colorWheelTool->m_isSideLightSelected = selIndex != 0;
    const QString model = QString::fromLatin1(m_currentHidStructInfo.hidName);
    if (m_oldDeviceItem)
        m_lightDealMain->m_deviceModelName = model;
    if (selIndex != 0) {
        m_sideLightUsingIndex = lightUsingIndex(1, m_sideLightUsingIndex);
        m_lightDealMain->m_hasSideLight = true;
        ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
        m_colorWheelTool->setLedSelMode(1, m_sideLightUsingIndex, m_lightOpenOrClose);
        m_lightDealMain->setSideLightConfig(m_colorWheelTool->m_colorInfoData);
        return;
    }

    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    m_keyboardLightView.setKeyboardPage(m_keyboardPage);
    m_lightDealMain->setLightView(&m_keyboardLightView);
    m_keyboardLightUsingIndex = lightUsingIndex(0, m_keyboardLightUsingIndex);
    m_currentKeyboardLink->m_keyboardLedType = m_keyboardLightUsingIndex;
    m_currentKeyboardLink->engineSettingsChanged();
    orderKeyboardLayers(m_keyboardLightUsingIndex);

    if (m_oldDeviceItem) {
        // A model the device list does not count is taken for a full-size board.
        const int keyCount = DDataManager::instance()->m_hidKeyNumMap.value(model, 104);
        m_lightDealMain->setKeyCount(keyCount);
        m_lightDealMain->setDeviceIdentification(QString::fromLatin1(m_currentHidStructInfo.idCode));
        m_lightDealMain->initMusicalRhythm(keyCount, 11, 30.0, 930.0);
    }

    const bool hasSideLight = m_keyboardPage && !m_keyboardPage->m_sideLightList.isEmpty();
    m_lightDealMain->m_hasSideLight = hasSideLight;
    m_keyboardLightView.setSideCells(hasSideLight ? m_keyboardPage->m_sideLightList : QList<sideLightButtonCustom *>());
    if (hasSideLight) {
        m_colorWheelTool->setLedSelMode(1, m_sideLightUsingIndex, m_lightOpenOrClose);
        m_lightDealMain->setSideLightConfig(m_colorWheelTool->m_colorInfoData);
    }
    m_colorWheelTool->setLedSelMode(0, m_keyboardLightUsingIndex, m_lightOpenOrClose);
    m_lightDealMain->setKeyboardLightConfig(m_colorWheelTool->m_colorInfoData);
    m_lightDealMain->setMusicalRhythmStatus(m_keyboardLightUsingIndex == kMusicalRhythm);
}

// The zone's effect in use as the profile holds it; fallback without a profile.
int DDevicePage::lightUsingIndex(int zone, int fallback) const
{
    if (!hasLoadedProfile())
        return fallback;
    return m_xmlInterface->getLightUsingIndex(m_profileXmlPath.constData(), profileIndexText().constData(), zone);
}

// A zone holds an unsaved change while the effect it shows is not the one
// its profile has in use; choosing the one in use again is no change. A
// flag cleared elsewhere (saved, discarded, tab or device left) leaves no
// zone pending.
void DDevicePage::noteLightChoice(int zone, int ledType)
{
    if (m_stopPageIndexp != 1)
        return;
    if (!m_isLightModeChanged)
        m_changedLightZones = 0;
    int fallback = m_keyboardLightUsingIndex;
    if (m_currentHidStructInfo.type == kMouseKind)
        fallback = zone == 0 ? m_mouseAroundLightUsingIndex
                             : zone == 1 ? m_mouseScrollLightUsingIndex : m_mouseLogoLightUsingIndex;
    else if (zone == 1)
        fallback = m_sideLightUsingIndex;
    if (ledType != lightUsingIndex(zone, fallback))
        m_changedLightZones |= 1u << zone;
    else
        m_changedLightZones &= ~(1u << zone);
    m_isLightModeChanged = m_changedLightZones != 0;
}

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    m_curLedIndex = selIndex;
    resetLedButtons();
    const int ledType = effectOfButton(m_currentHidStructInfo.type, selIndex);
    if (ledType == kNoEffect)
        return;
    noteLightChoice(0, ledType);
    keyBoardLedType(ledType);
    markSelected(effectButton(ui, selIndex));
}

void DDevicePage::keyBoardLedType(int ledType)
{
    m_colorWheelTool->setLedType(ledType, m_lightOpenOrClose);
    const colorInfoData record = m_colorWheelTool->m_colorInfoData;
    if (isShowingKeyboard()) {
        m_currentKeyboardLink->m_keyboardLedType = ledType;
        m_currentKeyboardLink->engineSettingsChanged();
        if (m_mainHidInterFace)
            m_mainHidInterFace->m_isClearLightData = true; // frames of the old effect are stale
        m_lightDealMain->setKeyboardLightConfig(record);
        m_lightDealMain->setMusicalRhythmStatus(ledType == kMusicalRhythm);
        if (ledType != kMusicalRhythm)
            showCustomLightEditing(ledType == kKeyboardEffectCustom);
        orderKeyboardLayers(ledType);
    } else if (isShowingMouse()) {
        if (ledType == kMouseAroundEffectDpi)
            loadDpiColorList();
        m_currentKeyboardLink->m_mouseAroundLedType = ledType;
        m_currentKeyboardLink->engineSettingsChanged();
        if (m_mainHidInterFace)
            m_mainHidInterFace->m_isClearLightData = true;
        m_mouseLightDealMain->setAroundLightConfig(record);
    }
}

// Custom per-key editing and its lists go with the Custom effect.
void DDevicePage::showCustomLightEditing(bool on)
{
    if (m_keyboardPage)
        m_keyboardPage->setCustomLightMode(on);
    if (on)
        loadCustomLightList();
    ui->frame_CustomLight->setVisible(on);
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    m_curSideLedIndex = selIndex;
    resetSideLedButtons();
    if (selIndex < 0 || selIndex >= kSideButtons)
        return;
    noteLightChoice(1, kSideEffects[selIndex]);
    keyBoardSideLedType(kSideEffects[selIndex]);
    markSelected(sideButton(ui, selIndex));
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    m_colorWheelTool->setLedType(ledType, m_lightOpenOrClose);
    m_lightDealMain->setSideLightConfig(m_colorWheelTool->m_colorInfoData);
}

void DDevicePage::onSelectKeyboardLightType(int selLedType)
{
    if (selLedType == kKeyboardEffectCustom) {
        showCustomLightEditing(true);
        resetLedButtons();
        m_curLedIndex = kCustomButton;
        markSelected(ui->toolButton_CustomLed);
        return;
    }
    showCustomLightEditing(false);
    // One effect is drawn as chosen: the one the keyboard now runs, not also
    // the last one clicked on this or another device.
    resetLedButtons();
    const int id = keyboardButtonOfEffect(selLedType);
    if (id == kNoEffect)
        return;
    m_curLedIndex = id;
    markSelected(effectButton(ui, id));
}

void DDevicePage::onSelectSideLightType(int selLedType)
{
    resetSideLedButtons();
    const int id = sideButtonOfEffect(selLedType);
    if (id == kNoEffect)
        return;
    m_curSideLedIndex = id;
    markSelected(sideButton(ui, id));
}

// ---- the panel's edits, OK and Cancel ----

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    const colorInfoData record = m_colorWheelTool->m_colorInfoData;
    const bool update = isUpdateOnly(lightConfigChangedFrom);
    if (m_currentHidStructInfo.type != kKeyboardKind) {
        if (ledSelMode == 0)
            update ? m_mouseLightDealMain->updateAroundLightConfig(record)
                   : m_mouseLightDealMain->setAroundLightConfig(record);
        else if (ledSelMode == 1)
            update ? m_mouseLightDealMain->updateScrollLightConfig(record)
                   : m_mouseLightDealMain->setScrollLightConfig(record);
        else if (ledSelMode == 2)
            update ? m_mouseLightDealMain->updateLogoLightConfig(record)
                   : m_mouseLightDealMain->setLogoLightConfig(record);
        return;
    }
    if (ledSelMode == 0 && m_curLedIndex == kCustomButton) {
        // With Custom the colour goes to the keys picked on the picture.
        if (update)
            m_lightDealMain->updateKeyboardLightConfig(record);
        else if (m_keyboardPage)
            m_keyboardPage->setSelectKeyColor(record.ledModeR, record.ledModeG, record.ledModeB);
        return;
    }
    if (m_stopPageIndexp != 1)
        return;
    if (ledSelMode == 0)
        update ? m_lightDealMain->updateKeyboardLightConfig(record) : m_lightDealMain->setKeyboardLightConfig(record);
    else
        update ? m_lightDealMain->updateSideLightConfig(record) : m_lightDealMain->setSideLightConfig(record);
}

void DDevicePage::onSendSetKeyboardColorData()
{
    qCDebug(lcDevicePage)
        << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    const colorInfoData color = m_colorWheelTool->m_colorInfoData;
    m_keyboardLightUsingIndex = color.ledType;
    if (color.ledType == kKeyboardEffectCustom) {
        saveCustomLightList();
        return;
    }
    if (m_isLightPageShown)
        m_lightDealMain->setKeyboardLightConfig(color);
    send0x07Cmd(color);
}

void DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    if (sendReport(keyboardLightReport(colorData, zoneLightModes(0)), "Write Led") >= 0)
        qCDebug(lcDevicePage) << QString("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType);
}

void DDevicePage::onSendSetSideColorData()
{
    qCDebug(lcDevicePage) << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    const colorInfoData color = m_colorWheelTool->m_colorInfoData;
    m_sideLightUsingIndex = color.ledType;
    if (sendReport(sideLightReport(color, zoneLightModes(1)), "Write Side Led") >= 0)
        qCDebug(lcDevicePage) << QString("USB serial port [Write Side Led] Successful ... ledType:%1").arg(color.ledType);
}

void DDevicePage::onSetLightEffectSuccessful()
{
    m_isLightModeChanged = false;
    showPageNotice(tr("Set light effect successfully"));
}

// Cancel goes back to the effect the zone has in use, on the buttons, the
// panel and the picture; the device already shows it, so nothing is sent.
void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    const int kind = m_currentHidStructInfo.type;
    if (ledSelMode == 0) {
        const int ledType
            = lightUsingIndex(0, kind == kMouseKind ? m_mouseAroundLightUsingIndex : m_keyboardLightUsingIndex);
        m_curLedIndex = effectButtonOf(kind, ledType);
        noteLightChoice(0, ledType);
        resetLedButtons();
        if (kind != kKeyboardKind && kind != kMouseKind)
            return;
        keyBoardLedType(ledType);
        markSelected(effectButton(ui, m_curLedIndex));
        return;
    }
    if (kind == kMouseKind) {
        const int ledType
            = lightUsingIndex(ledSelMode, ledSelMode == 1 ? m_mouseScrollLightUsingIndex : m_mouseLogoLightUsingIndex);
        noteLightChoice(ledSelMode, ledType);
        m_colorWheelTool->setLedType(ledType, m_lightOpenOrClose);
        if (ledSelMode == 1)
            m_mouseLightDealMain->setScrollLightConfig(m_colorWheelTool->m_colorInfoData);
        else
            m_mouseLightDealMain->setLogoLightConfig(m_colorWheelTool->m_colorInfoData);
        resetScrollAndLogoLedButtons();
        m_curScrollAndLogoLedIndex = ledType;
        markSelected(scrollAndLogoButton(ui, ledType));
        return;
    }
    const int ledType = lightUsingIndex(1, m_sideLightUsingIndex);
    noteLightChoice(1, ledType);
    m_curSideLedIndex = sideButtonOfEffect(ledType);
    resetSideLedButtons();
    keyBoardSideLedType(ledType);
    markSelected(sideButton(ui, m_curSideLedIndex));
}

// ---- the light switch ----

// Any value but 0 is off, as the store reads it and the device is sent it.
void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    m_isLightOpen = ledOpenOrClose == 0;
    ui->pushButton_LightOnOff->setStyleSheet(m_isLightOpen
            ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}")
            : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}"));
    showLightOnOffOnPicture(m_isLightOpen);
}

// The new state is stored, then sent: a save that fails is told with its
// reason and sends nothing, and a refused report takes the saves back, so
// page, profile and device agree in every case.
void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    if (!hasLoadedProfile())
        return;
    // A light the keyboard reported and whose save still waits is older
    // than this press: saved first (and shown), so the switch acts on it and
    // its save cannot land over the switch later.
    if (m_currentKeyboardLink)
        m_currentKeyboardLink->settleReportedLight(0, true);
    const char *path = m_profileXmlPath.constData();
    const QByteArray profile = profileIndexText();
    const int usingIndex = m_xmlInterface->getLightUsingIndex(path, profile.constData(), 0);
    colorInfoData light;
    if (!m_xmlInterface->getLightInfo(path, profile.constData(), 0, usingIndex, light))
        return;
    const bool wasOff = m_xmlInterface->getLightOpenOrClose(path, profile.constData()) != 0;
    const int newState = wasOff ? 0 : 1;
    const bool mouse = m_currentHidStructInfo.type == kMouseKind;

    fileTransaction change;
    const bool stored = m_xmlInterface->setLightInfoOpenOrClose(path, profile.constData(), 0, usingIndex, newState)
        && m_xmlInterface->setLightOpenOrClose(path, profile.constData(), newState);
    if (!stored || change.failed()) {
        change.rollback();
        showSaveFailed(change.reason());
        showStoredLightOnOff();
        return;
    }
    if (sendReport(lightSwitchReport(light, newState, mouse, zoneLightModes(0)), "Write Led") < 0) {
        change.rollback();
        showPageNotice(tr("Operate failed"));
        showStoredLightOnOff();
        return;
    }
    change.commit();
    qCDebug(lcDevicePage) << QString("USB serial port [Write Led] Successful ... ledType:%1").arg(light.ledType);
    showStoredLightOnOff();
    showPageNotice(wasOff ? tr("Open light successful") : tr("Close light successful"));
}

// The switch, the pictures and, on the light tab, the side panel as the
// current profile holds them.
void DDevicePage::showStoredLightOnOff()
{
    m_lightOpenOrClose
        = m_xmlInterface->getLightOpenOrClose(m_profileXmlPath.constData(), profileIndexText().constData());
    m_isLightOpen = m_lightOpenOrClose == 0;
    if (m_stopPageIndexp == 1)
        showLightOnOffState();
    else
        showLightSwitchImage();
    if (m_currentHidStructInfo.type == kMouseKind && m_mouseLightPage)
        m_mouseLightPage->setMouseShowDisabled(m_lightOpenOrClose);
}

// ---- what the keyboard reports ----

// The keyboard changed its effect itself; the link has stored it in the
// profile. Keyboards that do so show it at once on the light tab.
void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType)
{
    qCDebug(lcDevicePage) << "------------------------------------- hidType" << hidType << " ledType:" << ledType;
    // Another keyboard's light (two of one model) is no change of the one shown.
    if (m_currentHidStructInfo.type != kKeyboardKind || m_hidDeviceType != kSelfReportingKeyboard || !m_isLightPageShown
        || !m_currentKeyboardLink || senderLink() != m_currentKeyboardLink)
        return;
    if (m_currentKeyboardLink->m_sideLightTypeList.modes.isEmpty()) {
        onCurIndexChanged_LedSelect(0);
        return;
    }
    ui->pushButton_SideLed->setChecked(hidType != 0);
    ui->pushButton_KeyboardLed->setChecked(hidType == 0);
    onCurIndexChanged_LedSelect(hidType);
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    if (m_keyboardPage)
        m_keyboardPage->setColorBuildUp(listColorScale, listColor);
}

void DDevicePage::onInitColorOver()
{
    qCDebug(lcDevicePage) << "------------------- onInitColorOver ------------------";
}

// ---- light synchronisation ----

void DDevicePage::onSendLight0x17Cmd()
{
    if (sendReport(lightSyncReport(ui->checkBox_LightSynchronize->isChecked()), " Into Light Synchronous ") >= 0)
        qCDebug(lcDevicePage) << "USB serial port [ Into Light Synchronous ] Successful ...";
}

// The shown device gets its engine's frames while the box is checked; the
// choice is kept in the profile.
void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    const bool on = ui->checkBox_LightSynchronize->isChecked();
    // Applying a profile runs this with the stored choice: the file (which
    // can be large) is written only when the choice changed.
    // A choice the profile did not take is told, and the box shows the
    // stored one again with the mode it had.
    const QByteArray profile = profileIndexText();
    if (hasLoadedProfile()
        && m_xmlInterface->getSynchronizeStatus(m_profileXmlPath.constData(), profile.constData()) != (on ? 1 : 0)) {
        const saveFailureWatch watch;
        if (!m_xmlInterface->setSynchronizeStatus(m_profileXmlPath.constData(), profile.constData(), on ? 1 : 0)
            || watch.failed()) {
            showSaveFailed(watch.reason());
            ui->checkBox_LightSynchronize->setChecked(
                m_xmlInterface->getSynchronizeStatus(m_profileXmlPath.constData(), profile.constData()) == 1);
            return;
        }
    }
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

// Queues a report on the shown device's channel; a refusal (no channel, or
// the channel closed) is logged as the failed operation.
int DDevicePage::sendReport(hidReport report, const char *what)
{
    const int result = m_mainHidInterFace ? m_mainHidInterFace->sendCmd(report.data(), kHidReportSize) : -1;
    if (result < 0)
        qWarning() << QString("USB serial port [%1] Failed ...").arg(what);
    return result;
}

lightModeList DDevicePage::zoneLightModes(int zone) const
{
    const DDeviceKeyboardLink *link = m_currentKeyboardLink;
    if (!link)
        return {};
    if (m_currentHidStructInfo.type == kMouseKind) {
        const lightModeList *zones[]
            = { &link->m_aroundLightTypeList, &link->m_scrollLightTypeList, &link->m_logoLightTypeList };
        return zone >= 0 && zone < 3 ? *zones[zone] : lightModeList {};
    }
    return zone == 0 ? link->m_lightTypeList : zone == 1 ? link->m_sideLightTypeList : lightModeList {};
}
