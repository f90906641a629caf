// The device page's on-board configuration list: its two pop-up menus and the
// operations on configurations (export, import, delete, restore, rename).
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "app/logcategories.h"
#include "onboard/onboardprofilemenutoolwidget.h"
#include "store/filetransaction.h"
#include "store/importsource.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"
#include "widgets/arrowwidget.h"
#include "widgets/userprompt.h"

#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QSignalBlocker>

namespace {
bool hasFastMenuWithoutLayouts(const QString &model)
{
    return model == QLatin1String("BX352") || model == QLatin1String("BX372");
}
} // namespace

void DDevicePage::onCloseMenuWidow()
{
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

// Each click builds a new menu in a new pop-up; the previous pop-up goes
// once control is back in the event loop (its menu may still be on the
// stack when a dialog of its entry let this click through).
void DDevicePage::showOnboardMenu(QWidget *button, onboardProfileMenuToolWidget *menu, int height)
{
    menu->setWindowOpacity(1.0);
    if (m_onboardMenuArrow) {
        if (m_arrowWidget == m_onboardMenuArrow)
            m_arrowWidget = nullptr;
        m_onboardMenuArrow->hide();
        m_onboardMenuArrow->deleteLater();
    }
    m_onboardMenuArrow = new ArrowWidget(0, this, ArrowWidget::Menu);
    m_arrowWidget = m_onboardMenuArrow;
    m_onboardMenuArrow->setSize(200, height);
    m_onboardMenuArrow->setStartPos(93);
    m_onboardMenuArrow->setCenterWidget(menu);
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_onboardMenuArrow->move(tip - QPoint(100, 13));
    m_onboardMenuArrow->show();
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    auto *menu = new onboardProfileMenuToolWidget(1, this);
    menu->setMenuType(1);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, this, &DDevicePage::onProfileCreateNew);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileRestore, this, &DDevicePage::onProfileRestore);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    showOnboardMenu(ui->pushButton_OnboardMoreOperate, menu, 210);
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    const bool shortMenu = hasFastMenuWithoutLayouts(QString::fromLatin1(m_currentHidStructInfo.hidName));
    auto *menu = new onboardProfileMenuToolWidget(2, this);
    menu->setMenuType(shortMenu ? 2 : 0);
    menu->setFnVisible(m_hidDeviceType);
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, this, &DDevicePage::onConfigQWERTY);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, this, &DDevicePage::onConfigMac);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, this, &DDevicePage::onConfigDvorak);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigFN, this, &DDevicePage::onConfigFN);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, this, &DDevicePage::onConfigCleanLayer);
    const int height = m_hidDeviceType == 3 ? 210 : shortMenu ? 110 : 180;
    showOnboardMenu(ui->pushButton_OnboardConfigMoreOperate, menu, height);
}

// The configuration's three layers, each renumbered to its fixed place in
// the file (1 default, 2 FN1, 3 FN), go into a fresh file that replaces an
// existing one only when complete and agreed to. A layer that lacks the
// configuration is left out; an import gives it the default content.
void DDevicePage::onProfileExport()
{
    qCDebug(lcDevicePage) << "------------ *** On-board [Export] *** -------------";
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    QString reason;
    const exportResult result = exportToFolder(
        m_onboardConfigName,
        [this, &config](const char *target) {
            bool copied = true;
            for (int layer = 0; layer <= 2 && copied; ++layer) {
                const QByteArray path = onboardLayerPath(layer);
                if (m_xmlInterface->findElement(path.constData(), config.constData()))
                    copied
                        = m_xmlInterface->exportElement(path.constData(), target, config.constData(), true, layer + 1);
            }
            return copied;
        },
        &reason);
    if (result == exportResult::Written)
        showPageNotice(tr("Export profile successful"));
    else if (result == exportResult::Failed)
        showPageNotice(withSaveReason(tr("Export profile failed"), reason));
}

