// Turns theme colour texts into colours for painting code.
#include "themecolorparse.h"

#include <algorithm>

namespace themecolor {
QColor opaque(const QString &text)
{
    return withAlpha(text, 255);
}

QColor withAlpha(const QString &text, int alpha)
{
    auto part = [&text](int i) { return std::clamp(text.section(',', i, i).trimmed().toInt(nullptr, 10), 0, 255); };
    return QColor(part(0), part(1), part(2), std::clamp(alpha, 0, 255));
}

QString thinScrollBarSheet(const QString &pageColour)
{
    return QString("QScrollBar:vertical{background:transparent; width:3px; margin: 3px 0px 3px 0px;}"
                   "QScrollBar::handle:vertical{background:rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
                   "QScrollBar::handle:vertical:hover{background:rgba(0, 0, 0, 30% );}"
                   "QScrollBar::add-line:vertical{height: 0px; subcontrol-position: bottom;"
                   " subcontrol-origin: margin;}"
                   "QScrollBar::sub-line:vertical{height: 0px; subcontrol-position: top; subcontrol-origin: margin;}"
                   "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{background:rgb(%1);"
                   " border-radius:3px;}")
        .arg(pageColour);
}

QString clearBackground()
{
    return QStringLiteral("rgba(0,0,0,0.004)");
}
} // namespace themecolor
