// One row of the device page's profile list.
#include "profilelistitem.h"
#include "ui_profilelistitem.h"

#include "app/ddatamanager.h"
#include "devicepage/profileoperatemenutoolwidget.h"
#include "store/recordtext.h"
#include "widgets/arrowwidget.h"
#include "widgets/elidedtext.h"

#include <QMouseEvent>

profileListItem::profileListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::profileListItem)
{
    ui->setupUi(this);
    // The name takes the row's room up to its own maximum before the spacer
    // gets any: the spacer's 40 px would shorten names that fit, and laid out
    // by its size hint, a name once shortened (before the row had its width)
    // would keep the width of its shortened text.
    ui->horizontalSpacer_1->changeSize(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    ui->horizontalLayout_2->setStretch(0, 1);
    const ThemeColor t = DDataManager::instance()->m_themeColor;
    m_borderColor = t.MacroBorderColor;
    m_selectedBgColor = t.MacroListItemSelectedColor;
    m_hoverBgColor = t.MacroListItemHoverColor;
    ui->label_ProfileName->setStyleSheet(QString("QLabel#label_ProfileName{color: rgb(%1); font: 75 10pt \"%2\";}")
                                             .arg(t.MacroListItemTextColor, t.TextFont));
    setSelectStatus(false);
}

profileListItem::~profileListItem()
{
    delete ui;
}

void profileListItem::setItemInfo(QString index, QString name)
{
    m_profileIndex = index;
    m_profileName = name;
    // Shortened with an ellipsis at its end in its own direction, the whole
    // name as tool tip, as every other name the user gives.
    ElidedText::setText(ui->label_ProfileName, singleLine(name));
}

void profileListItem::setSelectStatus(bool selected)
{
    m_isSelected = selected;
    if (selected)
        ui->frame->setStyleSheet(QString("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                         "QFrame#frame{background-color: rgb(%2); }")
                                     .arg(m_borderColor, m_selectedBgColor));
    else
        ui->frame->setStyleSheet(QString("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                         "QFrame#frame:hover{\tbackground-color: rgb(%2); }")
                                     .arg(m_borderColor, m_hoverBgColor));
}

// Any button chooses the profile; the press stops here so the list behind never sees it.
void profileListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigProfileItemMouseClicked(m_profileIndex, m_profileName);
}

// The press before it already chose the profile.
void profileListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

// One pop-up per row, built on the first press: a new one per press would pile up hidden pop-ups.
void profileListItem::on_pushButton_ProfileOperate_clicked()
{
    if (!m_arrowWidget) {
        m_menu = new proFileOperateMenuToolWidget(this);
        m_menu->setWindowOpacity(1.0);
        connect(m_menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, this, &profileListItem::onCloseMenuWidow);
        connect(m_menu, &proFileOperateMenuToolWidget::sigProfileExport, this, &profileListItem::onProfileExport);
        connect(m_menu, &proFileOperateMenuToolWidget::sigProfileDelete, this, &profileListItem::onProfileDelete);
        m_arrowWidget = new ArrowWidget(0, this, ArrowWidget::Menu);
        m_arrowWidget->setSize(200, 120);
        m_arrowWidget->setStartPos(93);
        m_arrowWidget->setCenterWidget(m_menu);
    }
    QPushButton *button = ui->pushButton_ProfileOperate;
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 15));
    m_arrowWidget->move(tip.x() - 100, tip.y() - 10);
    m_arrowWidget->show();
}

void profileListItem::onCloseMenuWidow()
{
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

void profileListItem::onProfileExport()
{
    emit sigExportProfileChildList(m_profileIndex, m_profileName);
}

void profileListItem::onProfileDelete()
{
    emit sigDeleteProfile(m_profileIndex, m_profileName);
}

// Renaming is the profile editor's; the menu never shows this entry.
void profileListItem::onProfileModifyNanme() { }
