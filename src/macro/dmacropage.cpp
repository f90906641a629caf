// The MACRO page, as far as the main window needs it.
#include "dmacropage.h"

#include "app/ddatamanager.h"
#include "macro/macrokeytables.h"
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
    macroKeyTables tables;
    if (!tables.loadBuiltIn())
        return;
    m_qtDecToNameMap = tables.names;
    m_qtDecToDecMap = tables.decs;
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
