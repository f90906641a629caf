// Names from files, devices and the user (profiles, macros, light lists,
// devices, key captions, firmware texts) are shown as written, never read as
// markup: "a<b>c" shows its brackets, "<img src=x>" no broken picture.
#include "app/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/profilelistitem.h"
#include "firmware/dfirwareinfoitem.h"
#include "firmware/hidfirmwareinfotool.h"
#include "firmware/updatefirmwareinfoitem.h"
#include "keys/dcustomeventlistitem.h"
#include "keys/dkeydisablepage.h"
#include "keys/keyassignment.h"
#include "keys/dresetdefaultpage.h"
#include "keys/keyboardkeytool.h"
#include "lighting/dcustomlightlistitem.h"
#include "macro/dcatchkeyandmouseitem.h"
#include "macro/dmacrolistitem.h"
#include "mainwindow/dhomedevicelistitem.h"
#include "mouse/dmousepage.h"
#include "onboard/donboardpage.h"
#include "store/recordtext.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {
// What the toolkit draws for a text that it may take for rich text.
QString rendered(const QString &text, Qt::TextFormat format)
{
    // RichText is always parsed and AutoText only when mightBeRichText says it looks like markup;
    // parsing drops tags and decodes entities, so "a<b>c" would come out as "ac".
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString shown(const QLabel *label)
{
    // A missing label returns a marker that never equals a tested name, so the check fails instead
    // of dereferencing null.
    return label ? rendered(label->text(), label->textFormat()) : QStringLiteral("(no label)");
}

// Tool tips are drawn as rich text whenever they look like it.
QString shownTip(const QWidget *widget)
{
    // Tool tips are checked as AutoText because the toolkit chooses their format with the same
    // test.
    return widget ? rendered(widget->toolTip(), Qt::AutoText) : QStringLiteral("(no widget)");
}

QLabel *labelOf(const QWidget &widget, const char *name)
{
    // findChild searches by object name through all descendants and returns null when nothing
    // matches.
    return widget.findChild<QLabel *>(QLatin1String(name));
}

// What each place of that kind shows for a name, with what it is.
QList<QPair<QString, QString>> showName(const QString &place, const QString &name)
{
    // Each branch builds the widget for one place, passes the name through its setter and records
    // what the chosen labels show; an unknown place returns an empty list.
    DDataManager *data = DDataManager::instance();
    QList<QPair<QString, QString>> out;
    if (place == "profile row") {
        profileListItem row;
        row.setItemInfo("1", name);
        out << qMakePair(QString("name"), shown(labelOf(row, "label_ProfileName")));
    } else if (place == "device strip") {
        DDeviceListItem item;
        item.setDeviceInfo(0x0C45, 0x8513, "/dev/hidraw3", "Kaltrosen", "Keyboard", name, 0, "id");
        out << qMakePair(QString("name"), shown(labelOf(item, "label_DeviceName")))
            << qMakePair(QString("tool tip"), shownTip(labelOf(item, "label_DeviceName")).trimmed());
    } else if (place == "home tile") {
        DHomeDeviceListItem tile;
        tile.setDeviceInfo(0x0C45, 0x8513, "/dev/hidraw3", "Kaltrosen", "Keyboard", name, 0);
        out << qMakePair(QString("name"), shown(labelOf(tile, "label_DeviceName")));
    } else if (place == "macro row") {
        DMacroListItem row;
        row.setMacroInfo("1", name);
        out << qMakePair(QString("name"), shown(labelOf(row, "label_MacroName")));
    } else if (place == "macro event row") {
        DCatchKeyAndMouseItem row("1");
        row.setEventInfo(10, "key", 4, name, "down");
        out << qMakePair(QString("caption"), shown(labelOf(row, "label_CatchEventExplain")));
    } else if (place == "custom light row") {
        DCustomLightListItem row;
        row.setCustomLightInfo("1", "1", name, "", 0);
        out << qMakePair(QString("name"), shown(labelOf(row, "label_CustomItemName")));
    } else if (place == "custom function row") {
        customKeyInfo info;
        keyAssignment::presetNoAssignment(info);
        // The key caption holds the name, while the value is made 40 characters longer; only the
        // first name.size() characters of its tool tip are compared, so the padding is not
        // checked.
        setRecordText(info.keyCode, "4");
        setRecordText(info.keyChar, name);
        setRecordText(info.operateType, "6");
        // Long enough to be shortened: the whole text goes to the tool tip.
        setRecordText(info.Value, name + QString(40, 'x'));
        DCustomEventListItem row;
        row.setCustomKeyInfo(info, {});
        // A key cell too narrow for the name shows it whole in its tool tip.
        const QLabel *key = labelOf(row, "label_Key");
        // A key label with a tool tip had its text shortened, so the whole name is read from the
        // tool tip; without one, the label's own text is read.
        out << qMakePair(QString("key"), key->toolTip().isEmpty() ? shown(key) : shownTip(key))
            << qMakePair(QString("tool tip"), shownTip(labelOf(row, "label_CustomEvent")).left(name.size()));
    } else if (place == "key pop-up") {
        keyboardKeyTool tool;
        tool.setKeyInfo("BX427", 4, name);
        out << qMakePair(QString("caption"), shown(labelOf(tool, "label_Caption")))
            << qMakePair(QString("detail"), shown(labelOf(tool, "label_Detail")));
    } else if (place == "on-board key pop-up") {
        onboardKeyboardKeyTool tool;
        tool.setKeyInfo("BX427", 4, name, name, name);
        // Every label in the tool is collected, and namesShownAsWritten requires each one to show
        // the name exactly.
        for (const QLabel *label : tool.findChildren<QLabel *>())
            out << qMakePair(QString("line"), shown(label));
    } else if (place == "key function pages") {
        DKeyDisablePage disable;
        disable.setKeyInfo(4, name);
        DResetDefaultPage reset;
        reset.setKeyInfo(4, name);
        out << qMakePair(QString("disable"), shown(labelOf(disable, "label_KeyChar")))
            << qMakePair(QString("reset"), shown(labelOf(reset, "label_KeyChar")));
    } else if (place == "firmware info row") {
        DFirwareInfoItem row;
        // The device label is expected to show only the name, without the leading "1-".
        row.setInfo("1-" + name, name);
        out << qMakePair(QString("device"), shown(labelOf(row, "label_HidInfo")))
            << qMakePair(QString("date"), shown(labelOf(row, "label_DataTimeInfo")));
    } else if (place == "firmware lines") {
        HidFirmwareInfoTool tool;
        tool.setInfo(name, name);
        for (const QLabel *label : tool.findChildren<QLabel *>())
            out << qMakePair(QString("line"), shown(label));
    } else if (place == "upgrade row") {
        // The map entry exists only while setInfo runs, and it is removed again so that later
        // names or places do not find it.
        data->m_hidLikeNameMap.insert("BX999", name);
        hidFirmwareInfo info;
        setRecordText(info.hidName, "BX999");
        setRecordText(info.version, name);
        setRecordText(info.reserved, name);
        UpdateFirmwareInfoItem row;
        row.setInfo(nullptr, info);
        data->m_hidLikeNameMap.remove("BX999");
        out << qMakePair(QString("name"), shown(labelOf(row, "label_HidLikeName")))
            << qMakePair(QString("tool tip"), shownTip(labelOf(row, "label_HidLikeName")))
            << qMakePair(QString("version"), shown(labelOf(row, "label_OldVer")))
            << qMakePair(QString("new version"), shown(labelOf(row, "label_NewVer")));
    } else if (place == "mouse button") {
        customKeyInfo info;
        keyAssignment::presetNoAssignment(info);
        setRecordText(info.keyCode, "32");
        setRecordText(info.operateType, "6");
        setRecordText(info.Value, name);
        DMousePage mouse("BX410");
        mouse.setKeyInfo(32, info);
        // Only the tool tip of label 1 is checked, and it must equal the value text.
        out << qMakePair(QString("tool tip"), shownTip(mouse.label(1)));
    }
    return out;
}
} // namespace

