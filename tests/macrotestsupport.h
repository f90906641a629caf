// A MACRO page on a macro file of its own, for the macro list and editing tests.
#pragma once

#include "macro/dcatchkeyandmouseitem.h"
#include "macro/dmacropage.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"
#include "widgets/cbnotice.h"

#include <QAbstractButton>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>

// The file is "zevrinMacro.xml" in a temporary folder; the per-user folder
// is a temporary one too. open() hands the file to the page as the main
// window does when the MACRO page is shown.
struct macroPageRig
{
    ScopedDataHome home;
    QTemporaryDir dir;
    xmlInterface store;
    QByteArray path = QFile::encodeName(dir.filePath("zevrinMacro.xml"));
    DMacroPage page;

    void open()
    {
        page.resize(1200, 791);
        page.setXmlPath(path.constData(), &store);
        page.m_isMacroPageCurrent = true;
        page.loadMacroList();
    }
    QString notice() { return page.findChild<CbNotice *>()->text(); }
    QByteArray bytes() { return storetest::readBytes(QFile::decodeName(path)); }
    void click(const char *name) { page.findChild<QAbstractButton *>(name)->click(); }
    // The event rows in list order.
    QList<DCatchKeyAndMouseItem *> rows()
    {
        QLayout *list = page.findChild<QLayout *>("verticalLayout_20");
        QList<DCatchKeyAndMouseItem *> shown;
        for (int i = 0; i < list->count(); ++i)
            if (auto *row = qobject_cast<DCatchKeyAndMouseItem *>(list->itemAt(i)->widget()))
                shown << row;
        return shown;
    }
};
