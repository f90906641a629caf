// The MACRO page, as far as the main window needs it.
#include "dmacropage.h"

#include "app/ddatamanager.h"
#include "keys/keylayout.h"
#include "store/xmlinterface.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
{
    m_title = new QLabel(this);
    m_title->setObjectName("label_MacroTitle");
    m_macroList = new QListWidget(this);
    m_macroList->setObjectName("listWidget_Macro");
    m_macroList->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_title);
    layout->addWidget(m_macroList, 1);
    updataAllUI();
    changAppTheme();
    loadKeyboardInfo();
}

void DMacroPage::setXmlPath(const char *macroXmlPath, xmlInterface *store)
{
    m_macroXmlPath = macroXmlPath ? QByteArray(macroXmlPath) : QByteArray();
    m_xmlInterface = store;
}

void DMacroPage::startOrStopRecordMacro()
{
    if (m_isRecordMacro) {
        m_isRecordMacro = false;
        emit sigStopRecordMacro();
        return;
    }
    if (!m_macroList->currentItem())
        return;
    m_recordedEvents.clear();
    m_sinceLastEvent.invalidate();
    m_isRecordMacro = true;
    emit sigStartRecordMacro(1);
}

void DMacroPage::loadKeyboardInfo()
{
    if (!m_qtDecToDecMap.isEmpty())
        return;
    // Whichever device is connected, keys are named and coded as on this one
    // full-size keyboard; a failed read is tried again on the next showing.
    QByteArray text;
    QVector<keyLayoutKey> keys;
    if (!keylayout::loadBuiltInFile(QStringLiteral("KeyInfo_BX427.config"), &text)
        || !keylayout::parseKeyRows(text, &keys))
        return;
    for (const keyLayoutKey &key : qAsConst(keys)) {
        if (key.dec == -10) // Fn sends nothing of its own
            continue;
        m_qtDecToNameMap.insert(key.qtDec, key.dec == 52 ? QStringLiteral("' \"") : key.caption);
        m_qtDecToDecMap.insert(key.qtDec, key.dec);
    }
    qDebug() << "----------------------- *** Load Over *** ------------------------";
    // Keys of other countries' boards that this one lacks.
    const struct
    {
        int qtDec;
        const char *caption;
        int dec;
    } extraKeys[] = { { 226, "\\|", 100 }, { 981, "￥|-", 137 }, { 984, "\\-", 135 }, { 986, "無変換", 139 },
        { 987, "変換", 138 }, { 988, "カタカナ/ひらかな", 136 } };
    for (const auto &extra : extraKeys) {
        m_qtDecToNameMap.insert(extra.qtDec, QString::fromUtf8(extra.caption));
        m_qtDecToDecMap.insert(extra.qtDec, extra.dec);
    }
}

void DMacroPage::loadMacroList()
{
    m_macroList->clear();
    if (!m_xmlInterface || m_macroXmlPath.isEmpty())
        return;
    indexNameList macros;
    m_xmlInterface->getMacroList(m_macroXmlPath.constData(), macros);
    for (const auto &macro : macros) {
        auto *item = new QListWidgetItem(QString::fromUtf8(macro.second), m_macroList);
        item->setData(Qt::UserRole, QString::fromLatin1(macro.first));
    }
}

void DMacroPage::updataAllUI()
{
    m_title->setText(tr("Macro"));
}

void DMacroPage::changAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(
        QString("QLabel#label_MacroTitle{color: rgb(%1); font-size: 16px; font-weight: bold;}"
                "QListWidget#listWidget_Macro{background-color: rgb(%2); color: rgb(%3);"
                " border: 1px solid rgb(%4); border-radius: 8px;}")
            .arg(theme.TextCheckedColor, theme.MacroLeftBgColor, theme.MacroListItemTextColor, theme.MacroBorderColor));
    loadMacroList();
}

void DMacroPage::keyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode)
    Q_UNUSED(hookFlag)
    if (!m_isMacroPageCurrent) {
        emit sigHookKeyboardRecviveStream(0, m_qtDecToDecMap.value(keyCode, -1), flag);
        return;
    }
    if (m_isRecordMacro)
        record(keyCode, flag, false);
}

void DMacroPage::mouseRecviveStream(int nCode, int mouseSel, int flag)
{
    Q_UNUSED(nCode)
    Q_UNUSED(flag)
    if (!m_isRecordMacro)
        return;
    switch (mouseSel) {
    case 513:
    case 516:
    case 519:
        record(mouseSel, 1, true);
        break;
    case 514:
    case 517:
    case 520:
        record(mouseSel, 0, true);
        break;
    default:
        break;
    }
}

void DMacroPage::record(int code, int flag, bool mouse)
{
    const qint64 delay = m_sinceLastEvent.isValid() ? m_sinceLastEvent.restart() : 0;
    if (!m_sinceLastEvent.isValid())
        m_sinceLastEvent.start();
    m_recordedEvents.append({ code, flag, delay, mouse });
}

void DMacroPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updataAllUI();
    QWidget::changeEvent(event);
}
