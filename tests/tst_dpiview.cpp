// The DPI view and its rows on a profile file: what a row shows of its
// level, how the view edits levels and when it saves and announces them.
#include "app/ddatamanager.h"
#include "lighting/basiccolorarea.h"
#include "lighting/svcolorarea.h"
#include "mouse/ddpiconfiglistitem.h"
#include "mouse/dmouseconfigview.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "widgets/themecolorparse.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A mouse profile with the six levels a new one gets, level 3 in use.
struct DpiProfile
{
    QTemporaryDir dir;
    QByteArray path = QFile::encodeName(dir.filePath("zevrinProFile.xml"));
    xmlInterface store;

    bool write()
    {
        if (!store.createXmlFile(path.constData()) || !store.createProfile(path.constData(), "1", "P", "", "", 1))
            return false;
        const int dpis[] = { 800, 1500, 2200, 2900, 3600, 600 };
        for (int k = 0; k < 6; ++k) {
            dpiConfigInfo info;
            info.index = k + 1;
            info.selectStatus = 1;
            info.dpiX = info.dpiY = dpis[k];
            info.dpiColorR = 40 * k;
            info.dpiColorG = 200;
            info.dpiColorB = 100;
            if (!store.addDpiConfig(path.constData(), "1", info))
                return false;
        }
        return store.setDpiUsingIndex(path.constData(), "1", 3);
    }
    dpiConfigInfo level(int index)
    {
        QList<dpiConfigInfo> levels;
        store.getDpiConfigList(path.constData(), "1", levels);
        for (const dpiConfigInfo &info : qAsConst(levels))
            if (info.index == index)
                return info;
        return {};
    }
};

dpiConfigInfo makeLevel(int index, int selectStatus, int isXY, int dpiX, int dpiY)
{
    dpiConfigInfo level;
    level.index = index;
    level.selectStatus = selectStatus;
    level.isXY = isXY;
    level.dpiX = dpiX;
    level.dpiY = dpiY;
    return level;
}

QColor colourOf(const dpiConfigInfo &level)
{
    return QColor(level.dpiColorR, level.dpiColorG, level.dpiColorB);
}
} // namespace

class tst_DpiView : public QObject
{
    Q_OBJECT
private slots:
    void rowShowsLevel_data();
    void rowShowsLevel();
    void rowUncheckedLosesInUseButton();
    void rowSetDpiValue_data();
    void rowSetDpiValue();
    void rowDoubleClickEmitsOnce();
    void loadSelectsLevelInUse();
    void xDragSavedAtRelease();
    void enableXYCopiesX_data();
    void enableXYCopiesX();
    void colourEdits_data();
    void colourEdits();
    void ringDuringPressSavedAtRelease();
    void addedColourStored();
    void rowsOnPanelColour();
    void rowIndicatorsFit();

private:
    ScopedDataHome m_home;
};

void tst_DpiView::rowShowsLevel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selectStatus");
    QTest::addColumn<bool>("sniper");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<bool>("radioEnabled");
    QTest::addColumn<bool>("radioChecked");
    // Level 3 is in use in every row; its box stays in sight, locked.
    QTest::newRow("enabled") << 2 << 1 << false << true << true << true << true << false;
    QTest::newRow("disabled") << 2 << 0 << false << true << true << false << false << false;
    QTest::newRow("in use") << 3 << 1 << false << true << false << true << true << true;
    QTest::newRow("sniper") << 6 << 1 << true << true << true << true << true << false;
}

