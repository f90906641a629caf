// The shared frame of the key-function pages.
#include "dkeyfunctionpage.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QScopedValueRollback>

#include "app/ddatamanager.h"
#include "store/profilerecords.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/themecolorparse.h"
#include "widgets/themestyles.h"

// The page type is fixed for the page's life; the one-argument readKeyItem and saveKeyItem use it
// as the type they load and write.
DKeyFunctionPage::DKeyFunctionPage(KeyOperateType type, QWidget *parent)
    : QWidget(parent)
    , m_pageType(type)
{
}

// Both pointers are only kept, not owned. With no store, readKeyItem leaves the item at its
// preset, and a save counts as failed and is announced as such.
void DKeyFunctionPage::setInterface(MainHidInterFace *channel, xmlInterface *store)
{
    m_hidInterface = channel;
    m_xmlInterface = store;
}

// A negative key code means no key, since hasKey requires m_keyDec of 0 or more.
void DKeyFunctionPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyFunctionPage::setXmlPath(const QByteArray &macroPath, const QByteArray &profilePath)
{
    m_macroXmlPath = macroPath;
    m_profileXmlPath = profilePath;
}

// The store and the macro path stay; clearing the key code and the profile path is enough for
// hasKey to refuse every later save.
void DKeyFunctionPage::forgetKey()
{
    m_keyDec = -1;
    m_keyCharacter.clear();
    m_hidInterface = nullptr;
    m_profileXmlPath.clear();
}

// Both halves are needed: key 5 with an empty profile path, or a path with key -1, saves nothing
// and asks the user to pick a key, which is shown only during a clicked OK.
bool DKeyFunctionPage::hasKey()
{
    if (m_keyDec >= 0 && !m_profileXmlPath.isEmpty())
        return true;
    explainNothingSaved(tr("Please select one Key first!"));
    return false;
}

// m_okClicked is true only while on_pushButton_OK_clicked runs, so saves started by on-board
// clicks or by the page itself emit nothing here.
void DKeyFunctionPage::explainNothingSaved(const QString &why)
{
    if (m_okClicked)
        emit sigNothingSaved(why);
}

void DKeyFunctionPage::changAppTheme()
{
    // Before setOkCancelRow has run there is no row to style, and this does nothing.
    if (m_okCancelRow)
        m_okCancelRow->setStyleSheet(buttonStyleSheet(8));
}

// Each QString::arg call fills the lowest-numbered placeholders left: the six strings take %1 to
// %6, then the radius takes %7 and the hover colour's red, green and blue take %8 to %10, written
// as rgba with alpha 130.
QString DKeyFunctionPage::buttonStyleSheet(int radius)
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QColor hover = themecolor::withAlpha(theme.DeviceControlHoverColor, 130);
    return QStringLiteral("QPushButton{border-radius:%7px; border:1px solid rgb(%1); background-color:rgb(%2);"
                          " color:rgb(%4); font: bold 10pt \"%6\";}"
                          "QPushButton:hover{background-color:rgba(%8,%9,%10,130); border:1px solid rgb(%5);}"
                          "QPushButton:pressed{color:rgb(%5); background-color:rgb(%3); border:1px solid rgb(%5);}")
        .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor,
            theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)
        .arg(radius)
        .arg(hover.red())
        .arg(hover.green())
        .arg(hover.blue());
}

// TextDefaultColor fills both the border (%2) and the text (%3); the popup's own sheet from
// themeStyles is appended after the box's rules.
QString DKeyFunctionPage::comboStyleSheet()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    return QStringLiteral("QComboBox{background-color:rgb(%1); border:1px solid rgb(%2); color:rgb(%3);"
                          " padding-left:5px; font: bold 10pt \"%5\";}"
                          "QComboBox:hover{border:1px solid rgb(%4);}"
                          "QComboBox QAbstractItemView::item{height:40px; padding-left:10px; outline:none;}"
                          "QComboBox::drop-down{background:transparent; width:20px; padding-right:3px;}"
                          "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png); width:10px; height:10px;}"
                          "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}")
               .arg(theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextDefaultColor,
                   theme.TextCheckedColor, theme.TextFont)
        + themeStyles::comboPopup(theme, theme.DeviceControlDefaultColor);
}

void DKeyFunctionPage::styleKeyCaption(QLabel *title, QLabel *caption)
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    title->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1); font: bold 11pt \"%2\";}").arg(theme.TextDefaultColor, theme.TextFont));
    caption->setStyleSheet(QStringLiteral("QLabel{color:rgb(%1); border:1px solid rgb(%1); font: bold 11pt \"%2\";}")
                               .arg(theme.TextCheckedColor, theme.TextFont));
}

QString DKeyFunctionPage::optionsStyleSheet()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    return QStringLiteral("QLabel, QRadioButton{color:rgb(%1); font: bold 10pt \"%3\";}"
                          "QRadioButton:checked{color:rgb(%2);}"
                          "QRadioButton::indicator:checked{background-color:rgb(%2); border-radius:6px;"
                          " border:2px solid white;}")
        .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
}

