// The device page's language refresh and its colour theme.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/ddatamanager.h"
#include "app/settledsave.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/dperformancepage.h"
#include "hid/ddevicekeyboardlink.h"
#include "keys/dcustomeventlistpage.h"
#include "keys/dkeyfunctionpages.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyboardpage.h"
#include "lighting/colorwheeltool.h"
#include "lighting/dcustomlightlistitem.h"
#include "mouse/dmouseviews.h"
#include "onboard/donboardpage.h"
#include "store/xmlinterface.h"
#include "widgets/batteryitem.h"
#include "widgets/cbnotice.h"
#include "widgets/custombutton.h"
#include "widgets/themecolorparse.h"
#include "widgets/themestyles.h"

#include <QButtonGroup>

namespace {
void selectGroupButton(QAbstractButton *member, int id)
{
    if (!member || !member->group())
        return;
    if (auto *button = qobject_cast<CustomButton *>(member->group()->button(id)))
        button->setSelected(true);
}

// Selected and hover shades let the background picture through by the
// theme's own alpha; without pictures they are opaque.
QColor selectorShade(const QString &text, bool bgImages)
{
    return themecolor::withAlpha(text, bgImages ? text.section(',', 3, 3).trimmed().toInt() : 255);
}

// A hover shade: the colour's own red, green and blue at a fixed alpha (a
// theme colour may carry an alpha of its own, which a sheet cannot take twice).
QString hoverShade(const QString &colour)
{
    const QColor opaque = themecolor::opaque(colour);
    return QString("rgba(%1,%2,%3,130)").arg(opaque.red()).arg(opaque.green()).arg(opaque.blue());
}

QString oneColour(const QString &selector, const QString &colour)
{
    return QString("%1{background-color: rgb(%2);}").arg(selector, colour);
}

// Scroll areas over the page's own colour stay see-through.
QString clearColour(const QString &selector)
{
    return QString("%1{background-color: %2;}").arg(selector, themecolor::clearBackground());
}

QString barButtonSheet(const ThemeColor &t)
{
    return QString("QPushButton{border-radius:0px; border: 0px solid rgb(195, 160, 129); background-color: rgb(%1);"
                   " color: rgb(%3); font: 75 12pt \"%5\";}"
                   "QPushButton:hover{background-color: %6;}"
                   "QPushButton:pressed{color: rgb(%4); background-color: rgb(%2);}"
                   "QPushButton::unchecked{color: rgb(%3); font: 75 12pt \"%5\";}"
                   "QPushButton::checked{color: rgb(%4); background-color: rgb(%2);}")
        .arg(t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont,
            hoverShade(t.DeviceControlHoverColor));
}

QString framedButtonSheet(const ThemeColor &t, int radius)
{
    return QString("QPushButton{border-radius:%7px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                   " color: rgb(%4); font: 75 10pt \"%6\";}"
                   "QPushButton:hover{background-color: %8; border: 1px solid rgb(%5);}"
                   "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5);}")
        .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.DeviceControlHoverColor, t.TextDefaultColor,
            t.TextCheckedColor, t.TextFont)
        .arg(radius)
        .arg(hoverShade(t.DeviceControlHoverColor));
}

QString roundedButtonSheet(const ThemeColor &t, const QString &selector)
{
    return QString("%7{border-radius: 6px; border: 1px solid rgb(%2); background-color: rgb(%1); color: rgb(%3);"
                   " font: 75 10pt \"%6\";}"
                   "%7:hover{background-color: %8; border: 1px solid rgb(%5);}"
                   "%7:pressed{color: rgb(%5); background-color: rgb(%4); border: 1px solid rgb(%5);}")
        .arg(t.DeviceControlDefaultColor, t.DeviceBorderColor, t.TextDefaultColor, t.DeviceControlHoverColor,
            t.TextCheckedColor, t.TextFont, selector, hoverShade(t.DeviceControlHoverColor));
}