void tst_DpiView::rowShowsLevel()
{
    QFETCH(int, index);
    QFETCH(int, selectStatus);
    QFETCH(bool, sniper);
    QFETCH(bool, boxShown);
    QFETCH(bool, boxEnabled);
    QFETCH(bool, boxChecked);
    QFETCH(bool, radioEnabled);
    QFETCH(bool, radioChecked);
    DDpiConfigListItem row(index);
    row.setDpiConfigInfo(makeLevel(index, selectStatus, 0, 1200, 1200), 3);
    auto *pages = row.findChild<QStackedWidget *>("stackedWidget_Select");
    QCOMPARE(pages->currentWidget()->objectName(), sniper ? QString("page_Sniper") : QString("page_Select"));
    if (sniper)
        QCOMPARE(row.findChild<QLabel *>("label_Sniper")->text(), QString("Sniper"));
    auto *box = row.findChild<QCheckBox *>("checkBox_Select");
    auto *radio = row.findChild<QRadioButton *>("radioButton_hasSet");
    QCOMPARE(!box->isHidden(), boxShown);
    QCOMPARE(box->isEnabled(), boxEnabled);
    QCOMPARE(box->isChecked(), boxChecked);
    QCOMPARE(radio->isEnabled(), radioEnabled);
    QCOMPARE(radio->isChecked(), radioChecked);
    QCOMPARE(row.findChild<QLabel *>("label_XandY")->text(), QString("1200"));
}

// Unchecking a level takes away its in-use button; checking it gives it back.
void tst_DpiView::rowUncheckedLosesInUseButton()
{
    DDpiConfigListItem row(2);
    row.setDpiConfigInfo(makeLevel(2, 1, 0, 800, 800), 3);
    QSignalSpy changed(&row, &DDpiConfigListItem::sigDpiConfigHaveChanged);
    auto *box = row.findChild<QCheckBox *>("checkBox_Select");
    auto *radio = row.findChild<QRadioButton *>("radioButton_hasSet");
    radio->setChecked(true);
    box->click();
    QCOMPARE(row.level().selectStatus, 0);
    QVERIFY(!radio->isEnabled());
    QVERIFY(!radio->isChecked());
    box->click();
    QCOMPARE(row.level().selectStatus, 1);
    QVERIFY(radio->isEnabled());
    QCOMPARE(changed.count(), 2);
}

void tst_DpiView::rowSetDpiValue_data()
{
    QTest::addColumn<int>("isXY");
    QTest::addColumn<int>("dpiY");
    QTest::newRow("one value") << 0 << 3000;
    QTest::newRow("X and Y apart") << 1 << 1000;
}

void tst_DpiView::rowSetDpiValue()
{
    QFETCH(int, isXY);
    QFETCH(int, dpiY);
    DDpiConfigListItem row(1);
    row.setDpiConfigInfo(makeLevel(1, 1, isXY, 1000, 1000), 1);
    row.setDpiValue(3000);
    QCOMPARE(row.level().dpiX, 3000);
    QCOMPARE(row.level().dpiY, dpiY);
    auto *values = row.findChild<QStackedWidget *>("stackedWidget_Value");
    QCOMPARE(values->currentWidget()->objectName(), isXY ? QString("page_ConfigType2") : QString("page_ConfigType1"));
}

void tst_DpiView::rowDoubleClickEmitsOnce()
{
    DDpiConfigListItem row(4);
    row.setDpiConfigInfo(makeLevel(4, 1, 0, 800, 800), 3);
    QSignalSpy clicked(&row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked);
    // What the window system sends for a double click.
    const QPoint at(200, 10);
    QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&row, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&row, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&row, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 4);
}

// A load shows every level, edits and uses the level in use, and announces
// it once so the mouse gets the configuration.
void tst_DpiView::loadSelectsLevelInUse()
{
    DpiProfile profile;
    QVERIFY(profile.write());
    DmouseConfigView view;
    view.setXmlPath(profile.path.constData(), &profile.store);
    QSignalSpy changed(&view, &DmouseConfigView::sigDpiConfigChanged);
    view.loadDpiConfig();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(view.rows().size(), 6);
    QVERIFY(view.currentRow());
    QCOMPARE(view.currentRow()->level().index, 3);
    QCOMPARE(view.m_currentDpiIndex, 3);
    QVERIFY(view.currentRow()->findChild<QRadioButton *>("radioButton_hasSet")->isChecked());
    QCOMPARE(view.findChild<QSlider *>("horizontalSlider_X")->value(), 22);
    QCOMPARE(view.findChild<QLineEdit *>("lineEdit_R")->text(), QString("80"));
    QCOMPARE(profile.store.getDpiUsingIndex(profile.path.constData(), "1"), 3);
}