// The file is read once, and checked as a profile import checks its profile
// before anything is written: UTF-8 text, a profile file's root holding
// `config` layers, no more key items per layer than a keyboard has keys,
// each item as the encoders will read it, macro keys and bound macros as
// the macro player and the encoders read them. Its configurations 1, 2 and 3
// (the default, FN1 and FN layers of an export) become one new
// configuration m in all four files; a layer the file lacks gets the
// default content. A write that fails takes back every file.
void DDevicePage::onProfileImport()
{
    const QString file = userPrompt::openFile(this, tr("Open profile file"), tr("Profile files(*.xml)"), m_desktopPath);
    if (file.isEmpty()) {
        showPageNotice(tr("Please select import file first"));
        return;
    }
    importSource doc;
    QString error;
    if (!readImportFile(doc, file, &error)) {
        showPageNotice(error);
        return;
    }
    bool hasLayer[3] = {};
    for (const auto &entry : doc.profileList()) {
        qCDebug(lcDevicePage) << " key:" << entry.first << " Value:" << entry.second;
        if (entry.first == "1" || entry.first == "2" || entry.first == "3")
            hasLayer[entry.first.toInt() - 1] = true;
    }
    if (!hasLayer[0] && !hasLayer[1] && !hasLayer[2]) {
        showPageNotice(tr("Import profile failed"));
        return;
    }
    for (int layer = 0; layer <= 2; ++layer) {
        const QByteArray key = QByteArray::number(layer + 1);
        if (hasLayer[layer] && (!checkImportedConfig(doc, key, &error) || !checkImportedKeys(doc, key, &error))) {
            qWarning().noquote() << "on-board import: refused" << file << "layer" << key;
            showPageNotice(error);
            return;
        }
        // Its macro keys and bound macros go to the keyboard as they are:
        // held to the rules of a profile's.
        const QString macroFault = hasLayer[layer] ? doc.macroFault(key) : QString();
        if (!macroFault.isEmpty()) {
            qWarning().noquote() << "on-board import: refused" << file << "layer" << key << "-" << macroFault;
            showPageNotice(tr("Import profile failed: a macro of the profile is not valid"));
            return;
        }
        if (hasLayer[layer] && !checkImportedMacroLengths(doc, key, macroHolder::OnboardSlot, &error)) {
            qWarning().noquote() << "on-board import: refused" << file << "layer" << key;
            showPageNotice(error);
            return;
        }
    }
    const int index = unusedOnboardConfigIndex();
    const QByteArray config = QByteArray::number(index);
    const QString name = QStringLiteral("NewConfig%1").arg(index);
    fileTransaction change;
    bool written = true;
    for (int layer = 0; layer <= 2 && written; ++layer) {
        const QByteArray path = onboardLayerPath(layer);
        if (hasLayer[layer])
            written = m_xmlInterface->importFrom(path.constData(), doc, QByteArray::number(layer + 1), index);
    }
    written = written && addOnboardDefaultConfig(index)
        && m_xmlInterface->addMacro(m_onboardListXmlPath.constData(), config.constData(), name.toLatin1().constData());
    if (!written || !change.commit()) {
        change.rollback();
        showPageNotice(withSaveReason(tr("Import profile failed"), change.reason()));
        return;
    }
    m_onboardConfigMap.insert(index, name);
    const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
    ui->comboBox_OnboardProfile->addItem(QIcon(), name, index);
    showPageNotice(tr("Import profile successful"));
}

// One above the highest index any of the four files uses, so the new
// configuration meets no leftover of an older one in a layer file.
int DDevicePage::unusedOnboardConfigIndex() const
{
    int highest = 0;
    for (const QByteArray &path :
        { m_onboardListXmlPath, m_onboardDefaultXmlPath, m_onboardFN1XmlPath, m_onboardFNXmlPath }) {
        indexNameList list;
        m_xmlInterface->getProfileList(path.constData(), list);
        for (const auto &entry : qAsConst(list))
            highest = qMax(highest, entry.first.toInt());
    }
    return highest + 1;
}

