// The device page's lighting slots: effect lists, the light settings panel,
// the light switch and light synchronisation.
#include "ddevicepage.h"

void DDevicePage::onUpdateCustomLight() { }

void DDevicePage::onSendSetKeyboardColorData() { }

void DDevicePage::onSendSetSideColorData() { }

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
    Q_UNUSED(colorData)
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
    Q_UNUSED(ledType)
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

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    Q_UNUSED(selIndex)
}

void DDevicePage::on_pushButton_LightOnOff_clicked() { }

void DDevicePage::on_checkBox_LightSynchronize_clicked() { }

void DDevicePage::stopLightSynchronize() { }

void DDevicePage::loadCustomLightList() { }
