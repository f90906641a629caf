// Tool tips that show a name from a file, a device or the user as it is.
#include "plaintooltip.h"

#include <QTextDocument>

QString plainToolTip(const QString &text)
{
    // A text that cannot be taken for markup stays as it is: ordinary tool
    // tips keep their look.
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text);
}