QString comboBoxSheet(const ThemeColor &t)
{
    return QString("QComboBox{background-color: rgb(%1); padding-left:5px ; border: 1px solid rgb(%2);"
                   " font: 75 10pt \"%5\"; color: rgb(%3);}"
                   "QComboBox:hover{border: 1px solid rgb(%4);}"
                   "QComboBox QAbstractItemView::item{height:40px; left:10px;}"
                   "QComboBox::down-arrow{border-image: url(:/images/publicIco/comboxDef.png); width:  10px;"
                   " height: 10px;}"
                   "QComboBox::down-arrow:hover{border-image: url(:/images/publicIco/comboxDef.png);}"
                   "QComboBox::down-arrow:on{border-image: url(:/images/publicIco/comboxSel.png);}"
                   "QComboBox::drop-down{width:20px; padding-right:3px; background:transparent; position: relative;"
                   " top: 0px; right: 0px;}")
               .arg(t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont)
        + themeStyles::comboPopup(t, t.DeviceControlDefaultColor);
}
} // namespace

// A language change keeps every selection: the reset of the selector
// buttons deselects them, so the ones in use are selected again.
void DDevicePage::updataAllUI()
{
    ui->retranslateUi(this);
    // The texts set from the devices' replies, which the retranslation
    // replaced with the form's placeholders.
    if (!m_downloadProgressText.isEmpty())
        ui->label_LogMsg->setText(m_downloadProgressText);
    if (!m_connectionText.isEmpty())
        ui->label_Mode->setText(m_connectionText);
    initButtonTexts();
    if (m_selModeIndex == 1)
        showKeyEventSelectors(true);
    if (m_oldDeviceItem) {
        ui->label_ProductName->setText(m_oldDeviceItem->m_productName);
        ui->label_DeviceName->setText(m_oldDeviceItem->m_likeName);
    }
    showHeaderProfileName(m_currentProfileName);

    if (m_curKeyFunctionIndex >= 0 && m_curKeyFunctionIndex <= 10)
        selectGroupButton(ui->toolButton_Default, m_curKeyFunctionIndex);
    else if (m_curKeyFunctionIndex == 19)
        ui->toolButton_KeyConfigFunction->setSelected(true);
    else if (m_curKeyFunctionIndex >= 20 && m_curKeyFunctionIndex <= 27)
        ui->toolButton_KBLightAbout->setSelected(true);
    else if (m_curKeyFunctionIndex >= 30 && m_curKeyFunctionIndex <= 34)
        ui->toolButton_SideLightAbout->setSelected(true);
    if (m_curLedIndex >= 0 && m_curLedIndex <= 17 && m_curLedIndex != 13)
        selectGroupButton(ui->toolButton_Static, m_curLedIndex);
    if (m_curSideLedIndex >= 0 && m_curSideLedIndex <= 5)
        selectGroupButton(ui->toolButton_SideStatic, m_curSideLedIndex);

    QList<DKeyFunctionPage *> pages = keyFunctionPages();
    pages.swapItemsAt(0, 1); // the macro page goes first here
    for (DKeyFunctionPage *page : qAsConst(pages))
        page->updataAllUI();
    m_performancePage->updataAllUI();
    m_customEventListPage->updataAllUI();
    refillCustomEventList();
    m_colorWheelTool->updataAllUI();
    if (m_currentHidStructInfo.type == 1) {
        if (m_mousePage) {
            m_mousePage->resetAllButtonText();
            captionMouseButtons();
        }
        if (m_mouseLightPage)
            m_mouseLightPage->updataAllUI();
    }
    // The mouse's tool pages live as long as the page, also while a keyboard
    // is shown: they follow the change now, or they would show the old
    // language when the mouse comes back.
    m_mousePerformanceView->updataAllUI();
    // The DPI view reloads the level from the profile and sends it: the
    // mouse's own DPI key presses still settling are stored first.
    if (m_dpiKeySave)
        m_dpiKeySave->flush();
    m_mouseConfigView->updataAllUI();
    if (m_selModeIndex == 1 && m_onboardLayer >= 0 && m_onboardLayer <= 2)
        onCurIndexChangedOn_board(m_onboardLayer);
}

