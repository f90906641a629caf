// Tests of the HOME page and its device tiles.
#include "app/ddatamanager.h"
#include "mainwindow/builtindefaults.h"
#include "mainwindow/dhomedevicelistitem.h"
#include "mainwindow/dhomedevicelistwidget.h"
#include "mainwindow/dhomepage.h"
#include "mainwindow/dlinkagepage.h"
#include "mainwindow/qrcodeshowtool.h"
#include "store/fixedtext.h"
#include "testsupport.h"
#include "widgets/arrowwidget.h"
#include "widgets/devicepicture.h"
#include "widgets/flowlayout.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {
// Builds one record for the page's device list: copyFixedText fills the record's fixed-size path
// and name fields, and type stays 0 unless given. The tests pass 1 only for the mouse model.
hidStructInfo device(const char *path, const char *name, int type = 0)
{
    hidStructInfo info;
    copyFixedText(info.hidPath, path);
    copyFixedText(info.hidName, name);
    info.type = type;
    return info;
}

// Reads the tiles back in the order the flow layout holds them, which is what the tests compare
// against the order of the list they showed. qobject_cast yields null for any layout widget that
// is not a tile.
QList<DHomeDeviceListItem *> tilesInOrder(DHomePage &page)
{
    QList<DHomeDeviceListItem *> tiles;
    FlowLayout *layout = page.deviceListWidget()->flowLayout();
    for (int i = 0; i < layout->count(); ++i)
        tiles << qobject_cast<DHomeDeviceListItem *>(layout->itemAt(i)->widget());
    return tiles;
}

// Path of a defaults file in the shell folder of the test data. The link tests hand it to
// builtindefaults::setPathForTests.
QString fixture(const char *name)
{
    return QString(ZEVRIN_TEST_DATA_DIR) + "/shell/" + name;
}
} // namespace

// Catches what the pages open in the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL the handler received, in arrival order. init clears it before each test, so a
    // comparison sees only that test's clicks.
    QList<QUrl> urls;
public slots:
    // initTestCase registers this slot by name as the https handler, so QDesktopServices::openUrl
    // lands here instead of starting a browser.
    void openUrl(const QUrl &url) { urls << url; }
};

// Each test builds its own page or tile. The state shared across tests is the data manager's
// tables, the theme, the defaults path and the caught URLs; init resets the last three.
class tst_HomePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void tipPageOrTiles_data();
    void tipPageOrTiles();
    void spacerFrames_data();
    void spacerFrames();
    void tilesInListOrder();
    void fullLengthRecordFields();
    void tileClickEmitsPath_data();
    void tileClickEmitsPath();
    void tileNamesAndWidths_data();
    void tileNamesAndWidths();
    void tileStandInPicture();
    void themeChangeRebuildsTiles();
    void languageChangeKeepsPage();
    void linkButtons_data();
    void linkButtons();
    void linkFramesFollowDefaults_data();
    void linkFramesFollowDefaults();
    void qrPopupReused();
    void picturesWhenSeen_data();
    void picturesWhenSeen();
    void linkagePage();

private:
    // Created in initTestCase after the application names are set, and kept alive for the whole
    // run.
    std::unique_ptr<ScopedDataHome> m_home;
    UrlCatcher m_urls;
};

void tst_HomePage::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    m_home = std::make_unique<ScopedDataHome>();
    DDataManager *data = DDataManager::instance();
    // Fills the manager's model tables directly. BX100 maps to empty product and shown names, so
    // its tile falls back to the model. BX413 appears only in the key-count table. The rows of
    // tileNamesAndWidths rely on exactly these entries.
    data->m_hidProductNameMap = { { "BX427", "Kaltrosen" }, { "BX100", "" }, { "BM300", "Kaltrosen" } };
    data->m_hidLikeNameMap = { { "BX427", "Vortex 87" }, { "BX100", "" }, { "BM300", "Glide M3" } };
    data->m_hidKeyNumMap = { { "BX427", 87 }, { "BX413", 104 } };
    // From here on, every https link a page opens is recorded in m_urls.
    QDesktopServices::setUrlHandler("https", &m_urls, "openUrl");
}

