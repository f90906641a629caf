// The mouse lighting page: LED cells from the layout, link states from the
// profile, the zone and link buttons with what they announce, and a cell's
// soft disc.
#include <QtTest>

#include <QAbstractButton>
#include <QImage>
#include <QTemporaryDir>

#include "mouse/dmouselightpage.h"
#include "store/xmlinterface.h"
#include "storetestsupport.h"
#include "testsupport.h"

namespace {
// The page on a copy of a mouse profile, recording its signals in order
// ("S1" scroll link 1, "L0" logo link 0, "Z2" zone 2).
struct PageRig
{
    // Declared first, so it is built before and destroyed after every other member, since members
    // are constructed in declaration order.
    ScopedDataHome home;
    QTemporaryDir dir;
    xmlInterface store;
    // Relies on dir being declared above it: the fixture is copied into the temporary directory,
    // which must already exist when this initializer runs.
    QByteArray path = storetest::copyFixture(dir, "golden_mouse_profile.xml");
    DMouseLightPage page { "BX410" };
    // Each recorded signal as a letter and its argument, in emission order; tests compare the list
    // whole, so order and count both matter.
    QStringList heard;

    // Link states are written into profile "1" of the copied file before the page reads it, and
    // the connections come after setXmlPath, so whatever setXmlPath emits is never recorded.
    PageRig(int scrollLink, int logoLink)
    {
        // Light type 1 is read back as the scroll link and 2 as the logo link in
        // zoneAndLinkClicks.
        store.setLightLinkStatus(path.constData(), "1", 1, scrollLink);
        store.setLightLinkStatus(path.constData(), "1", 2, logoLink);
        page.setXmlPath(path.constData(), &store);
        QObject::connect(
            &page, &DMouseLightPage::sigScrollLinkStatus, [this](int s) { heard << QString("S%1").arg(s); });
        QObject::connect(&page, &DMouseLightPage::sigLogoLinkStatus, [this](int s) { heard << QString("L%1").arg(s); });
        QObject::connect(
            &page, &DMouseLightPage::sigSelectMouseLightType, [this](int z) { heard << QString("Z%1").arg(z); });
    }
    QAbstractButton *button(const QString &name) const { return page.findChild<QAbstractButton *>(name); }
    // The checked ones of Scroll, its link, Around, the logo's link, Logo.
    QString checked() const
    {
        // One character per button in the row below, its letter when checked and "-" otherwise;
        // for example "SsA--" means Scroll, the scroll link and Around are checked, the logo's
        // link and Logo are not.
        QString out;
        const QList<QPair<const char *, QString>> row { { "toolButton_ScrollType", "S" },
            { "pushButton_LinkScroll", "s" }, { "toolButton_AroundType", "A" }, { "pushButton_LinkLogo", "l" },
            { "toolButton_LogoType", "L" } };
        for (const auto &b : row)
            out += button(b.first)->isChecked() ? b.second : QStringLiteral("-");
        return out;
    }
};
} // namespace

class tst_MouseLightPage : public QObject
{
    Q_OBJECT
private slots:
    void cellsFromTheLayout();
    void loadLinkStatusShowsAndAnnounces_data();
    void loadLinkStatusShowsAndAnnounces();
    void zoneAndLinkClicks_data();
    void zoneAndLinkClicks();
    void cellIsASoftDisc();
};