// Dragging X with X/Y off moves both values in the row; the profile and the
// mouse hear of it at the release only.
void tst_DpiView::xDragSavedAtRelease()
{
    DpiProfile profile;
    QVERIFY(profile.write());
    DmouseConfigView view;
    view.setXmlPath(profile.path.constData(), &profile.store);
    view.loadDpiConfig();
    QSignalSpy changed(&view, &DmouseConfigView::sigDpiConfigChanged);
    auto *slider = view.findChild<QSlider *>("horizontalSlider_X");
    slider->setSliderDown(true);
    slider->setValue(31);
    slider->setValue(35);
    QCOMPARE(view.currentRow()->level().dpiX, 3500);
    QCOMPARE(view.currentRow()->level().dpiY, 3500);
    QCOMPARE(profile.level(3).dpiX, 2200);
    QCOMPARE(changed.count(), 0);
    slider->setSliderDown(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(profile.level(3).dpiX, 3500);
    QCOMPARE(profile.level(3).dpiY, 3500);
}

void tst_DpiView::enableXYCopiesX_data()
{
    QTest::addColumn<int>("isXY"); // the level's state before the click
    QTest::newRow("tick") << 0;
    QTest::newRow("untick") << 1;
}

// Switching X/Y either way starts Y equal to X, saves it and shows the Y
// slider only while X/Y is on.
void tst_DpiView::enableXYCopiesX()
{
    QFETCH(int, isXY);
    DpiProfile profile;
    QVERIFY(profile.write());
    dpiConfigInfo level = profile.level(3);
    level.isXY = isXY;
    level.dpiX = 1000;
    level.dpiY = 4000;
    QVERIFY(profile.store.setDpiConfig(profile.path.constData(), "1", 3, level));
    DmouseConfigView view;
    view.setXmlPath(profile.path.constData(), &profile.store);
    view.loadDpiConfig();
    auto *box = view.findChild<QCheckBox *>("checkBox_EnableXY");
    QCOMPARE(box->isChecked(), isXY == 1);
    box->click();
    const dpiConfigInfo saved = profile.level(3);
    QCOMPARE(saved.isXY, 1 - isXY);
    QCOMPARE(saved.dpiX, 1000);
    QCOMPARE(saved.dpiY, 1000);
    QCOMPARE(view.findChild<QFrame *>("frame_Y")->isVisibleTo(&view), isXY == 0);
    QCOMPARE(view.findChild<QSlider *>("horizontalSlider_Y")->value(), 10);
}

void tst_DpiView::colourEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // the red edit afterwards
    QTest::addColumn<int>("red"); // the level's red afterwards
    QTest::newRow("in range") << "17" << "17" << 17;
    QTest::newRow("too big falls back") << "300" << "120" << 120;
    QTest::newRow("no number is 0") << "abc" << "0" << 0;
}

// A value the edits take goes to the level and the profile at once; one
// they refuse puts back the last value taken.
void tst_DpiView::colourEdits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, red);
    DpiProfile profile;
    QVERIFY(profile.write());
    DmouseConfigView view;
    view.setXmlPath(profile.path.constData(), &profile.store);
    view.loadDpiConfig();
    auto *edit = view.findChild<QLineEdit *>("lineEdit_R");
    edit->setText("120");
    QCOMPARE(profile.level(3).dpiColorR, 120);
    edit->setText(typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(view.currentRow()->level().dpiColorR, red);
    QCOMPARE(profile.level(3).dpiColorR, red);
    QCOMPARE(profile.level(3).dpiColorG, 200);
}

