// Helpers shared by the device page's tests.
#pragma once

#include "app/ddatamanager.h"
#include "keys/dkeyfunctionpage.h"
#include "store/fixedtext.h"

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

// Lists a model in the data manager as the built-in device list would, with a 600 x 240 picture, so that the
// page shows it without the device list file.
inline void listTestModel(const char *model, int keyNum)
{
    DDataManager *data = DDataManager::instance();
    data->m_hidNameList << model;
    hidListInfo info;
    copyFixedText(info.hidName, model);
    info.keyNum = keyNum;
    info.SizeWidth = 600;
    info.SizeHeight = 240;
    data->m_hidListInfoMap.insert(model, info);
    data->m_hidKeyNumMap.insert(model, keyNum);
}
