// One row of the custom-event list.
#include "dcustomeventlistitem.h"
#include "ui_dcustomeventlistitem.h"

#include "app/ddatamanager.h"
#include "keys/keyassignmenttexts.h"
#include "widgets/elidedtext.h"
#include "widgets/plaintooltip.h"

#include <QFontMetrics>
#include <QMouseEvent>

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomEventListItem)
{
    ui->setupUi(this);
    // The row takes the theme once, here; the class has no method that styles it again.
    const ThemeColor t = DDataManager::instance()->m_themeColor;
    ui->frame_Left->setStyleSheet(QString("#frame_Left{border:1px solid rgb(%1);}").arg(t.TextCheckedColor));
    ui->frame_Right->setStyleSheet(QString("#frame_Right{border:1px solid rgb(%1); border-left:none;}"
                                           "#frame_Right:hover{border:1px solid rgb(%2); border-left:none;}")
                                       .arg(t.TextDefaultColor, t.TextCheckedColor));
    QFont font(t.TextFont);
    // Weight 75 is bold on Qt 5's weight scale.
    font.setWeight(75);
    font.setPointSize(10);
    ui->label_Key->setFont(font);
    ui->label_CustomEvent->setFont(font);
    ui->label_Key->setStyleSheet(QString("color:rgb(%1);").arg(t.TextCheckedColor));
    ui->label_CustomEvent->setStyleSheet(QString("color:rgb(%1);").arg(t.TextDefaultColor));
}

DCustomEventListItem::~DCustomEventListItem()
{
    delete ui;
}

void DCustomEventListItem::setCustomKeyInfo(customKeyInfo info, QMap<int, QString> keyNameMap)
{
    // keyCode holds decimal text; text that is not a number gives 0.
    m_keyDec = QByteArray(info.keyCode).toInt();
    m_keyCharacter = QString::fromUtf8(info.keyChar);
    m_customKeyInfo = info;
    m_keyNameMap = keyNameMap;
    // 54 and 130 are the pixel widths of the key cell and the function cell.
    showInCell(ui->label_Key, m_keyCharacter, 54);
    const QString function
        = keyAssignment::listText(info, keyNameMap, m_profileName).translated(keyAssignment::listTextContext);
    showInCell(ui->label_CustomEvent, function, 130);
}

void DCustomEventListItem::showInCell(QLabel *label, const QString &text, int width)
{
    // Reset for each cell, so an elided key caption does not give the function cell a tooltip too.
    m_isElided = false;
    label->setText(elidedText(label->font(), text, width));
    // An empty string removes a tooltip left from an earlier, longer text.
    label->setToolTip(m_isElided ? plainToolTip(text) : QString());
}

QString DCustomEventListItem::elidedText(QFont font, QString text, int width)
{
    // A text exactly as wide as the cell fits for the toolkit, but the cell
    // counts it as too wide: it is shortened like any other.
    const QString shown = ElidedText::shorten(QFontMetrics(font), text, width - 1);
    // The flag is only ever set here, never cleared, so it stays true until showInCell resets it.
    m_isElided = m_isElided || shown != text;
    return shown;
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    // Any button selects the row; accepting keeps the press from reaching the parent.
    event->accept();
    emit sigCustomEventItemMouseClicked(m_keyDec, m_keyCharacter);
}
