// Pop-ups and focus: typing still works after a row's menu, in-place renames take Enter and Escape, and pop-ups
// are see-through only on a compositor.
#include "devicepage/dtipinfodia.h"
#include "devicepage/profilelistitem.h"
#include "lighting/dcustomlightlistitem.h"
#include "macro/dmacrolistitem.h"
#include "macrotestsupport.h"
#include "mainwindow/dsettingsdia.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/seethrough.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QtTest>

namespace {

// A window with a text field and a row whose "..." button opens a menu:
// the macro page with one macro, or a profile row beside a name field.
struct rowRig
{
    // Gives typingAfterRowMenu one way to reach the window, the text field, the menu button and
    // the pop-up for either kind of row.
    virtual ~rowRig() = default;
    virtual QWidget *window() = 0;
    virtual QLineEdit *field() = 0;
    virtual QPushButton *menuButton() = 0;
    virtual ArrowWidget *popup() = 0;
};

struct macroRowRig : rowRig, macroPageRig
{
    macroRowRig()
    {
        // The file must exist before the macro is added, and both come before open() so that the
        // page lists one macro row.
        store.createXmlFile(path.constData());
        store.addMacro(path.constData(), "1", "Macro1");
        open();
    }
    DMacroListItem *row() { return page.findChild<DMacroListItem *>(); }
    QWidget *window() override { return &page; }
    QLineEdit *field() override { return page.findChild<QLineEdit *>("lineEdit_DefaultDelayNum"); }
    QPushButton *menuButton() override { return row()->findChild<QPushButton *>("pushButton_MacroOperate"); }
    // The pop-up is looked up each time it is asked for, so it can only be found once the menu
    // button has made it.
    ArrowWidget *popup() override { return row()->findChild<ArrowWidget *>(); }
};

struct profileRowRig : rowRig
{
    ScopedDataHome home;
    QWidget host;
    // host is declared before these two members, so it exists when they are made; as their parent
    // it deletes them, and home is destroyed last.
    QLineEdit *name = new QLineEdit(&host);
    profileListItem *row = new profileListItem(&host);

    profileRowRig()
    {
        auto *layout = new QHBoxLayout(&host);
        layout->addWidget(name);
        layout->addWidget(row);
        row->setItemInfo("1", "Profile 1");
        host.resize(600, 200);
    }
    QWidget *window() override { return &host; }
    QLineEdit *field() override { return name; }
    QPushButton *menuButton() override { return row->findChild<QPushButton *>("pushButton_ProfileOperate"); }
    ArrowWidget *popup() override { return row->m_arrowWidget; }
};

// A row renamed in place, with the name it has in its file.
struct renameRig
{
    virtual ~renameRig() = default;
    virtual QWidget *row() = 0;
    virtual QString storedName() = 0;
    // Each row has a single line edit, and it is visible only while a rename is in progress.
    QLineEdit *field() { return row()->findChild<QLineEdit *>(); }
    QLabel *label() { return row()->findChild<QLabel *>(labelName); }
    bool renaming() { return field()->isVisible(); }
    // Set by each subclass constructor before label() is called.
    const char *labelName = nullptr;
};

struct macroRenameRig : renameRig, macroPageRig
{
    macroRenameRig()
    {
        labelName = "label_MacroName";
        store.createXmlFile(path.constData());
        store.addMacro(path.constData(), "1", "Macro1");
        open();
    }
    QWidget *row() override { return page.findChild<DMacroListItem *>(); }
    QString storedName() override
    {
        // Reads the name back from the file, so the test sees what a rename saved and not just
        // what the widget shows.
        macroInfo macro {};
        store.getMacroInfo(path.constData(), "1", macro);
        return QString::fromUtf8(macro.name);
    }
};

struct lightListRenameRig : renameRig
{
    ScopedDataHome home;
    QTemporaryDir dir;
    // dir is declared before path, so the temporary folder exists when the file name is built.
    QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    xmlInterface store;
    QWidget host;
    DCustomLightListItem *item = new DCustomLightListItem(&host);

    lightListRenameRig()
    {
        labelName = "label_CustomItemName";
        store.createXmlFile(path.constData());
        // The custom light is added under profile 1, so that profile must be created first.
        store.createProfile(path.constData(), "1", "Profile1", "", "", 0);
        store.addCustomLight(path.constData(), "1", "0", "Alphabets", "Using", 0);
        // Hands the item the file and the store it writes a rename to.
        item->setXmlPath(path, &store);
        item->setCustomLightInfo("1", "0", "Alphabets", "Using", 0);
        auto *layout = new QHBoxLayout(&host);
        layout->addWidget(item);
        host.resize(300, 60);
    }
    QWidget *row() override { return item; }
    QString storedName() override
    {
        QList<customLightInfo> lists;
        store.getCustomLightList(path.constData(), "1", lists);
        // An empty list gives an empty name, which fails the comparison instead of reading out of
        // range.
        return lists.isEmpty() ? QString() : QString::fromUtf8(lists.first().name);
    }
};

} // namespace

