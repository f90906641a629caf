// One row of the MACRO page's event list.
#include "dcatchkeyandmouseitem.h"
#include "ui_dcatchkeyandmouseitem.h"

#include "app/ddatamanager.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {
// Builds a border-image sheet for a button from a file under :/images/macro/; for example
// "keyUpDef.png" gives QPushButton{ border-image:url(:/images/macro/keyUpDef.png);}.
QString iconStyle(const char *image)
{
    return QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1);}").arg(QLatin1String(image));
}
} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(std::move(mark))
{
    ui->setupUi(this);
    setFixedHeight(46);
    // The delete button shows only while the mouse is over the row; the mark label stays hidden
    // but still holds the mark.
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    ui->label_MarkNum->setText(m_mark);
    // The theme is copied once. Its colours are comma-separated component lists that applyStyle
    // puts inside rgb().
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_centerBgColor = theme.MacroCenterBgColor;
    m_textColor = theme.MacroListItemTextColor;
    m_checkedColor = theme.TextCheckedColor;
    m_textFont = theme.TextFont;
    // A new row looks like an unselected one. A near-transparent delay
    // column ("0,0,0,1") is no colour to the style sheets: they warn and
    // paint it black, which stood out on every theme.
    applyStyle(false, m_textColor);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

void DCatchKeyAndMouseItem::setEventInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain)
{
    // Any type other than key or mouse gets the time icon, and its status icon keeps whatever it
    // had before.
    const bool keyOrMouse = type == QLatin1String("key") || type == QLatin1String("mouse");
    ui->pushButton_EventSelect->setStyleSheet(iconStyle(type == QLatin1String("key") ? "keyboardSel.png"
            : type == QLatin1String("mouse")                                         ? "mouseSel.png"
                                                                                     : "timeSel.png"));
    if (keyOrMouse && operateExplain == QLatin1String("down"))
        ui->pushButton_EventStatus->setStyleSheet(iconStyle("keyDownSel.png"));
    else if (keyOrMouse && operateExplain == QLatin1String("up"))
        ui->pushButton_EventStatus->setStyleSheet(iconStyle("keyUpDef.png"));
    setDelayTime(delay);
    QString caption = codeName;
    // A mouse name matching none of Left, Center or Right leaves the caption empty.
    if (type.contains(QLatin1String("mouse"))) {
        // Both halves of a click read the same; the down or up icon tells them apart.
        caption = codeName.contains(QLatin1String("Left")) ? tr("Left Click")
            : codeName.contains(QLatin1String("Center"))   ? tr("Center Click")
            : codeName.contains(QLatin1String("Right"))    ? tr("Right Click")
                                                           : QString();
    }
    ui->label_CatchEventExplain->setText(caption);
    m_type = type;
    // The key code is kept as decimal text, so 65 becomes "65", because the click signal carries
    // only strings.
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::setDelayTime(int delay)
{
    // m_delay holds the bare number, so a click reports "120" while the label reads "120 MS".
    m_delay = QString::number(delay);
    // In the unit the macro page's delay fields name, in the same language.
    ui->label_DelayTime->setText(m_delay + QLatin1Char(' ') + QCoreApplication::translate("DMacroPage", "MS"));
}

void DCatchKeyAndMouseItem::setItemSelected(bool selected)
{
    applyStyle(selected, m_textColor);
}

void DCatchKeyAndMouseItem::setItemHighlighted(bool highlighted)
{
    // Unhighlighting goes back to the unselected look, so it also clears a selection set by
    // setItemSelected.
    applyStyle(highlighted, highlighted ? m_checkedColor : m_textColor);
}

void DCatchKeyAndMouseItem::applyStyle(bool selected, const QString &textColor)
{
    const QString background = selected ? m_selectedColor : m_centerBgColor;
    // The two frame sheets differ only in a space; both draw a bottom border over the chosen
    // background.
    const char *frameStyle = selected
        ? "QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}"
        : "QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}";
    ui->frame->setStyleSheet(QString::fromLatin1(frameStyle).arg(m_borderColor, background));
    ui->frame_2->setStyleSheet(QStringLiteral("QFrame#frame_2{border: none; border-right: 1px solid rgb(%1); "
                                              "background-color: rgb(%2);}")
                                   .arg(m_borderColor, background));
    // Both labels share one sheet: the given text colour, weight 75, 10pt, in the theme font.
    const QString labelStyle
        = QStringLiteral("QLabel{ color: rgb(%1); font: 75 10pt \"%2\"; }").arg(textColor, m_textFont);
    ui->label_DelayTime->setStyleSheet(labelStyle);
    ui->label_CatchEventExplain->setStyleSheet(labelStyle);
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *event)
{
    // Hands back the texts stored by setEventInfo and setDelayTime; a row that was never filled
    // sends empty strings.
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
    QWidget::mousePressEvent(event);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    ui->pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    // Only reports the click; removing the row is left to whatever handles the signal.
    emit sigDeleteKeyAndMouseEvent();
}
