// Tool tips that show a name from a file, a device or the user as it is.
#pragma once

#include <QString>

// The toolkit shows a tool tip as rich text whenever it looks like markup
// (Qt::mightBeRichText), so a name such as "a<b>c" would turn bold or
// vanish. Returns a tool tip that shows `text` literally: the text itself
// when it cannot be taken for markup, else its escaped rich-text form.
QString plainToolTip(const QString &text);