// Before any device, and after the last one left, there is no profile file:
// the list then stays as it is rather than asking the store about no path.
void DDevicePage::refillCustomEventList()
{
    if (hasLoadedProfile())
        m_customEventListPage->loadCustomEventList(
            m_xmlInterface, m_profileXmlPath.constData(), m_currentProfileIndex, m_softKeyMap);
}

// Applying a mouse profile, a language change and a theme change all caption
// the buttons the same way. An item that is gone (its record comes back
// empty) or that was written as "no function" (-1) is listed but keeps the
// default caption and stays out of the button map.
void DDevicePage::captionMouseButtons()
{
    m_mouseKeyInfoMap.clear();
    if (!hasLoadedProfile())
        return;
    const QByteArray index = profileIndexText();
    QList<QByteArray> codes;
    m_xmlInterface->getCustomKeyList(m_profileXmlPath.constData(), index.constData(), codes);
    m_customKeyCodeList.clear();
    for (const QByteArray &code : qAsConst(codes)) {
        customKeyInfo info {};
        m_xmlInterface->getCustomKeyInfo(m_profileXmlPath.constData(), index.constData(), code.constData(), info);
        m_customKeyCodeList.append(QString::fromLatin1(code));
        const int keyCode = QByteArray(info.keyCode).toInt();
        if (keyCode == 0 || keyCode == -1)
            continue;
        if (m_mousePage)
            m_mousePage->setKeyInfo(code.toInt(), info);
        m_mouseKeyInfoMap.insert(code.toInt(), info);
    }
}

// Rebuilt rows lose their marks: custom keys show again while the key or the
// profile tab is shown; on the light tab the keys keep showing their light.
void DDevicePage::remarkCustomKeys()
{
    if (!m_keyboardPage || m_currentHidStructInfo.type != 0 || (m_stopPageIndexp != 0 && m_stopPageIndexp != 2))
        return;
    for (const QString &code : qAsConst(m_customKeyCodeList)) {
        if (keyboardButCustom *button = m_keyboardPage->m_keyButtonMap.value(code.toInt()))
            button->setCustomKeyStatus(true);
    }
}

