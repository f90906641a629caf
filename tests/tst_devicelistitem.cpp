// The device strip's entry: what it shows of its device and what a press does.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/ddatamanager.h"
#include "devicepage/ddevicelistitem.h"
#include "testsupport.h"

// The Qt Test runner calls each private slot in declaration order, and a slot with a _data twin
// runs once for each row that the twin adds.
class tst_DeviceListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void names_data();
    void names();
    void elision();
    void namesFitEntry_data();
    void namesFitEntry();
    void pressesEmitOnce();

private:
    // Lives as long as the test object, so whatever it sets up spans every slot below.
    ScopedDataHome m_home;
};

// Fills the shared DDataManager's product-name and display-name maps before any slot runs. BX427
// has both names, BX404 has an empty display name and BX326 a long one, while BX999 is left out of
// both maps.
void tst_DeviceListItem::initTestCase()
{
    DDataManager *data = DDataManager::instance();
    data->m_hidProductNameMap.insert("BX427", "Kaltrosen");
    data->m_hidLikeNameMap.insert("BX427", "Vanta TKL");
    data->m_hidProductNameMap.insert("BX404", "Kaltrosen");
    data->m_hidLikeNameMap.insert("BX404", "");
    data->m_hidProductNameMap.insert("BX326", "BX326");
    data->m_hidLikeNameMap.insert("BX326", "Keyboard with LCD Screen");
}

// Each row pairs a model with the product label's expected text and the device label's text. When
// the display name is empty or the model is unlisted, the model itself is shown.
void tst_DeviceListItem::names_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("product"); // empty: the product label is hidden
    QTest::addColumn<QString>("shown");
    QTest::newRow("listed") << "BX427"
                            << "Kaltrosen"
                            << "Vanta TKL";
    QTest::newRow("empty display name") << "BX404"
                                        << "Kaltrosen"
                                        << "BX404";
    QTest::newRow("unlisted") << "BX999"
                              << ""
                              << "BX999";
}

void tst_DeviceListItem::names()
{
    QFETCH(QString, model);
    QFETCH(QString, product);
    QFETCH(QString, shown);
    DDeviceListItem item;
    // Only the model changes from row to row, so any difference in what is shown comes from the
    // maps filled in initTestCase.
    item.setDeviceInfo(0x0C45, 0x8513, "/dev/hidraw3", "Kaltrosen", "Keyboard", model, 1, "id");
    const auto *productLabel = item.findChild<QLabel *>("label_ProductName");
    QCOMPARE(productLabel->isHidden(), product.isEmpty());
    QCOMPARE(item.m_productName, product);
    QCOMPARE(item.findChild<QLabel *>("label_DeviceName")->text(), shown);
    // The tooltip joins the product and the shown name with a space, so the unlisted row expects "
    // BX999", with a leading space.
    QCOMPARE(item.findChild<QLabel *>("label_DeviceName")->toolTip(), product + ' ' + shown);
    QVERIFY(item.findChild<QPushButton *>("pushButton_DeviceLogo")->styleSheet().contains("MouseDef.png"));
    // None of these names is wide enough to be elided.
    QVERIFY(!item.m_isElided);
}

// A name 150 pixels wide or wider is shortened; the tooltip keeps it whole.
void tst_DeviceListItem::elision()
{
    DDeviceListItem item;
    const QFont font = item.findChild<QLabel *>("label_DeviceName")->font();
    QString name = "W";
    // This first call sets a one-letter name, so the label carries the font it uses for names
    // before its metrics are read.
    item.setDeviceInfo(0, 0, "p", "", "", name, 0, "");
    const QFontMetrics metrics(item.findChild<QLabel *>("label_DeviceName")->font());
    // Grows the name one W at a time. The loop stops at the first all-W name whose advance reaches
    // kNameWidth, which is the smallest name that must be elided.
    while (metrics.horizontalAdvance(name) < DDeviceListItem::kNameWidth)
        name += 'W';
    item.setDeviceInfo(0, 0, "p", "", "", name, 0, "");
    QVERIFY(item.m_isElided);
    const QString text = item.findChild<QLabel *>("label_DeviceName")->text();
    // 0x2026 is the Unicode horizontal ellipsis.
    QVERIFY(text.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(text) <= DDeviceListItem::kNameWidth);
    // Uses endsWith rather than equality because the tooltip puts the product name and a space in
    // front.
    QVERIFY(item.findChild<QLabel *>("label_DeviceName")->toolTip().endsWith(name));
    Q_UNUSED(font)
}

void tst_DeviceListItem::namesFitEntry_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("short") << "BX427";
    QTest::newRow("long display name") << "BX326";
}

// The strip scrolls, so an entry is as wide as its names: both show whole,
// inside the entry, and the entry is never narrower than before.
void tst_DeviceListItem::namesFitEntry()
{
    QFETCH(QString, model);
    DDeviceListItem item;
    item.setDeviceInfo(0, 0, "p", "", "", model, 0, "");
    // Shown and exposed so the layout has given the labels real sizes before they are measured.
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QVERIFY(item.width() >= 190);
    for (const char *name : { "label_ProductName", "label_DeviceName" }) {
        const auto *label = item.findChild<QLabel *>(name);
        QVERIFY(!label->text().endsWith(QChar(0x2026)));
        QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
            qPrintable(QString("%1 \"%2\": %3 px").arg(name, label->text()).arg(label->width())));
        // The label's geometry is in its parent's coordinates. Shifting it by the parent's offset
        // within the item checks it against the item's own rectangle, however deeply it is nested.
        QVERIFY(item.rect().contains(label->geometry().translated(label->parentWidget()->mapTo(&item, QPoint()))));
    }
}

// A press beside the icon and a click on the icon each ask once; a double
// click adds nothing to the press before it.
void tst_DeviceListItem::pressesEmitOnce()
{
    DDeviceListItem item;
    item.setDeviceInfo(0, 0, "p", "", "", "BX427", 0, "");
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QSignalSpy pressed(&item, &DDeviceListItem::sigDeviceItemPressed);
    // (2, 2) is near the top-left corner, beside the icon.
    QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(pressed.count(), 1);
    QTest::mouseClick(item.findChild<QPushButton *>("pushButton_DeviceLogo"), Qt::LeftButton);
    QCOMPARE(pressed.count(), 2);
    QTest::mouseDClick(&item, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(pressed.count(), 2); // its first press asked already
}

// Builds the application object and runs every slot of tst_DeviceListItem.
QTEST_MAIN(tst_DeviceListItem)
#include "tst_devicelistitem.moc"