void tst_HomePage::cleanupTestCase()
{
    // Unregisters the handler before m_urls, a member of this object, goes away.
    QDesktopServices::unsetUrlHandler("https");
}

void tst_HomePage::init()
{
    // An empty path gives the built-in defaults, as the "built-in" rows below expect. Link tests
    // then set their own fixture after this reset.
    builtindefaults::setPathForTests(QString());
    // Theme 0 is the one whose tile frame contains rgb(25,25,25). themeChangeRebuildsTiles
    // switches to theme 1 and relies on this reset for every later test.
    DDataManager::instance()->loadTheme(0);
    m_urls.urls.clear();
}

// The tip page says what to do: a receiver alone waits for its keyboard to
// be switched on; with nothing listed a device is missing or not readable.
void tst_HomePage::tipPageOrTiles_data()
{
    QTest::addColumn<QList<hidStructInfo>>("list");
    QTest::addColumn<bool>("tiles");
    QTest::addColumn<QString>("hint");
    // Only a fragment of each hint is compared, so the rest of the hint text can change without
    // breaking these rows.
    const QString noDevice = "udev rule";
    const QString keyboardOff = "switch the keyboard on";
    QTest::newRow("empty") << QList<hidStructInfo> {} << false << noDevice;
    // A list made only of entries named "Dongle" counts as no device. Row 240 shows the match is
    // case-sensitive.
    QTest::newRow("receiver only") << QList<hidStructInfo> { device("/r", "Dongle") } << false << keyboardOff;
    QTest::newRow("two receivers") << QList<hidStructInfo> { device("/r1", "Dongle"), device("/r2", "Dongle") } << false
                                   << keyboardOff;
    QTest::newRow("lower-case dongle is a device")
        << QList<hidStructInfo> { device("/r", "dongle") } << true << QString();
    QTest::newRow("keyboard and receiver")
        << QList<hidStructInfo> { device("/k", "BX427"), device("/r", "Dongle") } << true << QString();
}

void tst_HomePage::tipPageOrTiles()
{
    QFETCH(QList<hidStructInfo>, list);
    QFETCH(bool, tiles);
    QFETCH(QString, hint);
    DHomePage page;
    // A receiver's keyboard going off after no device at all changes the hint.
    page.onHidDeviceListUpdateHome(tiles ? QList<hidStructInfo> { device("/r", "Dongle") } : QList<hidStructInfo> {});
    page.onHidDeviceListUpdateHome(list);
    auto *stack = page.findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stack->currentWidget()->objectName(), tiles ? QString("page_DeviceListShow") : QString("page_TipShow"));
    if (tiles)
        return;
    QCOMPARE(page.findChild<QLabel *>("label_Tip")->text(), QString("Device not connected"));
    auto *hintLabel = page.findChild<QLabel *>("label_TipHint");
    QVERIFY(hintLabel);
    QVERIFY2(hintLabel->text().contains(hint), qPrintable(hintLabel->text()));
    // The hint must be shown, not just have the right text.
    QVERIFY(!hintLabel->isHidden());
}

void tst_HomePage::spacerFrames_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("topBottom");
    QTest::addColumn<bool>("leftRight");
    // The count excludes the receiver that always heads the list. One keyboard shows all four
    // spacer frames, two show only top and bottom, and three or more show none.
    QTest::newRow("one, beside a receiver") << 1 << true << true;
    QTest::newRow("two") << 2 << true << false;
    QTest::newRow("three") << 3 << false << false;
    QTest::newRow("five") << 5 << false << false;
}

void tst_HomePage::spacerFrames()
{
    QFETCH(int, devices);
    QFETCH(bool, topBottom);
    QFETCH(bool, leftRight);
    QList<hidStructInfo> list { device("/r", "Dongle") };
    // Each keyboard gets its own path (/k0, /k1, …) after the receiver.
    for (int i = 0; i < devices; ++i)
        list << device(qPrintable(QString("/k%1").arg(i)), "BX427");
    DHomePage page;
    page.showDeviceList(list);
    // isHidden is negated so the columns read as "shown".
    QCOMPARE(!page.findChild<QFrame *>("frame_Top")->isHidden(), topBottom);
    QCOMPARE(!page.findChild<QFrame *>("frame_Bottom")->isHidden(), topBottom);
    QCOMPARE(!page.findChild<QFrame *>("frame_Left")->isHidden(), leftRight);
    QCOMPARE(!page.findChild<QFrame *>("frame_Right")->isHidden(), leftRight);
}