class tst_PlainTextNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesShownAsWritten_data();
    void namesShownAsWritten();

private:
    ScopedDataHome m_home;
};

void tst_PlainTextNames::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    // Makes the manager before any row is built, so every place in showName uses the same
    // instance.
    DDataManager::instance();
}

void tst_PlainTextNames::namesShownAsWritten_data()
{
    QTest::addColumn<QString>("place");
    // One data row per place; each place is run with all three names.
    for (const char *place : { "profile row", "device strip", "home tile", "macro row", "macro event row",
             "custom light row", "custom function row", "key pop-up", "on-board key pop-up", "key function pages",
             "firmware info row", "firmware lines", "upgrade row", "mouse button" })
        QTest::newRow(place) << QString(place);
}

void tst_PlainTextNames::namesShownAsWritten()
{
    QFETCH(QString, place);
    // Tags, an image tag that rich text would draw as a broken picture, and an ampersand that
    // markup would read as the start of an entity.
    for (const QString &name : { QString("a<b>c"), QString("<img src=x>"), QString("Tom & Jerry") }) {
        const QList<QPair<QString, QString>> shownTexts = showName(place, name);
        // An empty list would make the loop below pass with nothing checked, so an unknown place
        // or a branch with no labels fails here.
        QVERIFY(!shownTexts.isEmpty());
        for (const auto &text : shownTexts)
            QVERIFY2(text.second == name,
                qPrintable(QString("%1 of \"%2\" shows \"%3\"").arg(text.first, name, text.second)));
    }
}

QTEST_MAIN(tst_PlainTextNames)
#include "tst_plaintextnames.moc"