class tst_PopupFocus : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void typingAfterRowMenu_data();
    void typingAfterRowMenu();
    void balloonTakesNoFocus();
    void renameKeys_data();
    void renameKeys();
    void arrowWidgetLook_data();
    void arrowWidgetLook();
    void dialogsSeeThroughOnlyWhenComposited_data();
    void dialogsSeeThroughOnlyWhenComposited();
};

void tst_PopupFocus::cleanup()
{
    // Runs after every test, so a mode forced by an earlier test, even one that returned early,
    // never reaches the next one.
    seeThrough::force(seeThrough::Force::Ask);
}

void tst_PopupFocus::typingAfterRowMenu_data()
{
    QTest::addColumn<bool>("macroRow");
    QTest::addColumn<QString>("how");
    QTest::newRow("macro row, Escape") << true << "escape";
    QTest::newRow("macro row, click elsewhere") << true << "click";
    QTest::newRow("macro row, Modify Name") << true << "rename";
    QTest::newRow("profile row, Escape") << false << "escape";
    QTest::newRow("profile row, click elsewhere") << false << "click";
}

// The menu hands the keyboard back when it closes: the window stays the
// active one and typed keys reach the field that had focus (or, after
// "Modify Name", the row's name field).
void tst_PopupFocus::typingAfterRowMenu()
{
    QFETCH(bool, macroRow);
    QFETCH(QString, how);
    // The static_cast gives both branches of ?: the common type rowRig *.
    QScopedPointer<rowRig> rig(macroRow ? static_cast<rowRig *>(new macroRowRig) : new profileRowRig);
    QWidget *window = rig->window();
    QLineEdit *field = rig->field();
    QVERIFY(field && rig->menuButton());
    window->show();
    window->activateWindow();
    // The window must be active before setting focus, or the focus check below would wait in vain.
    QVERIFY(QTest::qWaitForWindowActive(window));
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);

    QTest::mouseClick(rig->menuButton(), Qt::LeftButton);
    QPointer<ArrowWidget> popup = rig->popup();
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    QLineEdit *target = field;
    if (how == "escape") {
        // The key goes to whichever window has focus, which is the pop-up while it is open.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    } else if (how == "click") {
        // Clicks near the lower left of the window, or the lower right when the pop-up covers that
        // point; the point is in window coordinates, so the overlap test maps it to global ones.
        QPoint outside(5, window->height() - 5);
        if (popup->geometry().contains(window->mapToGlobal(outside)))
            outside = QPoint(window->width() - 5, window->height() - 5);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, outside);
    } else {
        // The label acts on the release, so no press is sent; "rename" rows always use the macro
        // row, which makes the cast below valid.
        QTest::mouseRelease(popup->findChild<QLabel *>("label_ModifyNanme"), Qt::LeftButton);
        target = static_cast<macroRowRig *>(rig.data())->row()->findChild<QLineEdit *>("lineEdit_MacroName");
    }
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // Focus is back in the window (on the widget that had it, the button the
    // press gave it to); a click puts it in the field as for a user.
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
    if (target == field)
        QTest::mouseClick(field, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), target);

    // The first two keys go to the focused widget and the last one to the window, so "250" shows
    // that both routes reach the same field.
    target->clear();
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QTest::keyClick(window->windowHandle(), Qt::Key_0);
    QCOMPARE(target->text(), QString("250"));
}

void tst_PopupFocus::renameKeys_data()
{
    QTest::addColumn<bool>("macroRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name"); // stored and shown afterwards
    QTest::newRow("macro row, Enter confirms") << true << int(Qt::Key_Return) << "Renamed";
    QTest::newRow("macro row, keypad Enter confirms") << true << int(Qt::Key_Enter) << "Renamed";
    QTest::newRow("macro row, Escape cancels") << true << int(Qt::Key_Escape) << "Macro1";
    QTest::newRow("light list row, Enter confirms") << false << int(Qt::Key_Return) << "Renamed";
    QTest::newRow("light list row, Escape cancels") << false << int(Qt::Key_Escape) << "Alphabets";
}