void tst_HomePage::tilesInListOrder()
{
    DHomePage page;
    // The paths are not in sorted order, so the checks below show the tiles follow the list, not
    // the path.
    page.showDeviceList(
        { device("/dev/hidraw3", "BX427"), device("/dev/hidraw1", "Dongle"), device("/dev/hidraw7", "BM300", 1) });
    const QList<DHomeDeviceListItem *> tiles = tilesInOrder(page);
    QCOMPARE(tiles.size(), 3);
    QCOMPARE(tiles[0]->hidPath(), QString("/dev/hidraw3"));
    QCOMPARE(tiles[1]->hidPath(), QString("/dev/hidraw1"));
    QCOMPARE(tiles[2]->hidPath(), QString("/dev/hidraw7"));
    QVERIFY(!tiles[0]->isHidden());
    QVERIFY(tiles[1]->isHidden()); // the receiver keeps a hidden tile
    QVERIFY(!tiles[2]->isHidden());
    // Every tile gets the same fixed size, including the hidden receiver's tile.
    for (DHomeDeviceListItem *tile : tiles)
        QCOMPARE(tile->size(), QSize(460, 210));

    // A new list of the same devices gives fresh tiles in list order.
    page.showDeviceList({ device("/dev/hidraw7", "BM300", 1), device("/dev/hidraw3", "BX427") });
    const QList<DHomeDeviceListItem *> fresh = tilesInOrder(page);
    QCOMPARE(fresh.size(), 2);
    QCOMPARE(fresh[0]->hidPath(), QString("/dev/hidraw7"));
    // No tile of the first list is reused.
    QVERIFY(!tiles.contains(fresh[0]) && !tiles.contains(fresh[1]));
    // Retried until the page holds only the two new tiles, since the old ones may leave the page's
    // children only once events are processed.
    QTRY_COMPARE(page.findChildren<DHomeDeviceListItem *>().size(), 2);
}

// A path that fills its field to the last byte has no NUL: the tile reads
// exactly the field, not into the next one.
void tst_HomePage::fullLengthRecordFields()
{
    // The path starts empty and is then overwritten with 'p' over the whole array, so it holds no
    // NUL.
    hidStructInfo info = device("", "BX427");
    std::fill(std::begin(info.hidPath), std::end(info.hidPath), 'p');
    // Supplies the bytes a read running past the end of hidPath would pick up.
    copyFixedText(info.manufacturer, "next field");
    DHomePage page;
    page.showDeviceList({ info });
    // Exactly 256 characters are expected, the full size of the path field with nothing after it.
    QCOMPARE(tilesInOrder(page).at(0)->hidPath(), QString(256, 'p'));
}

void tst_HomePage::tileClickEmitsPath_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void tst_HomePage::tileClickEmitsPath()
{
    QFETCH(int, button);
    DHomePage page;
    QSignalSpy clicked(&page, &DHomePage::sigHomePage);
    // Emits the page's own update signal instead of calling showDeviceList, so the tiles come
    // through the page's connection to that signal.
    page.sigHidDeviceListUpdateHome({ device("/dev/hidraw3", "BX427"), device("/dev/hidraw9", "BX427") });
    // Both buttons must give the same result: one signal carrying the second tile's path.
    QTest::mousePress(tilesInOrder(page).at(1), Qt::MouseButton(button), Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QString("/dev/hidraw9"));
}

