// Turns theme colour texts into colours for painting code.
#include "themecolorparse.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace themecolor {
QColor opaque(const QString &text)
{
    return withAlpha(text, 255);
}

QColor withAlpha(const QString &text, int alpha)
{
    // Each of the first three sections is read in base 10 and clamped. A failed read gives 0, so
    // "300, x,12" becomes (255,0,12). A fourth section is ignored.
    auto part = [&text](int i) { return std::clamp(text.section(',', i, i).trimmed().toInt(nullptr, 10), 0, 255); };
    return QColor(part(0), part(1), part(2), std::clamp(alpha, 0, 255));
}

QString thinScrollBarSheet(const QString &pageColour)
{
    // %1 sits inside rgb(), so pageColour must be an "r,g,b" text.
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

namespace {
double channelLuminance(int value)
{
    const double c = value / 255.0;
    // The WCAG relative-luminance step that turns a 0..255 channel into linear light. For example,
    // 255 gives 1.0 and 0 gives 0.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channelLuminance(colour.red()) + 0.7152 * channelLuminance(colour.green())
        + 0.0722 * channelLuminance(colour.blue());
}

double worstContrast(const QColor &text, const QList<QColor> &backgrounds)
{
    // Starts at 21, the highest ratio possible, so an empty list yields 21.
    double worst = 21.0;
    for (const QColor &background : backgrounds)
        worst = std::min(worst, contrastRatio(text, background));
    return worst;
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    // Moves each channel a share of the way and rounds it: share 0 keeps from, share 1 gives to.
    // The result is opaque.
    auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}
} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 added to each side caps the range: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor &text, const QList<QColor> &backgrounds, double minimum)
{
    // Alpha is dropped, so the contrast is judged on the opaque colour.
    const QColor opaqueText(text.red(), text.green(), text.blue());
    if (backgrounds.isEmpty() || worstContrast(opaqueText, backgrounds) >= minimum)
        return opaqueText;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // On a tie, white is chosen.
    const QColor target = worstContrast(white, backgrounds) >= worstContrast(black, backgrounds) ? white : black;
    // Tries 5 % steps and returns the first mix that reaches the minimum. If none does, the result
    // is pure white or black, even below the minimum.
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(opaqueText, target, step / 20.0);
        if (worstContrast(candidate, backgrounds) >= minimum)
            return candidate;
    }
    return target;
}

QString readableText(const QString &text, const QStringList &backgrounds, double minimum)
{
    QList<QColor> colours;
    for (const QString &background : backgrounds)
        colours << opaque(background);
    const QColor readable = readableOn(opaque(text), colours, minimum);
    return QString("%1,%2,%3").arg(readable.red()).arg(readable.green()).arg(readable.blue());
}
} // namespace themecolor
