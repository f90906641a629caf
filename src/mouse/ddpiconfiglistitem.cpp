// One row of the DPI view.
#include "ddpiconfiglistitem.h"

#include "ui_ddpiconfiglistitem.h"

#include "app/ddatamanager.h"
#include "widgets/elidedtext.h"
#include "widgets/themecolorparse.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {
// A theme colour text ("r,g,b" or "r,g,b,a") as a sheet colour. The alpha is
// written as a fraction: sheets read a bare alpha of 1 as opaque.
QString sheetColour(const QColor &colour)
{
    return QString("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF(), 0, 'f', 3);
}

QString sheetColour(const QString &text)
{
    const bool hasAlpha = text.count(',') >= 3;
    return sheetColour(themecolor::withAlpha(text, hasAlpha ? text.section(',', 3, 3).trimmed().toInt() : 255));
}
} // namespace

DDpiConfigListItem::DDpiConfigListItem(int index, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_index(index)
{
    ui->setupUi(this);
    ui->label_Logo->hide();
    ui->checkBox_Select->setEnabled(true);
    ui->radioButton_hasSet->setEnabled(false);
    ui->stackedWidget_Select->setCurrentWidget(index == 6 ? ui->page_Sniper : ui->page_Select);
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    m_hoverBackground = theme.DeviceMouseDpiConfigItemHoverColor;
    m_selectedBackground = theme.DeviceMouseDpiConfigItemSelectedColor;
    m_textColor = theme.TextDefaultColor;
    // The accent as text, readable on the panel and on the row's shades.
    m_selectedTextColor = themecolor::readableText(theme.TextCheckedColor,
        { theme.DeviceBottomBgColor, theme.DeviceMouseDpiConfigItemSelectedColor,
            theme.DeviceMouseDpiConfigItemHoverColor });
    m_font = theme.TextFont;
    setItemSelected(false);
    ui->page_Select->setStyleSheet(indicatorStyle());
    for (QLabel *caption :
        { ui->label_XCaption, ui->label_X, ui->label_YCaption, ui->label_Y, ui->label_XYCaption, ui->label_XandY })
        caption->setStyleSheet(captionStyle(m_textColor));
    if (index == 6) {
        ui->label_Sniper->setStyleSheet(captionStyle(m_selectedTextColor));
        showSniperCaption();
    }
}

// Its column is at most 40 pixels wide: a longer translation is shortened,
// whole in the tool tip. The row is kept across a language change (also
// while another device is shown), so it follows the change itself.
void DDpiConfigListItem::showSniperCaption()
{
    ElidedText::setText(ui->label_Sniper, QCoreApplication::translate("DDpiConfigListItem", "Sniper"));
}

void DDpiConfigListItem::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_index == 6)
        showSniperCaption();
}

DDpiConfigListItem::~DDpiConfigListItem()
{
    delete ui;
}

// The enable box and the in-use button are 12 x 11: the style's own
// indicators are larger and would be cut, so both are drawn to fit.
QString DDpiConfigListItem::indicatorStyle() const
{
    return QString("QCheckBox::indicator{width:10px; height:10px;}"
                   "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                   "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}"
                   "QRadioButton::indicator{width:8px; height:8px; border-radius:5px; border:1px solid %1;}"
                   "QRadioButton::indicator:checked{background-color:%2;}"
                   "QRadioButton::indicator:disabled{border-color:%3;}")
        .arg(sheetColour(m_textColor), sheetColour(m_selectedTextColor),
            sheetColour(themecolor::withAlpha(m_textColor, 90)));
}

QString DDpiConfigListItem::captionStyle(const QString &color) const
{
    return QString("color:rgb(%1); font-weight:75; font-size:8pt; font-family:'%2';").arg(color, m_font);
}

