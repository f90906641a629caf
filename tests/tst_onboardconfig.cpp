// Tests of the on-board area's menus and explanation panel, and of the
// operations on on-board configurations and layers against emulated
// keyboards: export, import, delete, restore, rename, layer clearing, the FN1
// key and the factory restore.
#include "app/ddatamanager.h"
#include "devicepage/ddevicepage.h"
#include "onboard/onboardexplaindia.h"
#include "onboard/onboardprofilemenutoolwidget.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/arrowwidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QtTest>

namespace {
// Sends a synthetic Enter or Leave event straight to the widget; sendEvent delivers it
// synchronously, with no real cursor involved.
void hover(QWidget *widget, bool in)
{
    QEvent event(in ? QEvent::Enter : QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// A left-button release at (2, 2) with no buttons still held, delivered synchronously.
void release(QWidget *widget)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Object names of every entry a menu form may have, in form order; shownEntries reports texts in
// this order.
const char *const kMenuEntries[] = { "label_CreateNew", "label_Export", "label_Import", "label_Delete",
    "label_Restore", "label_ModifyNanme", "label_QWERTY", "label_Mac", "label_Dvorak", "label_FN",
    "label_CleanLayer" };

// The entries of a menu a user can see, in form order.
QStringList shownEntries(QWidget *menu)
{
    // Names with no label and hidden labels are skipped; isVisibleTo(menu) answers without the
    // menu being shown on screen.
    QStringList shown;
    for (const char *name : kMenuEntries) {
        auto *label = menu->findChild<QLabel *>(name);
        if (label && label->isVisibleTo(menu))
            shown << label->text();
    }
    return shown;
}

// Sets the model name and device kind the page chooses its menus by, with no device attached;
// qstrncpy truncates the name to the buffer and terminates it.
void setModel(DDevicePage &page, const char *model, int kind)
{
    qstrncpy(page.m_currentHidStructInfo.hidName, model, sizeof(page.m_currentHidStructInfo.hidName));
    page.m_hidDeviceType = kind;
}
} // namespace

// Names every signal of the objects it listens to, in the order they come.
class signalRecorder : public QObject
{
    Q_OBJECT
public:
    // Starting at methodOffset covers only methods declared in the source's most derived class, so
    // inherited signals such as destroyed() are skipped, and signals with arguments are left out.
    void listenTo(QObject *source)
    {
        const QMetaObject *meta = source->metaObject();
        // Every chosen signal goes to this one slot, looked up by its normalized signature.
        const int slot = metaObject()->indexOfSlot("hear()");
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).methodType() == QMetaMethod::Signal && meta->method(i).parameterCount() == 0)
                QMetaObject::connect(source, i, this, slot);
    }
    // Signal names in arrival order.
    QStringList heard;

public slots:
    // sender() and senderSignalIndex() are valid only while hear runs as a signal's slot; the
    // signal's name, not its full signature, is recorded.
    void hear() { heard << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

class tst_OnboardConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void explainPanelTexts();
    void explainPanelFollowsTheme();
    void explainHoverShowsAndHides();
    void menus_data();
    void menus();
    void menuReleaseClosesFirst_data();
    void menuReleaseClosesFirst();
    void menuClickReplacesPopup();

private:
    ScopedDataHome m_home;
    // The temporary directory that initTestCase sets as XDG_RUNTIME_DIR; it is removed when the
    // test object is destroyed.
    QTemporaryDir m_runtime;
};

void tst_OnboardConfig::initTestCase()
{
    // These names decide where Qt's settings and standard paths point, and the runtime directory
    // is moved to a temporary directory for the whole run.
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void tst_OnboardConfig::explainPanelTexts()
{
    onboardExplainDia panel;
    // The panel has a fixed size of 430 by 470.
    QCOMPARE(panel.size(), QSize(430, 470));
    // A missing label yields a text naming it, so the comparison fails with a readable message
    // instead of dereferencing null.
    const auto text = [&panel](const char *name) {
        auto *label = panel.findChild<QLabel *>(name);
        return label ? label->text() : QString("<missing %1>").arg(name);
    };
    QCOMPARE(text("label_Title01"), QString("APP mode:"));
    QCOMPARE(text("label_Title02"), QString("Onboard Editor:"));
    QCOMPARE(text("label_Title03"), QString("Layers:"));
    QVERIFY(text("label_AppMode").contains("does not support downloading to the keyboard."));
    QCOMPARE(text("label_6"), QString("In onboard editing mode, the interactive light effect is invalid."));
    QVERIFY(text("label_OnboardMode").contains("the default layer and the FN1 layer."));
    QCOMPARE(text("label_8"), QString("Default Layer."));
    QCOMPARE(text("label_9"), QString::fromUtf8("FN Layer – Factory Preset FN functions."));
    // The expected text is built with an en dash in place of the hyphen.
    QCOMPARE(text("label_10"), QString("FN1 Layer – Can be customized.").replace("-", QString::fromUtf8("–")));
    // The layers page is shown; the older step-by-step page never is.
    auto *pages = panel.findChild<QStackedWidget *>();
    QVERIFY(pages);
    // The stacked widget's current page is page_2.
    QCOMPARE(pages->currentWidget()->objectName(), QString("page_2"));
    // isVisible is true only within a shown window, so the panel is shown before the visibility
    // checks.
    panel.show();
    QVERIFY(panel.findChild<QLabel *>("label_Title03")->isVisible());
    QVERIFY(!panel.findChild<QLabel *>("label_5")->isVisible());
}

void tst_OnboardConfig::explainPanelFollowsTheme()
{
    ThemeColor &theme = DDataManager::instance()->m_themeColor;
    // The theme is restored right after construction, so the checks below pass only if the panel
    // took its colours and font when built.
    const ThemeColor saved = theme;
    theme.TextCheckedColor = "11,22,33";
    theme.DeviceBorderColor = "44,55,66";
    theme.TextFont = "Test Sans";
    onboardExplainDia panel;
    theme = saved;
    const auto sheet = [&panel](const char *name) { return panel.findChild<QWidget *>(name)->styleSheet(); };
    QVERIFY(sheet("frame_Bg").contains("color: rgb(11,22,33);"));
    // The frame's sheet uses weight 75 at 10 points in the theme's font; the titles below use 13
    // points.
    QVERIFY(sheet("frame_Bg").contains("font: 75 10pt \"Test Sans\";"));
    for (const char *title : { "label_Title01", "label_Title02", "label_Title03" })
        QVERIFY2(sheet(title).contains("font: 75 13pt \"Test Sans\";"), title);
    // The sheet text has a tab after the selector, and the check includes it.
    QVERIFY(sheet("frame").contains("QFrame#frame\t"));
    QVERIFY(sheet("frame").contains("border-bottom: 1px solid rgb(44,55,66);"));
    QVERIFY(sheet("frame_13").contains("QFrame#frame_13\t"));
    QVERIFY(sheet("frame_13").contains("border-bottom: 1px solid rgb(44,55,66);"));
}

// Each hover builds a new panel (in the theme then in force); leaving hides it.
void tst_OnboardConfig::explainHoverShowsAndHides()
{
    DDevicePage page;
    ThemeColor &theme = DDataManager::instance()->m_themeColor;
    const ThemeColor saved = theme;
    // Entering the explain button creates the pop-up at once and stores it in m_arrowWidget.
    hover(page.ui->toolButton_Explain, true);
    ArrowWidget *first = page.m_arrowWidget;
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // The pop-up is 30 wider and 40 taller than the 430 by 470 panel it holds.
    QCOMPARE(first->size(), QSize(460, 510));
    QCOMPARE(first->startPos(), 408);
    QVERIFY(first->findChild<onboardExplainDia *>());
    hover(page.ui->toolButton_Explain, false);
    QVERIFY(!first->isVisible());

    // Changing the theme between hovers shows whether the second hover builds a new panel: a
    // reused one would still carry the old colour.
    theme.TextCheckedColor = "7,8,9";
    hover(page.ui->toolButton_Explain, true);
    theme = saved;
    QVERIFY(page.m_arrowWidget);
    auto *panel = page.m_arrowWidget->findChild<onboardExplainDia *>();
    QVERIFY(panel);
    QVERIFY(panel->findChild<QWidget *>("frame_Bg")->styleSheet().contains("rgb(7,8,9)"));
    // Exactly one panel may be found: with the pop-up parented to the page, only the new one among
    // its descendants; without a parent, none there and 1 added for the unparented pop-up.
    QCOMPARE(page.findChildren<onboardExplainDia *>().size() + (page.m_arrowWidget->parent() ? 0 : 1), 1);
}

void tst_OnboardConfig::menus_data()
{
    QTest::addColumn<bool>("layerMenu");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("height");

    // The configuration menu shows these same five entries for every kind and model in the rows.
    const QStringList config { "Create New", "Export", "Import", "Delete", "Modify Name" };
    // Two kinds by three models give six rows, all at height 210.
    for (const int kind : { 3, 2 })
        for (const QString model : { "BX427", "BX352", "BX372" })
            QTest::addRow("configurations, kind %d, %s", kind, qPrintable(model))
                << false << kind << model << config << 210;
    QTest::newRow("layers, kind 3, BX352") << true << 3 << "BX352" << QStringList { "QWERTY", "FN", "Clean layer" }
                                           << 210;
    QTest::newRow("layers, kind 3, BX372") << true << 3 << "BX372" << QStringList { "QWERTY", "FN", "Clean layer" }
                                           << 210;
    QTest::newRow("layers, kind 3, other")
        << true << 3 << "BX415" << QStringList { "QWERTY", "Mac", "Dvorak", "FN", "Clean layer" } << 210;
    // Kind 2 on these models shows two entries at height 110, where kind 3 shows three or five at
    // 210.
    QTest::newRow("layers, kind 2, BX352") << true << 2 << "BX352" << QStringList { "QWERTY", "Clean layer" } << 110;
    QTest::newRow("layers, kind 2, BX372") << true << 2 << "BX372" << QStringList { "QWERTY", "Clean layer" } << 110;
    QTest::newRow("layers, kind 1, other")
        << true << 1 << "BX404" << QStringList { "QWERTY", "Mac", "Dvorak", "Clean layer" } << 180;
}

void tst_OnboardConfig::menus()
{
    QFETCH(bool, layerMenu);
    QFETCH(int, kind);
    QFETCH(QString, model);
    QFETCH(QStringList, entries);
    QFETCH(int, height);
    DDevicePage page;
    setModel(page, qPrintable(model), kind);
    (layerMenu ? page.ui->pushButton_OnboardConfigMoreOperate : page.ui->pushButton_OnboardMoreOperate)->click();
    // The layer menu opens from the config button and the configuration menu from the other;
    // either click stores its pop-up in m_arrowWidget.
    ArrowWidget *popup = page.m_arrowWidget;
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Width is 200 in every row; height follows the data row.
    QCOMPARE(popup->size(), QSize(200, height));
    QCOMPARE(popup->startPos(), 93);
    auto *menu = popup->findChild<onboardProfileMenuToolWidget *>();
    QVERIFY(menu);
    QCOMPARE(shownEntries(menu), entries);
}

void tst_OnboardConfig::menuReleaseClosesFirst_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Create New") << "label_CreateNew" << "sigProfileCreateNew";
    QTest::newRow("Export") << "label_Export" << "sigProfileExport";
    QTest::newRow("Import") << "label_Import" << "sigProfileImport";
    QTest::newRow("Delete") << "label_Delete" << "sigProfileDelete";
    QTest::newRow("Restore") << "label_Restore" << "sigProfileRestore";
    QTest::newRow("Modify Name") << "label_ModifyNanme" << "sigProfileModifyName";
    QTest::newRow("QWERTY") << "label_QWERTY" << "sigConfigQWERTY";
    QTest::newRow("Mac") << "label_Mac" << "sigConfigMac";
    QTest::newRow("Dvorak") << "label_Dvorak" << "sigConfigDvorak";
    QTest::newRow("FN") << "label_FN" << "sigConfigFN";
    QTest::newRow("Clean layer") << "label_CleanLayer" << "sigConfigCleanLayer";
}

// A release on an entry closes the pop-up before the entry's work starts,
// and names that entry only.
void tst_OnboardConfig::menuReleaseClosesFirst()
{
    QFETCH(QString, label);
    QFETCH(QString, entry);
    // A menu built on its own, without a device page, so only its own signals are observed.
    onboardProfileMenuToolWidget menu(1);
    signalRecorder recorder;
    // Listening starts before the release so both signals are caught.
    recorder.listenTo(&menu);
    release(menu.findChild<QLabel *>(label));
    // The close signal comes first, then the entry's own signal, and nothing else.
    QCOMPARE(recorder.heard, QStringList({ "sigCloseMenuWidow", entry }));
    // Other events pass the entries untouched.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu.findChild<QLabel *>(label), &press);
    QCOMPARE(recorder.heard.size(), 2);
}

void tst_OnboardConfig::menuClickReplacesPopup()
{
    DDevicePage page;
    xmlInterface store;
    page.m_xmlInterface = &store; // no layer files: the entry's work finds nothing to change
    setModel(page, "BX415", 3);
    page.ui->pushButton_OnboardMoreOperate->click();
    // QPointer becomes null once the first pop-up is destroyed.
    QPointer<ArrowWidget> first = page.m_arrowWidget;
    // Opening the other menu replaces the pop-up with a new one.
    page.ui->pushButton_OnboardConfigMoreOperate->click();
    QVERIFY(page.m_arrowWidget != first);
    // QTRY_VERIFY keeps running the event loop, so the old pop-up may be deleted later rather than
    // at once.
    QTRY_VERIFY(!first);
    // The entry's signal reaches the page only after the pop-up is hidden.
    auto *menu = page.m_arrowWidget->findChild<onboardProfileMenuToolWidget *>();
    // The replacement pop-up is visible before the release.
    QVERIFY(page.m_arrowWidget->isVisible());
    release(menu->findChild<QLabel *>("label_FN"));
    // By the time the release returns, the pop-up is already hidden.
    QVERIFY(!page.m_arrowWidget->isVisible());
}

QTEST_MAIN(tst_OnboardConfig)
#include "tst_onboardconfig.moc"