QString DKeyFunctionPage::textEditStyleSheet()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    return QStringLiteral("QLabel{color:rgb(%2); font: bold 10pt \"%4\";}"
                          "QTextEdit{background-color:rgb(%1); color:rgb(%2); border:1px solid rgb(%2);"
                          " font: bold 10pt \"%4\";}"
                          "QTextEdit:hover, QTextEdit:pressed{border:1px solid rgb(%3);}")
        .arg(theme.DeviceRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont);
}

void DKeyFunctionPage::on_pushButton_OK_clicked()
{
    // The rollback sets m_okClicked for as long as okClicked runs and restores the old value on
    // every way out, early returns included, so explainNothingSaved answers only this click.
    const QScopedValueRollback<bool> clicked(m_okClicked, true);
    okClicked();
}

void DKeyFunctionPage::on_pushButton_Cancel_clicked()
{
    cancelClicked();
}

void DKeyFunctionPage::cancelClicked()
{
    emit sigClickedCancel();
}

void DKeyFunctionPage::setOkCancelRow(QFrame *row)
{
    // The row is what applyOnboardMode hides and changAppTheme restyles; until it is set, both
    // leave the row alone.
    m_okCancelRow = row;
}

void DKeyFunctionPage::applyOnboardMode(int mode)
{
    // The mode is kept even without a row, so isOnboardMode holds for pages that have none; any
    // mode but 1 shows the row again.
    m_onboardMode = mode;
    if (m_okCancelRow)
        m_okCancelRow->setVisible(mode != 1);
}

bool DKeyFunctionPage::readKeyItem(customKeyInfo &info, KeyOperateType type) const
{
    // The preset comes first, so a missing store or item leaves info at its preset. Profile and
    // key go to the store as decimal text, e.g. profile 1 and key 30 as "1" and "30".
    keyAssignment::presetNoAssignment(info);
    if (m_xmlInterface) {
        m_xmlInterface->getCustomKeyInfo(m_profileXmlPath.constData(), QByteArray::number(m_profileIndex).constData(),
            QByteArray::number(m_keyDec).constData(), info);
    }
    return keyAssignment::hasAssignment(info) && keyAssignment::operateType(info) == type;
}

bool DKeyFunctionPage::saveKeyItem(
    KeyOperateType type, const QByteArray &value, const QByteArray &repeatNum, const QByteArray &mode)
{
    // Without a key or file this returns before the store is touched, and emits neither a success
    // nor a failure signal.
    if (!hasKey())
        return false;
    const QByteArray keyCode = QByteArray::number(m_keyDec);
    // The watch is made before the store's call and read after it; its reason is what the failure
    // signal carries.
    const saveFailureWatch watch;
    // A missing store makes saved false, so it is announced as a failed save like a refused write;
    // the type goes to the store as its integer value.
    const bool saved = m_xmlInterface
        && m_xmlInterface->replaceCustomKeyInfo(m_profileXmlPath.constData(),
            QByteArray::number(m_profileIndex).constData(), keyCode.constData(), m_keyCharacter.toUtf8().constData(),
            QByteArray::number(static_cast<int>(type)).constData(), repeatNum.constData(), mode.constData(),
            value.constData());
    return announceSave(saved, type, watch.reason());
}

bool DKeyFunctionPage::saveMacroKeyItem(const QByteArray &macroIndex, const QByteArray &repeatNum,
    const QByteArray &mode, const QList<macroEventInfo> &events, const QByteArray &macroName)
{
    if (!hasKey())
        return false;
    // The checks and announcement are the same as in saveKeyItem, but the store writes the macro's
    // events and name together with the key's item, and the type is always Macro.
    const QByteArray keyCode = QByteArray::number(m_keyDec);
    const saveFailureWatch watch;
    const bool saved = m_xmlInterface
        && m_xmlInterface->replaceCustomKeyInfoBindingMacro(m_profileXmlPath.constData(),
            QByteArray::number(m_profileIndex).constData(), keyCode.constData(), m_keyCharacter.toUtf8().constData(),
            QByteArray::number(static_cast<int>(KeyOperateType::Macro)).constData(), repeatNum.constData(),
            mode.constData(), macroIndex.constData(), events, macroName.constData());
    return announceSave(saved, KeyOperateType::Macro, watch.reason());
}

bool DKeyFunctionPage::announceSave(bool saved, KeyOperateType type, const QString &reason)
{
    if (!saved) {
        qWarning().noquote() << "------------------------------ Save key" << m_keyDec << "type"
                             << static_cast<int>(type) << "failed:" << QString::fromLocal8Bit(m_profileXmlPath)
                             << reason << "--------------------------";
        emit sigCustomKeyInfoSaveFailed(reason);
        // On-board, a click saves at once: the page shows again what the
        // layer holds, not the choice that did not reach it.
        if (isOnboardMode())
            loadCustomKeyInfo();
        return false;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
    return true;
}
