// The style sheets several panels share.
#include "themestyles.h"

#include "app/themecolor.h"
#include "widgets/themecolorparse.h"

namespace themeStyles {

QString panelButtons(const ThemeColor &theme)
{
    // %6 (TextCheckedColor) appears three times: as the hover border, and as the pressed text and
    // border. The hover fill is rgba(%5, 130), so that theme text needs exactly three sections.
    return QString("QPushButton{border-radius:8px; border:1px solid rgb(%1); background-color:rgb(%2); color:rgb(%3);"
                   " font-size:10pt; font-family:'%4';}"
                   "QPushButton:hover{background-color:rgba(%5, 130); border:1px solid rgb(%6);}"
                   "QPushButton:pressed{color:rgb(%6); background-color:rgb(%5); border:1px solid rgb(%6);}")
        .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextFont,
            theme.DeviceControlHoverColor, theme.TextCheckedColor);
}

QString panelFrame(const char *objectName, const ThemeColor &theme)
{
    // The #name selector limits the sheet to that one frame, so QFrame-derived children such as
    // labels do not pick up its border and fill.
    return QString("QFrame#%1{border-radius:8px; border:0px solid rgb(%2); background-color:rgb(%3);}")
        .arg(QLatin1String(objectName), theme.DeviceBorderColor, theme.DeviceBottomBgColor);
}

QString rightBorder(const char *objectName, const ThemeColor &theme)
{
    return QString("QFrame#%1{border:none; border-right:1px solid rgb(%2);}")
        .arg(QLatin1String(objectName), theme.DeviceControlDefaultColor);
}

QString menuLabels(const ThemeColor &theme)
{
    // A weight of 75 in the font shorthand is bold.
    return QString("QLabel{color: rgb(%1); font: 75 12pt \"%2\"; background-color: rgb(%3);}"
                   "QLabel:hover{background-color: rgb(%4);}"
                   "QLabel:pressed{background-color: rgb(%5);}")
        .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.TextFont, theme.DeviceCenterBgColor,
            theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor);
}

QString comboPopup(const ThemeColor &theme, const QString &background)
{
    const QString accent = theme.TextCheckedColor;
    // Uses the default minimum ratio of 4.5 against the popup's own background.
    const QString text = themecolor::readableText(theme.TextDefaultColor, { background });
    // Black or white, whichever stands out more from the accent.
    const QColor fill = themecolor::opaque(accent);
    // On a tie, white is chosen.
    const QString onAccent = themecolor::contrastRatio(Qt::white, fill) >= themecolor::contrastRatio(Qt::black, fill)
        ? QStringLiteral("255,255,255")
        : QStringLiteral("0,0,0");
    return QString("QComboBox QAbstractItemView{background-color:rgb(%1); color:rgb(%2); outline:0px;"
                   " selection-background-color:rgb(%3); selection-color:rgb(%4);}")
        .arg(background, text, accent, onAccent);
}

QString levelSlider(const QString &topColor, const QString &bottomColor)
{
    // add-page is the part after the handle and sub-page the part before it, hence topColor after
    // and bottomColor before. The margin of -8px lets the 16px handle overhang the 8px groove.
    return QString(R"(
QSlider::groove:horizontal { background: transparent; height: 8px; border-radius: 4px; }
QSlider::add-page:horizontal { background: rgb(%1); height: 8px; border-radius: 4px; }
QSlider::sub-page:horizontal { background: rgb(%2); height: 8px; border-radius: 4px; }
QSlider::handle:horizontal { width: 20px; height: 16px; margin: -8px 0px;
    border-image: url(:/images/deviceLed/sliderDef.png); }
)")
        .arg(topColor, bottomColor);
}

} // namespace themeStyles
