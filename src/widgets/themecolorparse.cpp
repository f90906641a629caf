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
} // namespace themecolor