// 18 cells in layout order, only the mouse's 8 LEDs with a size; loading
// again replaces them.
void tst_MouseLightPage::cellsFromTheLayout()
{
    ScopedDataHome home;
    DMouseLightPage page("BX410");
    page.loadMouseInfo("BX410");
    // The button list and the info list grow together, one entry per cell of the layout, cells
    // without an LED included.
    QCOMPARE(page.m_ledButtonList.size(), 18);
    QCOMPARE(page.m_ledInfoList.size(), 18);
    int sized = 0;
    // Cells the layout gives no size keep width 0, so counting positive widths picks out the LEDs.
    for (mouseLightButtonCustom *cell : qAsConst(page.m_ledButtonList))
        sized += cell->width() > 0 ? 1 : 0;
    QCOMPARE(sized, 8);
    // The eighth cell in list order lies at (346, 47), 10 by 10, and carries m_index 8.
    QCOMPARE(page.m_ledButtonList[7]->geometry(), QRect(346, 47, 10, 10));
    QCOMPARE(page.m_ledButtonList[7]->m_index, 8);
    QCOMPARE(page.m_ledButtonList[12]->m_validStatus, 0);

    // The picture's frame lies where the layout's cells expect the mouse.
    page.show();
    // Layout runs only after show, so QTRY_COMPARE keeps running the event loop until the frame
    // reaches (290, 2) or it times out.
    QTRY_COMPARE(page.findChild<QWidget *>("frame_Mouse")->mapTo(&page, QPoint()), QPoint(290, 2));

    // A second load of the same model leaves 18 cells, not 36, so old cells are replaced rather
    // than added to; an unknown model still leaves 18.
    page.loadMouseInfo("BX410");
    QCOMPARE(page.findChildren<mouseLightButtonCustom *>().size(), 18);
    page.loadMouseInfo("no such mouse");
    QCOMPARE(page.findChildren<mouseLightButtonCustom *>().size(), 18);
}

void tst_MouseLightPage::loadLinkStatusShowsAndAnnounces_data()
{
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::addColumn<QString>("checked");
    // With scroll linked, Scroll and its link are checked; Around is checked after the load in all
    // three rows, whatever the links.
    QTest::newRow("scroll linked") << 1 << 0 << "SsA--";
    QTest::newRow("logo linked") << 0 << 1 << "--AlL";
    QTest::newRow("neither") << 0 << 0 << "--A--";
}

void tst_MouseLightPage::loadLinkStatusShowsAndAnnounces()
{
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    QFETCH(QString, checked);
    PageRig rig(scrollLink, logoLink);
    // Set before loading so the check after it can tell whether loadLinkStatus resets the zone.
    rig.page.m_selectedZone = 2;
    rig.page.loadLinkStatus();
    QCOMPARE(rig.checked(), checked);
    // Scroll's state is announced before the logo's, each once, with the value stored in the
    // profile.
    QCOMPARE(rig.heard, QStringList({ QString("S%1").arg(scrollLink), QString("L%1").arg(logoLink) }));
    QCOMPARE(rig.page.m_selectedZone, 2); // a profile load keeps the zone
}

