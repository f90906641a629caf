// The MACRO page's colour theme, its texts after a language change and its column widths.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "app/ddatamanager.h"
#include "widgets/cbnotice.h"
#include "widgets/themecolorparse.h"

#include <QTimer>

namespace {

QString background(const char *frame, const QString &colour)
{
    return QString("QFrame#%1{background-color: rgb(%2);}").arg(QLatin1String(frame), colour);
}

// The thin line between a column's title and its body.
QString edgeLine(const char *frame, const char *edge, const QString &colour)
{
    return QString("QFrame#%1{border: none; border-%2: 2px solid rgb(%3);}")
        .arg(QLatin1String(frame), QLatin1String(edge), colour);
}

QString textColour(const QString &colour)
{
    return QString("QLabel{color: rgb(%1);}").arg(colour);
}

QString lineEditSheet(const QString &panelColour, const ThemeColor &t)
{
    return QString("QLineEdit{color: rgb(%1); font: 75 8pt \"%3\"; background-color: rgb(%4);"
                   " border: 1px solid rgb(%1);}"
                   "QLineEdit:hover, QLineEdit:focus{border: 1px solid rgb(%2);}")
        .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont, panelColour);
}

// A panel of the left or right column: its background, radio buttons that
// take the accent when checked, line edits framed in the text colour that
// take the accent under the pointer and while typed into.
QString panelSheet(const char *frame, const QString &panelColour, const ThemeColor &t)
{
    return background(frame, panelColour) + lineEditSheet(panelColour, t)
        + QString("QRadioButton{color: rgb(%1); font: 75 10pt \"%3\";}"
                  "QRadioButton:checked{color: rgb(%2);}"
                  "QRadioButton::indicator{width: 8px; height: 8px; border-radius: 6px; border: 2px solid rgb(%1);}"
                  "QRadioButton::indicator:checked{background-color: rgb(%2); border: 2px solid white;}")
              .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
}

QString panelButtonSheet(const ThemeColor &t)
{
    return QString("QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                   " color: rgb(%3);}"
                   "QPushButton:hover{background-color: rgb(%4); border: 1px solid rgb(%6);}"
                   "QPushButton:pressed{background-color: rgb(%5); color: rgb(%6); border: 1px solid rgb(%6);}")
        .arg(t.MacroBorderColor, t.MacroRightBgColor, t.TextDefaultColor, t.MacroListItemSelectedColor,
            t.MacroListItemHoverColor, t.TextCheckedColor);
}

QFont sized(QFont font, int points)
{
    font.setPointSize(points);
    return font;
}

} // namespace

void DMacroPage::changAppTheme()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor t = data->m_themeColor;
    m_notice->followTheme(t);

    ui->frame_29->setStyleSheet(background("frame_29", t.MacroLeftBgColor));
    const QString clear = QString("{background-color: %1;}").arg(themecolor::clearBackground());
    ui->scrollArea_2->setStyleSheet("QScrollArea#scrollArea_2" + clear);
    ui->scrollAreaWidgetContents_2->setStyleSheet("QWidget#scrollAreaWidgetContents_2" + clear);
    ui->scrollArea_3->setStyleSheet("QScrollArea#scrollArea_3" + clear);
    ui->scrollAreaWidgetContents_3->setStyleSheet("QWidget#scrollAreaWidgetContents_3" + clear);
    ui->frame_2->setStyleSheet(edgeLine("frame_2", "top", t.MacroBorderColor));
    ui->frame_4->setStyleSheet(edgeLine("frame_4", "top", t.MacroBorderColor));
    ui->frame_8->setStyleSheet(edgeLine("frame_8", "top", t.MacroBorderColor));
    ui->frame_10->setStyleSheet(edgeLine("frame_10", "top", t.MacroBorderColor));
    ui->frame_26->setStyleSheet(edgeLine("frame_26", "bottom", t.MacroBorderColor));
    for (QLabel *title :
        { ui->label_MacroGroup, ui->label_12, ui->label_14, ui->label_InsertMacro, ui->label_Property })
        title->setStyleSheet(textColour(t.TextCheckedColor));
    m_macroListScrollSheet = themecolor::thinScrollBarSheet(t.HomeScrollBarBgColor);
    ui->label_TotalTime->setStyleSheet(
        QString("QLabel{color: rgb(%1); font: 75 11pt \"%2\";}").arg(t.TextDefaultColor, t.TextFont));
    ui->frame_Center->setStyleSheet(background("frame_Center", t.MacroCenterBgColor));
    ui->frame_24->setStyleSheet(panelSheet("frame_24", t.MacroLeftBgColor, t)
        + QString("QLabel#label_10{color: rgb(%1);}"
                  "QLabel#label_11{color: rgb(%2); font: 75 11pt \"%3\";}")
              .arg(t.TextCheckedColor, t.TextDefaultColor, t.TextFont));
    ui->frame_6->setStyleSheet(panelSheet("frame_6", t.MacroRightBgColor, t));
    ui->frame_5->setStyleSheet(panelSheet("frame_5", t.MacroRightBgColor, t));
    // Each caption of the two panels carries its colour itself: one inside
    // the property panel's pages showed the toolkit's black once the panel
    // came back from a recording, its frame's sheet notwithstanding.
    for (QLabel *caption : { ui->label_5, ui->label_6, ui->label_7, ui->label_8, ui->label_2, ui->label_9, ui->label_4,
             ui->label_3, ui->label_13 })
        caption->setStyleSheet(textColour(t.TextDefaultColor));
    ui->pushButton_InsertMacro->setStyleSheet(panelButtonSheet(t));
    ui->pushButton_ModifyMacro->setStyleSheet(panelButtonSheet(t));
    ui->lineEdit_EnterKey->setStyleSheet(lineEditSheet(t.MacroRightBgColor, t));
    ui->lineEdit_PressKey->setStyleSheet(lineEditSheet(t.MacroRightBgColor, t));
    ui->widget_5->setStyleSheet(m_macroListScrollSheet);

    const QFont bold = data->getFont(0);
    for (QLabel *title :
        { ui->label_MacroGroup, ui->label_10, ui->label_12, ui->label_InsertMacro, ui->label_Property })
        title->setFont(sized(bold, 12));
    m_font = sized(bold, 11);
    ui->pushButton_InsertMacro->setFont(m_font);
    ui->pushButton_ModifyMacro->setFont(m_font);
    ui->label_14->setFont(sized(bold, 18));
    const QFont normal = sized(data->getFont(1), 10);
    for (QLabel *label : { ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13 })
        label->setFont(normal);
    // The record button in its current look, with the new colours and font.
    setRecordLook(m_isRecordMacro);

    // Every macro row takes the new colours; the first macro is shown.
    loadMacroList();

    // The macro list keeps its old bar a moment; each change sets the
    // sheet of the latest theme when its own wait ends.
    QTimer::singleShot(500, this, &DMacroPage::onScrollSheetSet);
}

void DMacroPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_macroListScrollSheet);
}

void DMacroPage::updataAllUI()
{
    ui->retranslateUi(this);
    ui->label->setText(m_isRecordMacro ? tr("Stop") : tr("Record"));
    refreshMacroPage();
}

// The columns share the width 28 : 44 : 28, in whole tenths of it.
void DMacroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int tenth = contentsRect().width() / 10;
    ui->frame_Left->setMaximumWidth(tenth * 28 / 10);
    ui->frame_Center->setMaximumWidth(tenth * 44 / 10);
    ui->frame_Right->setMaximumWidth(tenth * 28 / 10);
}