void tst_HomePage::tileNamesAndWidths_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<int>("fixedWidth"); // 0: not fixed
    QTest::newRow("listed keyboard") << "BX427" << 0 << "Kaltrosen"
                                     << "Vortex 87" << 0;
    QTest::newRow("empty product and shown names") << "BX100" << 0 << ""
                                                   << "BX100" << 0;
    QTest::newRow("unlisted model") << "BX999" << 0 << ""
                                    << "BX999" << 0;
    // The mouse row passes type 1 and expects the picture frame fixed at 80 wide.
    QTest::newRow("mouse") << "BM300" << 1 << "Kaltrosen"
                           << "Glide M3" << 80;
    // These three models have fixed picture widths (155, 90 and 305) even though the name tables
    // do not list them.
    QTest::newRow("BX352") << "BX352" << 0 << ""
                           << "BX352" << 155;
    QTest::newRow("BX372") << "BX372" << 0 << ""
                           << "BX372" << 90;
    QTest::newRow("BX413") << "BX413" << 0 << ""
                           << "BX413" << 305;
}

void tst_HomePage::tileNamesAndWidths()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(QString, product);
    QFETCH(QString, shownName);
    QFETCH(int, fixedWidth);

    DHomeDeviceListItem tile;
    // The ids and the maker and product strings are arbitrary. The rows show the product and shown
    // names come from the model through the tables filled in initTestCase, not from these
    // arguments.
    tile.setDeviceInfo(0x1234, 0x5678, "/dev/hidraw0", "maker", "product", model, type);
    auto *productLabel = tile.findChild<QLabel *>("label_ProductName");
    // The product label is hidden exactly when the table gives an empty product name. For example,
    // BX100 maps to "", so its label is hidden.
    QCOMPARE(productLabel->isHidden(), product.isEmpty());
    if (!product.isEmpty())
        QCOMPARE(productLabel->text(), product);
    QCOMPARE(tile.findChild<QLabel *>("label_DeviceName")->text(), shownName);
    auto *picture = tile.findChild<QFrame *>("frame_DeviceLogo");
    if (fixedWidth > 0) {
        QCOMPARE(picture->minimumWidth(), fixedWidth);
        QCOMPARE(picture->maximumWidth(), fixedWidth);
    } else {
        // Without a fixed width, the frame is at least 300 wide and has no upper bound.
        QCOMPARE(picture->minimumWidth(), 300);
        QCOMPARE(picture->maximumWidth(), QWIDGETSIZE_MAX);
    }
}

// Until a model's picture is installed, the tile draws its key count.
void tst_HomePage::tileStandInPicture()
{
    QTemporaryDir resources;
    const QByteArray previous = qgetenv("ZEVRIN_RESOURCES");
    // Points resources at an empty temporary folder, so no model picture is installed. The
    // previous value is saved and put back at the end of the test.
    qputenv("ZEVRIN_RESOURCES", QFile::encodeName(resources.path()));

    DHomeDeviceListItem missing;
    missing.setDeviceInfo(0, 0, "/k", "", "", "BX427", 0);
    QVERIFY(missing.standInPicture());
    QCOMPARE(missing.standInPicture()->kind(), DevicePictureWidget::Keyboard);
    QCOMPARE(missing.standInPicture()->keyCount(), 87);
    int keys = 0;
    for (int row : devicepicture::keyboardRows(87))
        keys += row;
    QCOMPARE(keys, 87);

    DHomeDeviceListItem mouse;
    mouse.setDeviceInfo(0, 0, "/m", "", "", "BM300", 1);
    QCOMPARE(mouse.standInPicture()->kind(), DevicePictureWidget::Mouse);

    QDir().mkpath(resources.path() + "/images/hidImages");
    const QString path = resources.path() + "/images/hidImages/Keyboard_BX427.png";
    QImage(8, 8, QImage::Format_ARGB32).save(path);
    DHomeDeviceListItem installed;
    installed.setDeviceInfo(0, 0, "/k", "", "", "BX427", 0);
    QCOMPARE(installed.standInPicture(), nullptr);
    QVERIFY(installed.findChild<QFrame *>("frame_DeviceLogo")->styleSheet().contains(path));

    qputenv("ZEVRIN_RESOURCES", previous);
}

