// Helpers shared by the device page's tests.
#pragma once

#include "keys/dkeyfunctionpage.h"

#include <QString>
#include <QWidget>

// The device page's own widget of that name: the key pages inside it have forms of their own that reuse names
// such as "frame" and "label_6".
inline QWidget *ownWidget(QWidget *page, const QString &name)
{
    for (QWidget *widget : page->findChildren<QWidget *>(name)) {
        bool inKeyPage = false;
        for (QWidget *parent = widget->parentWidget(); parent && parent != page; parent = parent->parentWidget())
            inKeyPage = inKeyPage || qobject_cast<DKeyFunctionPage *>(parent);
        if (!inKeyPage)
            return widget;
    }
    return nullptr;
}

// The test translation (English with " (test)" appended to a few texts).
inline QString testTranslation()
{
    return QString(ZEVRIN_TEST_BUILD_DATA_DIR) + "/translation/English.qm";
}