void DDevicePage::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor t = data->m_themeColor;
    QFont bold = data->getFont(0);

    m_notice->followTheme(t);

    if (!m_hidStructInfoMap.isEmpty()) {
        for (DDeviceListItem *item : qAsConst(m_deviceItemList))
            item->changAppTheme();
    }

    ui->frame_10->setStyleSheet(oneColour("QFrame#frame_ConfigSelect", t.DeviceListAreaDefaultBgColor)
        + oneColour("QFrame#frame_DeviceList", t.DeviceListAreaDefaultBgColor));
    ui->scrollArea->setStyleSheet(clearColour("QScrollArea#scrollArea"));
    ui->scrollAreaWidgetContents->setStyleSheet(
        oneColour("QWidget#scrollAreaWidgetContents", t.DeviceListAreaDefaultBgColor));
    ui->label_currentProfileName->setStyleSheet(
        QString("QLabel#label_currentProfileName{color: rgb(%1);}").arg(t.TextDefaultColor));
    // The on-board download's progress, readable on light themes too.
    ui->label_LogMsg->setStyleSheet(
        QString("QLabel{color:rgb(%1); font-weight:75; font-size:12pt;}").arg(t.TextDefaultColor));
    bold.setPointSize(12);
    ui->label_currentProfileName->setFont(bold);

    ui->frame->setStyleSheet(QString("QFrame#frame{background-color: rgb(%1); border: none;"
                                     " border-right: 2px solid rgb(%2);}")
                                 .arg(t.DeviceLeftBgColor, t.DeviceBorderColor));
    for (QWidget *centre : { ui->frame_2, ui->frame_18, ui->frame_20, ui->frame_31 })
        centre->setStyleSheet(oneColour("QFrame#" + centre->objectName(), t.DeviceCenterBgColor));
    ui->frame_9->setStyleSheet(
        QString("QFrame#frame_9{background-color: rgb(%1); border: none;"
                " border-bottom: 3px solid rgb(%2);}"
                "QLabel#label_ProductName{ color: rgb(%3); }"
                "QLabel#label_DeviceName{  color: rgb(%4); }")
            .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor, t.TextDefaultColor));
    bold.setPointSize(14);
    ui->label_ProductName->setFont(bold);
    ui->label_DeviceName->setFont(bold);

    ui->label_ElectricityNum->setColor(themecolor::withAlpha(t.TextCheckedColor, 255));
    ui->frame_StatusShow->setStyleSheet(QString("QLabel{color: rgb(%1);}").arg(t.TextDefaultColor));
    bold.setPointSize(10);
    ui->label_Mode->setFont(bold);

    // The bottom panel (key, light and mouse tools) is a framed panel in the
    // form only for its layout; its native 1-px raised border drew a light
    // line around it.
    ui->frame_6->setStyleSheet(QStringLiteral("QFrame#frame_6{border: none;}"));
    const QString barButtons = barButtonSheet(t);
    ui->frame_19->setStyleSheet(barButtons);
    ui->lightOperateFrame->setStyleSheet(
        QString("QCheckBox{color: rgb(%1);}"
                "QCheckBox:unchecked{color: rgb(%1);}"
                "QCheckBox:checked{color: rgb(%2);}"
                "QCheckBox::indicator{width: 13px; height: 13px;}"
                "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(t.TextDefaultColor, t.TextCheckedColor));
    ui->label_2->setStyleSheet(QString("QLabel#label_2{color: rgb(%1);}").arg(t.TextDefaultColor));
    bold.setPointSize(11);
    ui->checkBox_LightSynchronize->setFont(bold);
    ui->label_2->setFont(bold);

    ui->widget_4->setStyleSheet(themecolor::thinScrollBarSheet(t.HomeScrollBarBgColor));
    ui->scrollArea_3->setStyleSheet(clearColour("QScrollArea#scrollArea_3"));
    ui->scrollAreaWidgetContents_3->setStyleSheet(clearColour("QWidget#scrollAreaWidgetContents_3"));

    // Every row, shown or not: a row skipped now would show the old theme
    // when the custom light is next picked.
    for (DCustomLightListItem *row : qAsConst(m_customLightItemList))
        row->changAppTheme();

    ui->label_MacroGroup->setStyleSheet(
        QString("QLabel#label_MacroGroup{color: rgb(%1); font: 75 12pt \"%2\";}").arg(t.TextCheckedColor, t.TextFont));
    ui->frame_22->setStyleSheet(oneColour("QFrame#frame_22", t.DeviceCenterBgColor));
    ui->frame_27->setStyleSheet(
        QString("QFrame#frame_27{border: none; border-bottom: 2px solid rgb(%1);}").arg(t.DeviceBorderColor));
    ui->widget_profile->setStyleSheet(themecolor::thinScrollBarSheet(t.HomeScrollBarBgColor));
    ui->scrollArea_2->setStyleSheet(clearColour("QScrollArea#scrollArea_2"));
    ui->scrollAreaWidgetContents_2->setStyleSheet(clearColour("QWidget#scrollAreaWidgetContents_2"));
    // Rows take the theme's colours when they are built.
    rebuildProfileList(0);
    ui->frame_13->setStyleSheet(oneColour("QFrame#frame_13", t.DeviceRightBgColor));
    ui->page_profileModify->setStyleSheet(
        QString("QLabel{color: rgb(%1); font: 75 10pt \"%4\";}"
                "QTextEdit, QLineEdit{color: rgb(%1); font: 75 10pt \"%4\"; background-color: rgb(%2);"
                " border: 1px solid rgb(%1);}"
                "QTextEdit:hover, QLineEdit:hover{border: 1px solid rgb(%3);}"
                "QTextEdit:pressed, QLineEdit:pressed{border: 1px solid rgb(%3);}")
            .arg(t.TextDefaultColor, t.DeviceRightBgColor, t.TextCheckedColor, t.TextFont));
    ui->lineEdit_OnboardModifyProfileName->setStyleSheet(
        QString("QLineEdit{color: rgb(%2); font: 75 10pt \"%4\"; background-color: rgb(%1);"
                " border: 1px solid rgb(%2);}"
                "QLineEdit:hover{border: 1px solid rgb(%3);}"
                "QLineEdit:pressed{border: 1px solid rgb(%3);}")
            .arg(t.MacroLeftBgColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont));
    ui->pushButton_selectAppPath->setStyleSheet(framedButtonSheet(t, 0));
    ui->frame_26->setStyleSheet(framedButtonSheet(t, 8));
    for (QWidget *bar : { ui->frame_7, ui->frame_ModeSelect, ui->frame_Onboard })
        bar->setStyleSheet(barButtons);
    // The on-board help is a "?" in a ring of the text colour, readable on
    // the device bar's colour in every theme (a fixed dark picture was not).
    ui->toolButton_Explain->setText(QStringLiteral("?"));
    ui->toolButton_Explain->setStyleSheet(
        QString("QToolButton#toolButton_Explain{border-image: none; background: transparent; color: rgb(%1);"
                " border: 1px solid rgb(%1); border-radius: 7px; font: bold 9px \"%3\"; padding: 0px;}"
                "QToolButton#toolButton_Explain:hover{color: rgb(%2); border-color: rgb(%2);}")
            .arg(themecolor::readableText(t.TextDefaultColor, { t.DeviceListAreaDefaultBgColor }),
                themecolor::readableText(t.TextCheckedColor, { t.DeviceListAreaDefaultBgColor }),
                t.TextFont));
    ui->comboBox_OnboardProfile->setStyleSheet(comboBoxSheet(t));
    ui->pushButton_Fn1Key->setStyleSheet(roundedButtonSheet(t, "QPushButton"));
    ui->toolButton_OnboardDownload->setStyleSheet(roundedButtonSheet(t, "QToolButton"));
    ui->toolButton_RestoreFactorySettings->setStyleSheet(roundedButtonSheet(t, "QToolButton"));
    ui->label_Tip->setStyleSheet(QString("QLabel#label_Tip{color:rgb(%1);}").arg(t.TextCheckedColor));
    QFont tipFont = bold;
    tipFont.setPointSize(22);
    ui->label_Tip->setFont(tipFont);

    const bool bgImages = data->m_bgImageIsUsing;
    for (CustomButton *selector : findChildren<CustomButton *>()) {
        selector->setThemeColor(selectorShade(t.DeviceLeftAreaItemSelectedColor, bgImages),
            selectorShade(t.DeviceLeftAreaItemHoverColor, bgImages), themecolor::withAlpha(t.DeviceLeftBgColor, 1),
            themecolor::withAlpha(t.DeviceLeftAreaItemTextDefaultColor, 255),
            themecolor::withAlpha(t.DeviceLeftAreaItemTextSelectedColor, 255), t.TextFont);
    }

    remarkCustomKeys();

    ui->frame_16->setStyleSheet(oneColour("QFrame#frame_16", t.DeviceRightBgColor));
    m_colorWheelTool->changAppTheme();
    ui->frame_3->setStyleSheet(oneColour("QFrame#frame_3", t.DeviceRightBgColor));

    for (DKeyFunctionPage *page : keyFunctionPages())
        page->changAppTheme();
    m_performancePage->changAppTheme();
    m_customEventListPage->changAppTheme();
    refillCustomEventList();
    m_softKeyboardPage->changAppTheme();
    if (m_onboardPage)
        m_onboardPage->changAppTheme();
    if (m_keyboardPage)
        m_keyboardPage->changAppTheme();
    if (m_mousePage) {
        m_mousePage->changAppTheme();
        m_mousePage->resetAllButtonText();
        captionMouseButtons();
    }
    if (m_mouseLightPage)
        m_mouseLightPage->changAppTheme();
    m_mousePerformanceView->changAppTheme();
    if (m_dpiKeySave) // as for a change of language
        m_dpiKeySave->flush();
    m_mouseConfigView->changAppTheme();
}