// True when none of the three layer files holds the configuration any more.
// Callers hold a fileTransaction.
bool DDevicePage::deleteOnboardConfig(int index)
{
    const QByteArray config = QByteArray::number(index);
    bool removed = true;
    for (int layer = 0; layer <= 2 && removed; ++layer) {
        const QByteArray path = onboardLayerPath(layer);
        if (m_xmlInterface->findElement(path.constData(), config.constData()))
            removed = m_xmlInterface->deleteElement(path.constData(), config.constData());
    }
    return removed;
}

// The configuration that takes the deleted one's place is the first name in
// text order (NewConfig10 before NewConfig2); of equal names, the first item.
void DDevicePage::onProfileDelete()
{
    indexNameList list;
    m_xmlInterface->getMacroList(m_onboardListXmlPath.constData(), list);
    if (list.size() < 2) {
        showPageNotice(tr("Need keep at least one config"));
        return;
    }
    qCDebug(lcDevicePage) << "------------ *** On-board [Delete] *** -------------";
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    fileTransaction change;
    if (!m_xmlInterface->deleteElement(m_onboardListXmlPath.constData(), config.constData())
        || !deleteOnboardConfig(m_onboardConfigIndex) || !change.commit()) {
        change.rollback();
        showSaveFailed(change.reason());
        return;
    }
    m_onboardConfigMap.remove(m_onboardConfigIndex);
    QComboBox *combo = ui->comboBox_OnboardProfile;
    int next = -1;
    {
        const QSignalBlocker blocker(combo);
        combo->removeItem(combo->findData(m_onboardConfigIndex));
        for (int item = 0; item < combo->count(); ++item)
            if (next < 0 || combo->itemText(item) < combo->itemText(next))
                next = item;
        combo->setCurrentIndex(next);
    }
    selectOnboardConfig(next);
    showPageNotice(tr("Delete config successful"));
}

// Every key, light setting and bound macro of the configuration's layers
// goes; the name stays.
void DDevicePage::onProfileRestore()
{
    qCDebug(lcDevicePage) << "------------ *** On-board [Restore] *** -------------";
    fileTransaction change;
    const bool restored = deleteOnboardConfig(m_onboardConfigIndex) && addOnboardDefaultConfig(m_onboardConfigIndex)
        && change.commit();
    if (!restored)
        change.rollback();
    updateOnboardKeyboard();
    if (restored)
        showPageNotice(tr("Restore config successful"));
    else
        showSaveFailed(change.reason());
}

void DDevicePage::onProfileModifyName()
{
    qCDebug(lcDevicePage) << "------------ *** On-board [ModifyName] *** -------------";
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardModifyName);
    ui->lineEdit_OnboardModifyProfileName->setText(ui->comboBox_OnboardProfile->currentText());
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
}

// Only the list file carries the shown name; names need not be unique.
void DDevicePage::on_pushButton_OnboardSave_clicked()
{
    const QString name = singleLine(ui->lineEdit_OnboardModifyProfileName->text());
    if (name.isEmpty()) {
        showPageNotice(tr("Config name can't be empty"));
        return;
    }
    const QByteArray config = QByteArray::number(m_onboardConfigIndex);
    const saveFailureWatch watch;
    if (!m_xmlInterface->renameElement(m_onboardListXmlPath.constData(), config.constData(), name.toUtf8().constData())) {
        showSaveFailed(watch.reason());
        return;
    }
    m_onboardConfigMap.insert(m_onboardConfigIndex, name);
    m_onboardConfigName = name;
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    QComboBox *combo = ui->comboBox_OnboardProfile;
    combo->setItemText(combo->findData(m_onboardConfigIndex), name);
    showPageNotice(tr("Modify config name successful"));
}
