// One macro of the MACRO page's macro list: its name, its menu and renaming.
#include "dmacrolistitem.h"
#include "ui_dmacrolistitem.h"

#include "app/ddatamanager.h"
#include "macro/macrofiles.h"
#include "macro/macromenutoolwidget.h"
#include "store/xmlinterface.h"
#include "widgets/arrowwidget.h"
#include "widgets/renamekeys.h"

#include <QDebug>
#include <QMouseEvent>

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    new RenameKeys(
        ui->lineEdit_MacroName, [this] { on_pushButton_Save_clicked(); }, [this] { on_pushButton_Cancel_clicked(); });
    // Said as soon as the name passes what the list holds, not only on Save.
    connect(ui->lineEdit_MacroName, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!macroFiles::nameFits(text))
            emit sigModifyMacroItemNameTooLong();
    });
    const ThemeColor t = DDataManager::instance()->m_themeColor;
    m_borderColor = t.MacroBorderColor;
    m_selectedColor = t.MacroListItemSelectedColor;
    m_hoverColor = t.MacroListItemHoverColor;
    ui->label_MacroName->setStyleSheet(QStringLiteral("QLabel#label_MacroName{color: rgb(%1); font: 75 10pt \"%2\";}")
                                           .arg(t.MacroListItemTextColor, t.TextFont));
    ui->lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit{color: rgb(%1); font: 75 12pt \"%2\"; background-color: rgb(%3); "
                       "border: 1px solid rgb(%4);} QLineEdit:hover{border: 1px solid rgb(%5);} "
                       "QLineEdit:pressed{border: 1px solid rgb(%5);}")
            .arg(t.TextDefaultColor, t.TextFont, t.MacroLeftBgColor, t.MacroBorderColor, t.TextCheckedColor));
    setSelected(false);
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

void DMacroListItem::setXmlPath(const char *macroXmlPath, xmlInterface *store)
{
    m_xmlPath = macroXmlPath ? QByteArray(macroXmlPath) : QByteArray();
    m_xmlInterface = store;
}

void DMacroListItem::setMacroInfo(QString macroIndex, QString macroName)
{
    m_macroIndex = std::move(macroIndex);
    m_macroName = std::move(macroName);
    ui->label_MacroName->setText(m_macroName);
}

// The selected row keeps its background under the mouse; the others show
// the hover colour only while hovered.
void DMacroListItem::setSelected(bool selected)
{
    if (selected)
        ui->frame_5->setStyleSheet(
            QStringLiteral("QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}")
                .arg(m_borderColor, m_selectedColor));
    else
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1);} "
                                                  "QFrame#frame_5:hover{background-color: rgb(%2);}")
                                       .arg(m_borderColor, m_hoverColor));
}

// Presses on the buttons and the line edit stay with them; only a press on
// the row itself chooses the macro. The press stops here.
void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

// The press before it has already chosen the macro.
void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    onMacroModifyNanme();
}

// One pop-up per row, built on the first press and shown again after: a
// new one per press would pile up hidden pop-ups for as long as the row lives.
void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    if (!m_arrowWidget) {
        auto *menu = new macroMenuToolWidget(this);
        menu->setWindowOpacity(1.0);
        connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
        connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
        connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
        connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
        m_arrowWidget = new ArrowWidget(0, this, ArrowWidget::Menu);
        m_arrowWidget->setSize(200, 150);
        m_arrowWidget->setStartPos(93);
        m_arrowWidget->setCenterWidget(menu);
    }
    QPushButton *button = ui->pushButton_MacroOperate;
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_arrowWidget->move(tip.x() - 100, tip.y() - 20);
    m_arrowWidget->show();
}

void DMacroListItem::onCloseMenuWidow()
{
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_macroIndex, m_macroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    ui->lineEdit_MacroName->setText(m_macroName);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_MacroName->setFocus(Qt::OtherFocusReason);
}

// Blank names are taken as typed; an empty one or one the list could not
// read back whole keeps the rename page open. The row shows the new name
// only once the macro file holds it.
void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_MacroName->text();
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    if (!macroFiles::nameFits(name)) {
        emit sigModifyMacroItemNameTooLong();
        return;
    }
    const bool written = m_xmlInterface
        && m_xmlInterface->renameElement(
            m_xmlPath.constData(), m_macroIndex.toLatin1().constData(), name.toUtf8().constData());
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    if (!written) {
        qWarning() << "macro list: the macro file did not take the new name of macro" << m_macroIndex;
        emit sigModifyMacroItemNameFailed();
        return;
    }
    m_macroName = name;
    ui->label_MacroName->setText(name);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