void tst_HomePage::themeChangeRebuildsTiles()
{
    DHomePage page;
    page.sigHidDeviceListUpdateHome({ device("/k", "BX427") });
    DHomeDeviceListItem *before = tilesInOrder(page).at(0);
    // Theme 0's frame colour, set by init.
    QVERIFY(before->findChild<QFrame *>("frame")->styleSheet().contains("rgb(25,25,25)"));

    DDataManager::instance()->loadTheme(1);
    // Rebuilding for the new theme replaces each tile with a new one. The new tile keeps the same
    // path, takes the new colour, and the page stays on the list.
    page.changAppTheme();
    DHomeDeviceListItem *after = tilesInOrder(page).at(0);
    QVERIFY(after != before);
    QCOMPARE(after->hidPath(), QString("/k"));
    QVERIFY(after->findChild<QFrame *>("frame")->styleSheet().contains("rgb(210,210,210)"));
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(),
        QString("page_DeviceListShow"));
}

void tst_HomePage::languageChangeKeepsPage()
{
    DHomePage page;
    page.showDeviceList({});
    QTranslator translator;
    // Loads the translation from the build's resource folder.
    QVERIFY(translator.load(QString(ZEVRIN_RESOURCES_BUILD_DIR) + "/translation/Zh_SM.qm"));
    QCoreApplication::installTranslator(&translator);
    page.updataAllUI();
    // The translator is removed right after updataAllUI, so translated text in the labels below
    // can only have been set during that call.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(page.findChild<QLabel *>("label_Tip")->text(), QString::fromUtf8("设备未连接"));
    QVERIFY(page.findChild<QLabel *>("label_TipHint")->text().contains(QString::fromUtf8("udev 规则")));
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName(), QString("page_TipShow"));
}

void tst_HomePage::linkButtons_data()
{
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("url");
    QTest::newRow("web") << fixture("links_shown.ini") << "pushButton_Zevrin"
                         << "https://web.test.example";
    QTest::newRow("jd") << fixture("links_shown.ini") << "pushButton_JD"
                        << "https://jd.test.example";
    QTest::newRow("taobao") << fixture("links_shown.ini") << "pushButton_TaoBao"
                            << "https://taobao.test.example";
    // The built-in defaults give the web button a URL without any fixture.
    QTest::newRow("built-in web") << QString() << "pushButton_Zevrin"
                                  << "https://www.kaltrosen.example.com";
    // With keys missing from the defaults file, this button still opens a fallback URL.
    QTest::newRow("fallback taobao") << fixture("keys_missing.ini") << "pushButton_TaoBao"
                                     << "https://www.taobao.com";
}

void tst_HomePage::linkButtons()
{
    QFETCH(QString, defaults);
    QFETCH(QString, button);
    QFETCH(QString, url);
    builtindefaults::setPathForTests(defaults);
    DHomePage page;
    page.findChild<QPushButton *>(button)->click();
    // A click must open exactly one URL.
    QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(url) });
}

void tst_HomePage::linkFramesFollowDefaults_data()
{
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("companyLine");
    QTest::addColumn<QString>("companyLink");
    // Built-in defaults hide the link buttons but show the company line. The fixture shows both. A
    // file with missing keys hides both, and the test then stops before reading the link.
    QTest::newRow("built-in") << QString() << false << true << "https://www.kaltrosen.example.com";
    QTest::newRow("fixture") << fixture("links_shown.ini") << true << true << "https://home.test.example/zh";
    QTest::newRow("keys missing") << fixture("keys_missing.ini") << false << false << QString();
}

void tst_HomePage::linkFramesFollowDefaults()
{
    QFETCH(QString, defaults);
    QFETCH(bool, buttons);
    QFETCH(bool, companyLine);
    QFETCH(QString, companyLink);
    builtindefaults::setPathForTests(defaults);
    DHomePage page;
    QCOMPARE(!page.findChild<QFrame *>("frame_Link")->isHidden(), buttons);
    QCOMPARE(!page.findChild<QFrame *>("frame_4")->isHidden(), companyLine);
    // The English company link label stays hidden in every row.
    QVERIFY(page.findChild<QLabel *>("label_CompanyLink_EN")->isHidden());
    if (!companyLine)
        return;
    auto *label = page.findChild<QLabel *>("label_CompanyLink");
    // The link must be the anchor's visible text, between its closing '>' and the next '<'.
    QVERIFY(label->text().contains(">" + companyLink + "<"));
    QVERIFY(label->text().contains("text-decoration:underline"));
    // Whatever the anchor says, the company link opens.
    emit label->linkActivated("Company|something else|");
    QCOMPARE(m_urls.urls, QList<QUrl> { QUrl(companyLink) });
}