// A ring turned while the wheel is pressed darkens the row only; the release
// saves that colour before it announces, so profile and row agree.
void tst_DpiView::ringDuringPressSavedAtRelease()
{
    DpiProfile profile;
    QVERIFY(profile.write());
    DmouseConfigView view;
    view.setXmlPath(profile.path.constData(), &profile.store);
    view.loadDpiConfig();
    const QColor stored = colourOf(profile.level(3));
    QSignalSpy changed(&view, &DmouseConfigView::sigDpiConfigChanged);
    SVColorArea *wheel = view.colorArea();
    QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 152)); // the ring, straight down
    QVERIFY(view.currentRow()->color() != stored);
    QCOMPARE(colourOf(profile.level(3)), stored);
    QCOMPARE(changed.count(), 0);
    QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 152));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(colourOf(profile.level(3)), view.currentRow()->color());
    QVERIFY(!view.currentRow()->isDragging());
}

// A custom colour added in a slot is kept in the profile and comes back in
// that slot at the next load.
void tst_DpiView::addedColourStored()
{
    DpiProfile profile;
    QVERIFY(profile.write());
    DmouseConfigView view;
    view.setXmlPath(profile.path.constData(), &profile.store);
    view.loadDpiConfig();
    emit view.swatchArea()->sigAddColor(2);
    QList<customColorInfo> colours;
    profile.store.getCustomColorList(profile.path.constData(), "1", colours);
    QCOMPARE(colours.size(), 1);
    QCOMPARE(colours.first().index, 2);
    QCOMPARE(colours.first().actionStatus, 1);
    QCOMPARE(colours.first().transparentNum, 128);
    QCOMPARE(QColor(colours.first().colorR, colours.first().colorG, colours.first().colorB), QColor(80, 200, 100));
}

// The enable box and the in-use button are 12 x 11: their indicators are
// drawn whole inside them, not cut to a blob.
void tst_DpiView::rowIndicatorsFit()
{
    DDpiConfigListItem row(2);
    row.setDpiConfigInfo(makeLevel(2, 1, 0, 800, 800), 2);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const struct
    {
        const char *name;
        QStyle::SubElement element;
    } parts[] = { { "checkBox_Select", QStyle::SE_CheckBoxIndicator },
        { "radioButton_hasSet", QStyle::SE_RadioButtonIndicator } };
    for (const auto &part : parts) {
        auto *button = row.findChild<QAbstractButton *>(part.name);
        QVERIFY(button && button->isVisible());
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = button->style()->subElementRect(part.element, &option, button);
        QVERIFY2(button->rect().contains(indicator),
            qPrintable(QString("%1: indicator %2 x %3 in %4 x %5")
                           .arg(part.name)
                           .arg(indicator.width())
                           .arg(indicator.height())
                           .arg(button->width())
                           .arg(button->height())));
    }
}

// The rows sit on the panel's own colour: nothing under them paints the
// toolkit's grey.
void tst_DpiView::rowsOnPanelColour()
{
    DpiProfile profile;
    QVERIFY(profile.write());
    DmouseConfigView view;
    view.setXmlPath(profile.path.constData(), &profile.store);
    view.loadDpiConfig();
    QWidget *viewport = view.findChild<QScrollArea *>("scrollArea_2")->viewport();
    const QImage image = view.grab().toImage();
    const QColor below
        = image.pixelColor(viewport->mapTo(&view, QPoint(viewport->width() - 4, viewport->height() - 2)));
    const QColor panel = themecolor::opaque(DDataManager::instance()->m_themeColor.DeviceBottomBgColor);
    QVERIFY2(qAbs(below.red() - panel.red()) <= 3 && qAbs(below.green() - panel.green()) <= 3,
        qPrintable(below.name() + " " + panel.name()));
}

QTEST_MAIN(tst_DpiView)
#include "tst_dpiview.moc"