// A rename in place ends with Enter (kept) or Escape (dropped), also in a
// window that has an Escape shortcut of its own.
void tst_PopupFocus::renameKeys()
{
    QFETCH(bool, macroRow);
    QFETCH(int, key);
    QFETCH(QString, name);
    QScopedPointer<renameRig> rig(macroRow ? static_cast<renameRig *>(new macroRenameRig) : new lightListRenameRig);
    QWidget *window = rig->row()->window();
    // Counts the window's own Escape shortcut; it must stay at zero, so the rename field takes
    // Escape itself.
    int windowEscapes = 0;
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, window, [&windowEscapes] { ++windowEscapes; });
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QString before = rig->storedName();

    // A double click near the row's top left corner starts the rename.
    QTest::mouseDClick(rig->row(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(rig->renaming());
    QTRY_COMPARE(QApplication::focusWidget(), rig->field());
    // Selecting all makes the typed text replace the old name rather than add to it.
    rig->field()->selectAll();
    QTest::keyClicks(rig->field(), "Renamed");
    QTest::keyClick(rig->field(), Qt::Key(key));

    // Checked without waiting: the key must end the rename, save and update the label before
    // keyClick returns.
    QVERIFY(!rig->renaming());
    QCOMPARE(rig->storedName(), name);
    QCOMPARE(rig->label()->text(), name);
    QCOMPARE(windowEscapes, 0);
    // The stored name changes exactly when the key is not Escape.
    QCOMPARE(before == name, key == Qt::Key_Escape);
}

// The key tip shows on hover and never takes focus from the page.
void tst_PopupFocus::balloonTakesNoFocus()
{
    ScopedDataHome home;
    QWidget host;
    auto *field = new QLineEdit(&host);
    host.resize(300, 100);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    field->setFocus();

    // The balloon has no parent and is its own window; showing and hiding it must leave the host
    // active and the field focused.
    ArrowWidget balloon(1);
    balloon.setSize(230, 120);
    balloon.setStartPos(108);
    balloon.setCenterWidget(new QLabel("A"));
    balloon.show();
    QVERIFY(QTest::qWaitForWindowExposed(&balloon));
    QCOMPARE(QApplication::activeWindow(), &host);
    balloon.hide();
    QCOMPARE(QApplication::activeWindow(), &host);
    QCOMPARE(QApplication::focusWidget(), field);
}

void tst_PopupFocus::arrowWidgetLook_data()
{
    QTest::addColumn<bool>("composited");
    QTest::addColumn<int>("direction");
    // Without a compositor every direction is tried, since each cuts a different mask; with one, a
    // single direction is enough.
    QTest::newRow("no compositor, arrow up") << false << 0;
    QTest::newRow("no compositor, arrow down") << false << 1;
    QTest::newRow("no compositor, no arrow") << false << 2;
    QTest::newRow("compositor, arrow up") << true << 0;
}

// Without a compositor the pop-up is cut to its panel and arrow, so no
// transparent pixel is left to show black; with one it stays see-through.
void tst_PopupFocus::arrowWidgetLook()
{
    QFETCH(bool, composited);
    QFETCH(int, direction);
    ScopedDataHome home;
    // Forced before construction; cleanup sets it back to Ask afterwards.
    seeThrough::force(composited ? seeThrough::Force::Composited : seeThrough::Force::Opaque);
    ArrowWidget popup(direction, nullptr, ArrowWidget::Menu);
    popup.setSize(200, 120);
    popup.setStartPos(93);
    QCOMPARE(popup.testAttribute(Qt::WA_TranslucentBackground), composited);
    QCOMPARE(popup.isSeeThrough(), composited);
    if (composited) {
        // See-through pop-ups keep their whole area, so no mask is set.
        QVERIFY(popup.mask().isEmpty());
        return;
    }
    const QRegion mask = popup.mask();
    // Both corners fall outside the panel and are cut away, while the centre stays inside; the
    // arrow tip is checked too when there is one.
    QVERIFY(!mask.contains(QPoint(2, 2)));
    QVERIFY(!mask.contains(QPoint(197, 117)));
    QVERIFY(mask.contains(QPoint(100, 60)));
    if (direction == 0)
        QVERIFY(mask.contains(QPoint(100, 20)));
    else if (direction == 1)
        QVERIFY(mask.contains(QPoint(100, 110)));
    // Everything inside the mask is painted in the panel's colours.
    const QImage image = popup.grab().toImage();
    // Grabbed without conversion, but pixelColor still returns a QColor that can be compared.
    QCOMPARE(image.pixelColor(100, 60), popup.backgroundColor());
    QVERIFY(image.pixelColor(15, 60) != popup.backgroundColor()); // the frame
}

void tst_PopupFocus::dialogsSeeThroughOnlyWhenComposited_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("composited");
    for (const char *window : { "tip dialog", "settings dialog", "notice without parent" }) {
        // Two rows per window, one for each compositor mode.
        QTest::newRow(qPrintable(QString("%1, no compositor").arg(window))) << QString(window) << false;
        QTest::newRow(qPrintable(QString("%1, compositor").arg(window))) << QString(window) << true;
    }
}

// Rounded windows keep their see-through corners only on a compositor;
// without one they fill their background instead of leaving it black.
void tst_PopupFocus::dialogsSeeThroughOnlyWhenComposited()
{
    QFETCH(QString, window);
    QFETCH(bool, composited);
    ScopedDataHome home;
    seeThrough::force(composited ? seeThrough::Force::Composited : seeThrough::Force::Opaque);
    // The scoped pointer deletes whichever window was made when the test ends.
    QScopedPointer<QWidget> widget;
    if (window == "tip dialog")
        widget.reset(new DTipInfoDia);
    else if (window == "settings dialog")
        widget.reset(new DSettingsDia);
    else
        widget.reset(new CbNotice);
    QVERIFY(widget->isWindow());
    // Each window is see-through exactly when composited, and it fills its own background exactly
    // when it is not.
    QCOMPARE(widget->testAttribute(Qt::WA_TranslucentBackground), composited);
    QCOMPARE(widget->autoFillBackground(), !composited);
}

QTEST_MAIN(tst_PopupFocus)
#include "tst_popupfocus.moc"
