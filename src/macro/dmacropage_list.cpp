// The MACRO page's macro list and macro files: add, import, export, delete, clear, rename.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "macro/dcatchkeyandmouseitem.h"
#include "macro/dmacrolistitem.h"
#include "macro/macrofiles.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/userprompt.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>

// Every reload shows the first macro of the list, as the page shows a macro
// after Add, Import and a theme change.
void DMacroPage::loadMacroList()
{
    for (DMacroListItem *item : qAsConst(m_macroListItemList)) {
        m_macroListLayout->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    m_macroListItemList.clear();
    m_curMacroItem = nullptr;
    indexNameList macros;
    if (m_xmlInterface && !m_macroXmlPath.isEmpty())
        m_xmlInterface->getMacroList(m_macroXmlPath.constData(), macros);
    for (const auto &macro : qAsConst(macros)) {
        DMacroListItem *item = newListItem(macro.first, macro.second);
        static_cast<QBoxLayout *>(m_macroListLayout)->insertWidget(m_macroListLayout->count() - 1, item);
        m_macroListItemList.append(item);
    }
    if (m_macroListItemList.isEmpty()) {
        forgetShownMacro();
        return;
    }
    m_isSelectFirstMacro = true;
    onMacroItemMouseClicked(m_macroListItemList.first()->macroIndex(), m_macroListItemList.first()->macroName());
}

DMacroListItem *DMacroPage::newListItem(const QByteArray &index, const QByteArray &name)
{
    auto *item = new DMacroListItem(ui->scrollAreaWidgetContents_2);
    connect(item, &DMacroListItem::sigMacroItemMouseClicked, this, &DMacroPage::onMacroItemMouseClicked);
    connect(item, &DMacroListItem::sigModifyMacroItemNameIsEmpty, this, &DMacroPage::onModifyMacroItemNameIsEmpty);
    connect(item, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroPage::onModifyMacroItemNameSuccess);
    connect(item, &DMacroListItem::sigModifyMacroItemNameTooLong, this, &DMacroPage::onModifyMacroItemNameTooLong);
    connect(item, &DMacroListItem::sigModifyMacroItemNameFailed, this, &DMacroPage::onModifyMacroItemNameFailed);
    connect(item, &DMacroListItem::sigExportMacroChildList, this, &DMacroPage::onExportMacroChildList);
    connect(item, &DMacroListItem::sigDeleteMacro, this, &DMacroPage::onDeleteMacro);
    item->setXmlPath(m_macroXmlPath.constData(), m_xmlInterface);
    item->setMacroInfo(QString::fromLatin1(index), QString::fromUtf8(name));
    return item;
}

// No macro is shown: nothing is left that a later edit could write back.
void DMacroPage::forgetShownMacro()
{
    clearRows();
    m_curMacroItem = nullptr;
    m_curMacroIndex.clear();
    m_curMacroName.clear();
    clearEventProperty();
    m_selectEventIndex = 0;
    m_recordMacroListDownOperateNum = 0;
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
}

// The new macro takes the first free number; the page then shows the first
// macro of the list, as after every reload.
void DMacroPage::on_pushButton_Add_clicked()
{
    if (m_isRecordMacro || !m_xmlInterface)
        return;
    indexNameList macros;
    m_xmlInterface->getMacroList(m_macroXmlPath.constData(), macros);
    const int index = macroFiles::nextFreeIndex(macros);
    const saveFailureWatch watch;
    if (!m_xmlInterface->addMacro(m_macroXmlPath.constData(), QByteArray::number(index).constData(),
            QStringLiteral("Macro%1").arg(index).toUtf8().constData())) {
        showNotice(failedText(watch));
        return;
    }
    loadMacroList();
    showNotice(tr("Add macro successful"));
}

// The file is read and checked before anything is added: a file that is no
// UTF-8 macro file, holds a macro longer than the page and the devices take,
// or whose events would not play, adds nothing.
void DMacroPage::on_pushButton_Import_clicked()
{
    if (m_isRecordMacro || !m_xmlInterface)
        return;
    const QString file
        = userPrompt::openFile(this, tr("Open macro file"), QStringLiteral("Macro files(*.xml)"), m_desktopPath);
    if (file.isEmpty())
        return;
    QList<macroEventInfo> events;
    QString why;
    const macroFiles::importFault fault = macroFiles::readImport(*m_xmlInterface, file, events, &why);
    if (fault != macroFiles::importFault::None) {
        qWarning() << "macro import: refused" << file << "-" << why;
        if (fault == macroFiles::importFault::NotUtf8)
            showNotice(tr("Import macro failed: the file is not UTF-8 text"));
        else if (fault == macroFiles::importFault::InvalidCharacter)
            showNotice(tr("Import macro failed: the file refers to a character that is not valid Unicode"));
        else if (fault == macroFiles::importFault::TooManyEvents)
            showNotice(tr("Import macro failed: the macro has more than %1 events").arg(macroFiles::kMaxImportEvents));
        else
            showNotice(tr("Import macro failed"));
        return;
    }
    indexNameList macros;
    m_xmlInterface->getMacroList(m_macroXmlPath.constData(), macros);
    const int index = macroFiles::nextImportIndex(macros);
    QString name = macroFiles::nameFromFileName(file);
    if (name.isEmpty())
        name = QStringLiteral("Macro%1").arg(index);
    const saveFailureWatch watch;
    if (!m_xmlInterface->addMacroWithEvents(m_macroXmlPath.constData(), QByteArray::number(index).constData(),
            name.toUtf8().constData(), events)) {
        showNotice(failedText(watch));
        return;
    }
    loadMacroList();
    showNotice(tr("Import macro successful"));
}

// The file is named after the macro, made safe, inside the chosen folder; it
// holds the macro under its index and the name "Macro<index>".
void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    if (!m_xmlInterface)
        return;
    const QString folder = userPrompt::existingDirectory(this, tr("Save directory"), m_desktopPath);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    const QByteArray index = strMacroIndex.toLatin1();
    QList<macroEventInfo> events;
    m_xmlInterface->getMacroEvents(m_macroXmlPath.constData(), index.constData(), events);
    const QString target = QDir(folder).filePath(macroFiles::exportFileName(strMacroName));
    const saveFailureWatch watch;
    const bool written = m_xmlInterface->findElement(m_macroXmlPath.constData(), index.constData())
        && m_xmlInterface->createMacroFile(QFile::encodeName(target).constData(), index.constData(),
            QStringLiteral("Macro%1").arg(strMacroIndex).toUtf8().constData(), events);
    showNotice(written ? tr("Export macro successful") : failedText(watch));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    if (m_isRecordMacro || !m_xmlInterface)
        return;
    const saveFailureWatch watch;
    if (!m_xmlInterface->deleteElement(m_macroXmlPath.constData(), strMacroIndex.toLatin1().constData())) {
        showNotice(failedText(watch));
        loadMacroList();
        return;
    }
    const auto found = std::find_if(m_macroListItemList.cbegin(), m_macroListItemList.cend(),
        [&strMacroIndex](const DMacroListItem *item) { return item->macroIndex() == strMacroIndex; });
    if (found != m_macroListItemList.cend()) {
        DMacroListItem *item = *found;
        m_macroListLayout->removeWidget(item);
        m_macroListItemList.removeOne(item);
        item->hide();
        item->deleteLater();
    }
    showNotice(tr("Delete macro successful"));
    if (strMacroIndex != m_curMacroIndex)
        return;
    m_curMacroItem = nullptr;
    if (m_macroListItemList.isEmpty()) {
        forgetShownMacro();
        return;
    }
    m_isSelectFirstMacro = true;
    onMacroItemMouseClicked(m_macroListItemList.first()->macroIndex(), m_macroListItemList.first()->macroName());
}

// The macro stays where it is in the file, under its index and name, empty.
void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_curMacroIndex.isEmpty()) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    if (!writeShownEvents({})) {
        showEditFailed();
        return;
    }
    clearRows();
    clearEventProperty();
    m_recordMacroListDownOperateNum = 0;
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showNotice(tr("Clear record macro successful"));
    emitMacroListHaveChanged();
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

// A rename of the shown macro reaches the page, so later signals and the
// macro's next rewrite carry the new name.
void DMacroPage::onModifyMacroItemNameSuccess()
{
    auto *item = qobject_cast<DMacroListItem *>(sender());
    if (item && item->macroIndex() == m_curMacroIndex)
        m_curMacroName = item->macroName();
    showNotice(tr("Modify macro name successful"));
}

void DMacroPage::onModifyMacroItemNameTooLong()
{
    showNotice(tr("Macro name is too long"));
}

// "Operate failed", with the reason a save failed while watch lived.
QString DMacroPage::failedText(const saveFailureWatch &watch)
{
    return watch.failed() ? tr("Operate failed: %1").arg(watch.reason()) : tr("Operate failed");
}

void DMacroPage::onModifyMacroItemNameFailed()
{
    showNotice(tr("Operate failed"));
}