void tst_MouseLightPage::zoneAndLinkClicks_data()
{
    QTest::addColumn<int>("scrollLink");
    QTest::addColumn<int>("logoLink");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QList<int>>("stored"); // scroll and logo linkStatus in the profile

    // Zones seen in these rows: Around 0, Scroll 1, Logo 2; a zone click announces only its zone
    // and leaves the profile untouched.
    QTest::newRow("scroll zone") << 0 << 0 << QStringList { "toolButton_ScrollType" } << "S----" << 1
                                 << QStringList { "Z1" } << QList<int> { 0, 0 };
    QTest::newRow("checked Around again") << 0 << 0 << QStringList { "toolButton_AroundType" } << "--A--" << 0
                                          << QStringList { "Z0" } << QList<int> { 0, 0 };
    QTest::newRow("both linked, Scroll checks all") << 1 << 1 << QStringList { "toolButton_ScrollType" } << "SsAlL" << 1
                                                    << QStringList { "Z1" } << QList<int> { 1, 1 };
    // Linking scroll while Scroll is selected stores 1, announces it, then moves the selection to
    // Around and announces zone 0.
    QTest::newRow("link scroll from scroll: around selected")
        << 0 << 0 << QStringList { "toolButton_ScrollType", "pushButton_LinkScroll" } << "SsA--" << 0
        << QStringList { "Z1", "S1", "Z0" } << QList<int> { 1, 0 };
    // With Logo selected the zone stays 2 but is announced again after the link signal.
    QTest::newRow("link scroll while logo selected")
        << 0 << 0 << QStringList { "toolButton_LogoType", "pushButton_LinkScroll" } << "-s--L" << 2
        << QStringList { "Z2", "S1", "Z2" } << QList<int> { 1, 0 };
    // After the load Around is selected, so the single click unlinks scroll, stores 0 and
    // announces zone 0.
    QTest::newRow("unlink scroll: around, and said so") << 1 << 0 << QStringList { "pushButton_LinkScroll" } << "--A--"
                                                        << 0 << QStringList { "S0", "Z0" } << QList<int> { 0, 0 };
    QTest::newRow("unlink scroll with Logo checked: logo")
        << 1 << 0 << QStringList { "toolButton_LogoType", "pushButton_LinkScroll" } << "----L" << 2
        << QStringList { "Z2", "S0", "Z2" } << QList<int> { 0, 0 };
    // Unlinking the logo while Scroll is selected stores 0 for the logo, keeps scroll's 1 and
    // keeps zone 1, announcing it again.
    QTest::newRow("unlink logo while scroll linked keeps the zone")
        << 1 << 1 << QStringList { "toolButton_ScrollType", "pushButton_LinkLogo" } << "SsA--" << 1
        << QStringList { "Z1", "L0", "Z1" } << QList<int> { 1, 0 };
    QTest::newRow("link logo from scroll selected")
        << 0 << 0 << QStringList { "toolButton_ScrollType", "pushButton_LinkLogo" } << "S--l-" << 1
        << QStringList { "Z1", "L1", "Z1" } << QList<int> { 0, 1 };
}

void tst_MouseLightPage::zoneAndLinkClicks()
{
    QFETCH(int, scrollLink);
    QFETCH(int, logoLink);
    QFETCH(QStringList, clicks);
    QFETCH(QString, checked);
    QFETCH(int, zone);
    QFETCH(QStringList, said);
    QFETCH(QList<int>, stored);
    PageRig rig(scrollLink, logoLink);
    // Loading applies the stored link states; heard is cleared afterwards so only what the clicks
    // emit is compared.
    rig.page.loadLinkStatus();
    rig.heard.clear();
    // click() emits the button's signals synchronously, so everything is recorded by the time the
    // loop ends.
    for (const QString &name : clicks)
        rig.button(name)->click();
    QCOMPARE(rig.checked(), checked);
    QCOMPARE(rig.page.m_selectedZone, zone);
    QCOMPARE(rig.heard, said);
    // Reading the file back checks that link clicks were written to the profile, not only shown.
    QCOMPARE(rig.store.getLightLinkStatus(rig.path.constData(), "1", 1), stored[0]);
    QCOMPARE(rig.store.getLightLinkStatus(rig.path.constData(), "1", 2), stored[1]);
}

// The gradient's radius is the cell's width and the disc's half of it: the
// colour is whole at the centre and half-way to transparent at the edge.
void tst_MouseLightPage::cellIsASoftDisc()
{
    mouseLightButtonCustom cell;
    cell.setButtonSize(10, 10);
    cell.setColor(QColor(255, 0, 0));
    // ARGB32 keeps the alpha channel, and the transparent fill means any pixel the cell does not
    // paint reads alpha 0.
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The centre is close to opaque and fully red, the colour given to setColor.
    QVERIFY(image.pixelColor(5, 5).alpha() > 230);
    QCOMPARE(image.pixelColor(5, 5).red(), 255);
    const int edge = image.pixelColor(5, 1).alpha(); // 3.5 px out: 35 % along the gradient
    // Only a range is checked, so QVERIFY2 prints the measured alpha on failure.
    QVERIFY2(edge > 140 && edge < 190, qPrintable(QString::number(edge)));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0); // outside the disc
    // The grabbed size follows setButtonSize, 10 by 10.
    QCOMPARE(cell.grab().size(), QSize(10, 10));
}

QTEST_MAIN(tst_MouseLightPage)
#include "tst_mouselightpage.moc"