void DDpiConfigListItem::setDpiConfigInfo(const dpiConfigInfo &level, int usingIndex)
{
    m_level = level;
    setXYMode(level.isXY);
    ui->label_XandY->setText(QString::number(level.dpiX));
    ui->label_X->setText(QString::number(level.dpiX));
    ui->label_Y->setText(QString::number(level.dpiY));
    ui->checkBox_Select->setChecked(level.selectStatus != 0);
    if (level.selectStatus == 1)
        ui->radioButton_hasSet->setEnabled(true);
    ui->radioButton_hasSet->setChecked(false);
    if (level.index == usingIndex)
        setHasSet(true);
    m_color = QColor(level.dpiColorR & 0xFF, level.dpiColorG & 0xFF, level.dpiColorB & 0xFF);
    styleSwatch();
}

void DDpiConfigListItem::setXYMode(int mode)
{
    m_level.isXY = mode;
    m_xyMode = mode;
    ui->stackedWidget_Value->setCurrentWidget(mode == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
}

void DDpiConfigListItem::setItemSelected(bool selected)
{
    QString captions = QString("QLabel{%1}").arg(captionStyle(selected ? m_selectedTextColor : m_textColor));
    // The sniper level's caption keeps the accent: the rule above would
    // otherwise win over the label's own sheet.
    if (m_index == 6)
        captions += QString("QLabel#label_Sniper{%1}").arg(captionStyle(m_selectedTextColor));
    if (selected) {
        ui->frame_DpiMain->setStyleSheet(QString("QFrame#frame_DpiMain{background-color:%1; border-radius:5px;}")
                                             .arg(sheetColour(m_selectedBackground))
            + captions);
    } else {
        ui->frame_DpiMain->setStyleSheet(QString("QFrame#frame_DpiMain{background-color:%1; border-radius:5px;}"
                                                 "QFrame#frame_DpiMain:hover{background-color:%2;}")
                                             .arg(sheetColour(m_normalBackground), sheetColour(m_hoverBackground))
            + captions);
    }
}

// The level in use keeps its enable box in sight, checked and locked: it
// cannot be disabled, and the row still lines up with the others.
void DDpiConfigListItem::setHasSet(bool on)
{
    ui->radioButton_hasSet->setChecked(on);
    ui->checkBox_Select->setEnabled(!on);
}

void DDpiConfigListItem::setDpiValue(int dpi)
{
    m_level.dpiX = dpi;
    if (m_level.isXY == 0)
        m_level.dpiY = dpi;
    ui->label_XandY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiX(int dpi)
{
    m_level.dpiX = dpi;
    ui->label_X->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiY(int dpi)
{
    m_level.dpiY = dpi;
    ui->label_Y->setText(QString::number(dpi));
}

// While the view's colour area is pressed every move would be a save and a
// report: the colour only shows until the press ends.
void DDpiConfigListItem::setDpiColor(const QColor &color)
{
    m_level.dpiColorR = color.red();
    m_level.dpiColorG = color.green();
    m_level.dpiColorB = color.blue();
    m_color = QColor(color.red(), color.green(), color.blue());
    styleSwatch();
    if (!m_dragging)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::styleSwatch()
{
    ui->frame_DpiColor->setStyleSheet(
        QString("\tQFrame#frame_DpiColor\t{\t\tborder-radius:3px;\t\tbackground-color: rgb(%1, %2, %3);\t}\t")
            .arg(m_color.red())
            .arg(m_color.green())
            .arg(m_color.blue()));
}

void DDpiConfigListItem::emitMouseClicked()
{
    emit sigDpiConfigItemMouseClicked(m_level.index);
}

void DDpiConfigListItem::emitSetToMouse()
{
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::emitHaveChanged()
{
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit sigDpiConfigItemMouseClicked(m_index);
}

// The toolkit sends press, release, double click, release: the double click
// is not a second press.
void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void DDpiConfigListItem::on_checkBox_Select_clicked(bool checked)
{
    m_level.selectStatus = checked ? 1 : 0;
    ui->radioButton_hasSet->setEnabled(checked);
    if (!checked)
        ui->radioButton_hasSet->setChecked(false);
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_radioButton_hasSet_clicked()
{
    emit sigDpiConfigSetToMouse();
}