// The pictures of the link buttons are decoded when first seen (the buttons
// are hidden by default), and are there whenever they are seen.
void tst_HomePage::picturesWhenSeen_data()
{
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<bool>("linksShown");
    QTest::newRow("links hidden") << QString() << false;
    QTest::newRow("links shown") << fixture("links_shown.ini") << true;
}

void tst_HomePage::picturesWhenSeen()
{
    QFETCH(QString, defaults);
    QFETCH(bool, linksShown);
    builtindefaults::setPathForTests(defaults);
    DHomePage page;
    // Sized and shown so the page is really exposed, since the link pictures load only when their
    // buttons are seen.
    page.resize(1200, 789);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QList<QPushButton *> buttons;
    for (const char *name : { "Zevrin", "JD", "TaoBao", "WeChatPublic", "WeiBo" })
        buttons << page.findChild<QPushButton *>(QString("pushButton_") + name);
    // Before frame_Link is shown by hand, the buttons carry picture paths only when the defaults
    // show the links.
    for (QPushButton *button : qAsConst(buttons))
        QCOMPARE(button->styleSheet().contains("/images/home/"), linksShown);

    page.findChild<QFrame *>("frame_Link")->show();
    // Each picture is named after the part of the button name after "pushButton_". For example,
    // pushButton_JD must use :/images/home/JD.png.
    for (QPushButton *button : qAsConst(buttons))
        QVERIFY2(button->styleSheet().contains("border-image: url(:/images/home/"
                     + button->objectName().mid(int(strlen("pushButton_"))) + ".png)"),
            qPrintable(button->objectName()));
}

void tst_HomePage::qrPopupReused()
{
    DHomePage page;
    page.resize(1200, 789);
    auto *weChat = page.findChild<QPushButton *>("pushButton_WeChatPublic");
    auto *weiBo = page.findChild<QPushButton *>("pushButton_WeiBo");
    page.findChild<QFrame *>("frame_Link")->show();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // The first click creates the popup and shows it.
    weChat->click();
    ArrowWidget *first = page.arrowWidget();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    weChat->click();
    // A repeat click and a click on the other button reuse the one popup and the one QR tool. The
    // tool ends up on the WeiBo image.
    weiBo->click();
    QCOMPARE(page.arrowWidget(), first);
    QCOMPARE(page.findChildren<ArrowWidget *>().size(), 1);
    QCOMPARE(page.findChildren<QRcodeShowTool *>().size(), 1);
    QCOMPARE(page.findChild<QRcodeShowTool *>()->imagePath(), QString(":/images/LoadImages/WeiBoQR.png"));
    QCOMPARE(first->size(), QSize(200, 200));
    QCOMPARE(first->direction(), 1);
    QCOMPARE(first->startPos(), 93);
    // Anchor at the bottom centre of the button, 5 pixels above its lower edge.
    const QPoint anchor = weiBo->mapToGlobal(QPoint(weiBo->width() / 2, weiBo->height() - 5));
    // The popup is centred on the anchor (x minus half of 200) and sits above the button. For
    // example, an anchor at (500, 735) on a 40-pixel-high button puts the popup at (400, 500),
    // since 735 − 40 − 195 = 500.
    QCOMPARE(first->pos(), QPoint(anchor.x() - 100, anchor.y() - weiBo->height() - 195));
    QVERIFY(!QPixmap(":/images/LoadImages/WeiBoQR.png").isNull());

    page.onCloseMenuWidow();
    // Closing hides the popup without deleting it: first is still valid here.
    QVERIFY(first->isHidden());
}

void tst_HomePage::linkagePage()
{
    DLinkagePage page;
    // The linkage page builds on its own and shows its title label.
    QCOMPARE(page.findChild<QLabel *>("label_4")->text(), QString("Linkage"));
}

QTEST_MAIN(tst_HomePage)
#include "tst_homepage.moc"
