// Walks the device page (a keyboard, a keyboard with an LCD screen and a
// mouse, in application and on-board mode), the macro page, the settings
// dialog and the LCD dialog in English, Simplified Chinese and Korean at the
// window's default size, and names every label, button, list item or combo
// box text that is wider than its widget without being shortened. The key
// captions of the soft keyboard and of every on-board layout must tell the
// keys apart, and the options of the key-function pages show whole.
#include "devicepage/ddevicepage.h"
#include "hid/hidcommands.h"
#include "hidtestsupport.h"
#include "keys/dsoftkeyboardpage.h"
#include "keys/keyassignmenttexts.h"
#include "keys/softkeyboardbutcustom.h"
#include "lcd/dlcdscreenabout.h"
#include "macro/dmacropage.h"
#include "mainwindow/dmainwidget.h"
#include "mainwindow/dsettingsdia.h"
#include "onboard/donboardpage.h"
#include "store/xmlinterface.h"
#include "testsupport.h"
#include "textfitsupport.h"
#include "ui_ddevicepage.h"
#include "widgets/custombutton.h"
#include "widgets/elidedtext.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

class tst_TextFits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void textsFit_data();
    void textsFit();
    void keyCaptionsTellApart_data();
    void keyCaptionsTellApart();
    void keyCaptionsShareOneSize_data();
    void keyCaptionsShareOneSize();
    void functionLayerCaptionsFit_data();
    void functionLayerCaptionsFit();
    void keyFunctionOptionsShowWhole_data();
    void keyFunctionOptionsShowWhole();

private:
    // Lays the window out and adds what does not fit, each under the view's name.
    void look(QWidget *window, const QString &view);
    // Every page of each stack under root in turn, nested stacks included.
    void walkStacks(QWidget *root, QWidget *window, const QString &view);
    void walkDevicePage(DDevicePage *page, const QString &model);

    QStringList m_misfits;
    // One data folder for the whole run: the window's data manager lives as
    // long as the process and keeps the folder it first found, so a folder
    // per row would be written again by the next row after it was removed.
    ScopedDataHome m_home;
};

void tst_TextFits::initTestCase()
{
    QCoreApplication::setOrganizationName("Kaltrosen");
    QCoreApplication::setApplicationName("Zevrin");
    DMainWidget::setStartListingDelayMs(0);
    DDevicePage::setLinkWaitMs(300);
    quietHidLog();
    QCOMPARE(DDataManager::instance()->m_appDataDir, m_home.appDataDir());
}

// What a row's window left queued is done with before the next row starts.
void tst_TextFits::cleanup()
{
    testsupport::drainEvents();
}

void tst_TextFits::cleanupTestCase()
{
    // Nothing still queued may write the data folder once it is gone.
    testsupport::drainEvents();
    QCOMPARE(DDataManager::instance()->m_appDataDir, m_home.appDataDir());
}

void tst_TextFits::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Simplified Chinese") << "Zh_SM";
    QTest::newRow("Korean") << "Korean";
}

void tst_TextFits::look(QWidget *window, const QString &view)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    for (const QString &misfit : textfit::misfits(window)) {
        const QString line = view + ": " + misfit;
        if (!m_misfits.contains(line)) {
            m_misfits << line;
            qInfo().noquote() << "does not fit:" << line;
        }
    }
}

void tst_TextFits::walkStacks(QWidget *root, QWidget *window, const QString &view)
{
    for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
        // Only the outermost stacks here; the nested ones come with their page.
        bool nested = false;
        for (QWidget *parent = stack->parentWidget(); parent && parent != root; parent = parent->parentWidget())
            nested = nested || qobject_cast<QStackedWidget *>(parent);
        if (nested || !stack->isVisible())
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            look(window, view);
            walkStacks(stack->widget(i), window, view);
        }
        stack->setCurrentIndex(shown);
    }
}

void tst_TextFits::walkDevicePage(DDevicePage *page, const QString &model)
{
    QWidget *window = page->window();
    look(window, model);
    page->ui->pushButton_Custom->click();
    look(window, model + " keys");
    // A key picked on the picture opens the function pages.
    page->m_curKeyDec = 4;
    page->m_curKeyCharacter = "A";
    for (int entry = 0; entry <= 10; ++entry) {
        page->onCurIndexChanged_Key(entry);
        look(window, model + QString(" key function %1").arg(entry));
    }
    page->ui->pushButton_Led->click();
    look(window, model + " light");
    for (CustomButton *effect : page->ui->stackedWidget->findChildren<CustomButton *>()) {
        if (!effect->isVisible())
            continue;
        effect->click();
        look(window, model + " light " + effect->objectName());
    }
    walkStacks(page->ui->frame_Custom, window, model + " side panel");
    walkStacks(page->ui->frame_6, window, model + " tools");
    if (!page->ui->pushButton_OnboardMode->isVisible())
        return;
    page->ui->pushButton_OnboardMode->click();
    QVERIFY(page->m_selModeIndex == 1 && page->m_onboardPage);
    look(window, model + " on-board");
    QTest::mouseClick(page->m_onboardPage->m_keyButtonMap.value(4), Qt::LeftButton);
    for (int entry : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 30 }) {
        page->onCurIndexChanged_Key(entry);
        look(window, model + QString(" on-board key function %1").arg(entry));
    }
    page->ui->pushButton_AppMode->click();
}

void tst_TextFits::textsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QString(ZEVRIN_RESOURCES_BUILD_DIR) + "/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    m_misfits.clear();
    {
        EmulatorScope emulator;
        const auto keyboard = emulator.layer.addModel("BX427");
        const auto lcdKeyboard = emulator.layer.addModel("BX326");
        // Its screen: brightness, colour, speed, 160 x 96, seven levels each.
        lcdKeyboard->setQueryReply(kCmdLcdSettings, QByteArray::fromHex("030a141e0200a000600707"));
        const auto mouse = emulator.layer.addModel("BX410");
        DMainWidget window;
        QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
        // The window as it opens on a 1280 x 720 screen: the offscreen
        // screen is smaller, and the window would shrink to fit it.
        const QSize opened = DMainWidget::minimumSizeFor(QSize(1280, 720));
        window.setMinimumSize(opened);
        window.resize(opened);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(listings.count() > 0 || listings.wait(5000));
        DDevicePage *page = window.devicePage();
        window.findChild<QPushButton *>("pushButton_Device")->click();
        for (const auto &device : { keyboard, lcdKeyboard, mouse }) {
            page->onHomePageDeviceItemClicked(device->vendorPath());
            QTRY_VERIFY(page->m_mainHidInterFace && page->m_mainHidInterFace->m_isOpen);
            walkDevicePage(page, device->model());
            // The effects tried are not kept: no question about saving them.
            page->m_isLightModeChanged = false;
        }

        window.findChild<QPushButton *>("pushButton_Macro")->click();
        look(&window, "macro page");
        walkStacks(window.macroPage(), &window, "macro page");

        // Both dialogs delete themselves once closed.
        QPointer<DSettingsDia> settings = new DSettingsDia(&window);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        look(settings, "settings");
        walkStacks(settings, settings, "settings");
        delete settings.data();

        page->onHomePageDeviceItemClicked(lcdKeyboard->vendorPath());
        QPointer<DLcdScreenAbout> lcd = new DLcdScreenAbout(&window);
        lcd->setHidInterFace(page->m_mainHidInterFace);
        lcd->show();
        QVERIFY(QTest::qWaitForWindowExposed(lcd));
        QVERIFY(lcd);
        look(lcd, "LCD");
        walkStacks(lcd, lcd, "LCD");
        delete lcd.data();
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(m_misfits.isEmpty(), qPrintable("\n" + m_misfits.join('\n')));
}

namespace {
// Row name and translation file of each language.
const char *const kLanguages[][2]
    = { { "English", "English" }, { "Simplified Chinese", "Zh_SM" }, { "Korean", "Korean" } };

// Installs the language's translations for the scope.
class LanguageScope
{
public:
    explicit LanguageScope(const QString &language)
    {
        m_loaded = m_translator.load(QString(ZEVRIN_RESOURCES_BUILD_DIR) + "/translation/" + language + ".qm");
        QCoreApplication::installTranslator(&m_translator);
    }
    ~LanguageScope() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// A key shows text as drawn: "&&" is an ampersand.
QString shownOn(const QAbstractButton *key)
{
    return QString(key->text()).replace(QLatin1String("&&"), QLatin1String("&"));
}

QString letters(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

bool isHangulOrHan(QChar c)
{
    return c.isLetter() && (c.script() == QChar::Script_Hangul || c.script() == QChar::Script_Han);
}

// The line breaks of a shown caption that split a Korean or Chinese word of
// the whole caption, with or without a hyphen or an ellipsis ending the first
// line ("재생/일시|정지", "브라…|우저"). Such a caption breaks at a blank or
// after a slash.
QStringList breaksInsideWords(const QString &shown, const QString &whole)
{
    QStringList found;
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QString first = lines.at(i).trimmed();
        while (first.endsWith(QLatin1Char('-')) || first.endsWith(textfit::kEllipsis))
            first.chop(1);
        const QString second = lines.at(i + 1).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        // Where the two lines meet in the whole caption, when they do.
        const QString tail = first.right(2);
        const int at = whole.indexOf(tail + second.front());
        if (at >= 0 && ElidedText::splitsWord(whole, at + tail.size()))
            found << lines.mid(0, i + 1).join(QLatin1Char(' ')) + QLatin1Char('|') + lines.mid(i + 1).join(' ');
    }
    return found;
}

// Names keys whose captions differ but show the same text, lines wider or
// taller than the key, and shown texts that hide part of their caption
// without giving it whole as the tool tip. caption(key) is what the key
// stands for.
QStringList captionMisfits(const QList<SoftKeyboardButCustom *> &keys,
    const std::function<QString(const SoftKeyboardButCustom *)> &caption, const QString &where)
{
    QStringList found;
    QHash<QString, QString> captionShowing;
    for (SoftKeyboardButCustom *key : keys) {
        const QString whole = caption(key);
        if (whole.isEmpty() || key->width() <= 0)
            continue;
        key->ensurePolished();
        const QString shown = shownOn(key);
        const auto other = captionShowing.constFind(shown);
        if (other != captionShowing.constEnd() && *other != whole)
            found << QStringLiteral("%1: \"%2\" and \"%3\" both show \"%4\"").arg(where, *other, whole, shown);
        captionShowing.insert(shown, whole);
        const QFontMetrics metrics = key->fontMetrics();
        // The key's rounded border takes a pixel on each side.
        const int room = key->width() - 2;
        const QStringList lines = shown.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            if (metrics.horizontalAdvance(line) > room + 1)
                found << QStringLiteral("%1: \"%2\" is %3 px wider than its key")
                             .arg(where, line)
                             .arg(metrics.horizontalAdvance(line) - room);
        if (lines.size() * metrics.lineSpacing() > key->height() + 1)
            found << QStringLiteral("%1: \"%2\" is taller than its key").arg(where, shown);
        // A single Korean or Chinese word wider than its key even at the
        // smallest size takes two lines, broken between its letters.
        const bool singleWordTooWide = !whole.contains(QLatin1Char(' ')) && !whole.contains(QLatin1Char('/'))
            && metrics.horizontalAdvance(whole) > room;
        for (const QString &broken : singleWordTooWide ? QStringList() : breaksInsideWords(shown, whole))
            found << QStringLiteral("%1: \"%2\" breaks inside a word on a %3 x %4 key: \"%5\"")
                         .arg(where, whole)
                         .arg(key->width())
                         .arg(key->height())
                         .arg(broken);
        const bool wholeShown = letters(shown) == letters(whole) || shown == whole;
        if (!wholeShown && key->toolTip() != whole)
            found
                << QStringLiteral("%1: \"%2\" shows \"%3\" without the whole as its tool tip").arg(where, whole, shown);
    }
    return found;
}

// The keys of one picture whose captions are not drawn at the size the
// others share. Captions in Latin letters that show whole (on one line or two,
// or in a short form) are all drawn in one font; Korean and Chinese ones in
// that font's width, at most a point larger where their letters would
// otherwise stand lower than a Latin capital. Only a caption cut because it
// fits at no size may be smaller, but not below the smallest size.
QStringList sizeMisfits(const QList<SoftKeyboardButCustom *> &keys, const QString &where)
{
    QStringList found;
    QMap<QPair<int, int>, QStringList> latin; // point size and width: the captions drawn so
    QList<const SoftKeyboardButCustom *> cjk;
    for (const SoftKeyboardButCustom *key : keys) {
        const QString shown = shownOn(key);
        if (shown.isEmpty() || key->width() <= 0 || !key->isVisible())
            continue;
        const QFont font = key->font();
        if (shown.contains(textfit::kEllipsis)) {
            if (font.pointSize() < 6 || font.stretch() < 80)
                found << QStringLiteral("%1: cut \"%2\" is drawn at %3 pt, %4% wide")
                             .arg(where, QString(shown).replace('\n', " / "))
                             .arg(font.pointSize())
                             .arg(font.stretch());
            continue;
        }
        if (std::any_of(shown.cbegin(), shown.cend(), isHangulOrHan))
            cjk << key;
        else
            latin[qMakePair(font.pointSize(), font.stretch())] << QString(shown).replace('\n', " / ");
    }
    if (latin.size() > 1) {
        QStringList sizes;
        for (auto it = latin.cbegin(); it != latin.cend(); ++it)
            sizes << QStringLiteral("%1 pt %2%: %3").arg(it.key().first).arg(it.key().second).arg(it.value().join(", "));
        found << QStringLiteral("%1: captions in %2 sizes:\n  %3").arg(where).arg(latin.size()).arg(sizes.join("\n  "));
    }
    int lowest = 99;
    int highest = 0;
    for (const SoftKeyboardButCustom *key : qAsConst(cjk)) {
        lowest = qMin(lowest, key->font().pointSize());
        highest = qMax(highest, key->font().pointSize());
    }
    const int points = latin.isEmpty() ? lowest : latin.firstKey().first;
    const int stretch = latin.isEmpty() ? (cjk.isEmpty() ? 100 : cjk.first()->font().stretch()) : latin.firstKey().second;
    for (const SoftKeyboardButCustom *key : qAsConst(cjk)) {
        const QFont font = key->font();
        if (font.stretch() != stretch || font.pointSize() < points || font.pointSize() > points + 1
            || highest - lowest > 1)
            found << QStringLiteral("%1: \"%2\" is drawn at %3 pt, %4% wide beside captions at %5 pt, %6% wide")
                         .arg(where, QString(shownOn(key)).replace('\n', " / "))
                         .arg(font.pointSize())
                         .arg(font.stretch())
                         .arg(points)
                         .arg(stretch);
    }
    return found;
}

// Models with an on-board layout.
QStringList onboardModels()
{
    QStringList models;
    const QDir folder(QStringLiteral(":/images/configDir/onboardDeviceConfig"));
    for (QString name : folder.entryList({ QStringLiteral("KeyInfo_*.config") }))
        models << name.remove(QStringLiteral("KeyInfo_")).remove(QStringLiteral(".config"));
    return models;
}
} // namespace

void tst_TextFits::keyCaptionsTellApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model"); // empty: the soft keyboard
    const QStringList models = onboardModels();
    QVERIFY(models.size() > 10);
    for (const auto &language : kLanguages) {
        QTest::addRow("%s soft keyboard", language[0]) << language[1] << QString();
        for (const QString &model : models)
            QTest::addRow("%s %s on-board", language[0], qPrintable(model)) << language[1] << model;
    }
}

// The soft keyboard's keys, and the keys of an on-board layout with the
// functions of each of the model's built-in layers, and with every key name
// the soft keyboard gives (any key can be remapped to any key) on a key of
// each size of the layout: keys that stand for different things read apart.
void tst_TextFits::keyCaptionsTellApart()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    const LanguageScope translation(language);
    QVERIFY(translation.loaded());
    QStringList misfits;

    DSoftKeyboardPage soft;
    soft.loadKeyboardInfo(model.isEmpty() ? QStringLiteral("BX427") : model);
    if (model.isEmpty()) {
        soft.show();
        QVERIFY(QTest::qWaitForWindowExposed(&soft));
        QVERIFY(soft.m_keyButtonMap.size() > 80);
        // Both Alt keys stand for Alt on the soft keyboard, whatever the layout calls them.
        const auto name = [](const SoftKeyboardButCustom *key) {
            return key->m_keyDec == 226 || key->m_keyDec == 230 ? QStringLiteral("Alt") : key->m_keyCharacter;
        };
        misfits += captionMisfits(soft.m_keyButtonMap.values(), name, "soft keyboard");
        QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
        return;
    }

    DOnboardPage page;
    page.setDeviceModel(model);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.m_keyButtonList.isEmpty());
    const auto function = [](const SoftKeyboardButCustom *key) { return key->m_customKeyText; };

    xmlInterface store;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    int layers = 0; // the model's built-in layers
    for (const char *suffix : { "_DefQWERTY.xml", "_DefMac.xml", "_DefDvorak.xml", "_DefFN_MacOS.xml" }) {
        const QString name = model + suffix;
        if (!QFile::copy(":/images/configDir/onboardDeviceConfig/" + name, folder.filePath(name)))
            continue;
        ++layers;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        indexNameList configs;
        store.getProfileList(path.constData(), configs);
        QVERIFY(!configs.isEmpty());
        const QByteArray config = configs.first().first;
        for (SoftKeyboardButCustom *key : qAsConst(page.m_keyButtonList)) {
            customKeyInfo item {};
            store.getCustomKeyInfo(
                path.constData(), config.constData(), QByteArray::number(key->m_keyDec).constData(), item);
            const QString caption
                = keyAssignment::keyCaption(item, soft.m_keyNameMap).translated(keyAssignment::keyCaptionContext);
            key->setCustomKeyInfo(QByteArray(item.operateType).toInt(), QByteArray(item.mode).toInt(), caption);
        }
        misfits += captionMisfits(page.m_keyButtonList, function, model + suffix);
    }
    if (layers == 0)
        qInfo().noquote() << model << "has no built-in layer: its key names only";

    // Every key name on one key of each size.
    QMap<QPair<int, int>, SoftKeyboardButCustom *> sizes;
    for (SoftKeyboardButCustom *key : qAsConst(page.m_keyButtonList))
        if (key->width() > 0) // a layout's empty slots are no keys
            sizes.insert(qMakePair(key->width(), key->height()), key);
    for (SoftKeyboardButCustom *key : qAsConst(sizes)) {
        QList<SoftKeyboardButCustom *> named;
        for (const QString &name : qAsConst(soft.m_keyNameMap)) {
            auto *copy = new SoftKeyboardButCustom(1, &page);
            copy->setButtonSize(key->width(), key->height());
            copy->setCustomKeyInfo(0, 1, name);
            named << copy;
        }
        misfits += captionMisfits(
            named, function, QStringLiteral("key names on a %1 x %2 key").arg(key->width()).arg(key->height()));
        qDeleteAll(named);
    }
    for (const QString &misfit : qAsConst(misfits))
        qInfo().noquote() << misfit;
    QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
}

void tst_TextFits::keyCaptionsShareOneSize_data()
{
    keyCaptionsTellApart_data();
}

// The soft keyboard, and the on-board layout with each of the model's
// built-in layers as the device page shows it: every key's caption is drawn
// at the size its neighbours share ("Home" as large as "End" beside it).
void tst_TextFits::keyCaptionsShareOneSize()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    const LanguageScope translation(language);
    QVERIFY(translation.loaded());

    DSoftKeyboardPage soft;
    soft.loadKeyboardInfo(model.isEmpty() ? QStringLiteral("BX427") : model);
    if (model.isEmpty()) {
        soft.show();
        QVERIFY(QTest::qWaitForWindowExposed(&soft));
        QVERIFY(soft.m_keyButtonMap.size() > 80);
        const QStringList misfits = sizeMisfits(soft.m_keyButtonMap.values(), "soft keyboard");
        QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
        return;
    }

    DOnboardPage page;
    page.setDeviceModel(model);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.m_keyButtonList.isEmpty());
    QStringList misfits = sizeMisfits(page.m_keyButtonList, model + " key names");
    xmlInterface store;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *suffix : { "_DefQWERTY.xml", "_DefMac.xml", "_DefDvorak.xml", "_DefFN_MacOS.xml" }) {
        const QString name = model + suffix;
        if (!QFile::copy(":/images/configDir/onboardDeviceConfig/" + name, folder.filePath(name)))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        indexNameList configs;
        store.getProfileList(path.constData(), configs);
        QVERIFY(!configs.isEmpty());
        const QByteArray config = configs.first().first;
        for (SoftKeyboardButCustom *key : qAsConst(page.m_keyButtonList)) {
            customKeyInfo item {};
            store.getCustomKeyInfo(
                path.constData(), config.constData(), QByteArray::number(key->m_keyDec).constData(), item);
            // A key the layer has no item for shows blank, as on the device page.
            if (QByteArray(item.keyCode) == "-1") {
                key->setCustomKeyInfo(-1, -1, QString());
                continue;
            }
            const QString caption
                = keyAssignment::keyCaption(item, soft.m_keyNameMap).translated(keyAssignment::keyCaptionContext);
            key->setCustomKeyInfo(QByteArray(item.operateType).toInt(), QByteArray(item.mode).toInt(), caption);
        }
        misfits += sizeMisfits(page.m_keyButtonList, name);
    }
    for (const QString &misfit : qAsConst(misfits))
        qInfo().noquote() << misfit;
    QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
}

void tst_TextFits::functionLayerCaptionsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    QStringList models;
    for (const QString &model : onboardModels())
        if (QFile::exists(":/images/configDir/onboardDeviceConfig/" + model + "_DefFN_MacOS.xml"))
            models << model;
    QVERIFY(models.contains("BX326"));
    for (const auto &language : kLanguages)
        for (const QString &model : qAsConst(models))
            QTest::addRow("%s %s function layer", language[0], qPrintable(model)) << language[1] << model;
}

// The function layer of an on-board layout, and every media function on a key
// of each size of it: each caption is drawn whole, in two lines or in its
// usual short form, never broken inside a Korean or Chinese word but for a
// single word wider than the key (which takes two lines), never broken with
// a hyphen, and never cut with an ellipsis but for a single Latin word wider
// than the key at the smallest size (the tool tip then holds it); never in a
// font smaller than 6 pt at four fifths of the usual width, and with Korean
// and Chinese letters at least as tall as a Latin capital at that size.
void tst_TextFits::functionLayerCaptionsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    const LanguageScope translation(language);
    QVERIFY(translation.loaded());
    DSoftKeyboardPage soft;
    soft.loadKeyboardInfo(model);
    DOnboardPage page;
    page.setDeviceModel(model);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.m_keyButtonList.isEmpty());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = model + "_DefFN_MacOS.xml";
    QVERIFY(QFile::copy(":/images/configDir/onboardDeviceConfig/" + name, folder.filePath(name)));
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    xmlInterface store;
    indexNameList configs;
    store.getProfileList(path.constData(), configs);
    QVERIFY(!configs.isEmpty());
    QList<SoftKeyboardButCustom *> functionKeys;
    for (SoftKeyboardButCustom *key : qAsConst(page.m_keyButtonList)) {
        customKeyInfo item {};
        store.getCustomKeyInfo(
            path.constData(), configs.first().first.constData(), QByteArray::number(key->m_keyDec).constData(), item);
        if (QByteArray(item.operateType).toInt() == 0 || QByteArray(item.operateType).toInt() == -1)
            continue; // a key that sends a key: the main layer's caption
        const QString caption
            = keyAssignment::keyCaption(item, soft.m_keyNameMap).translated(keyAssignment::keyCaptionContext);
        key->setCustomKeyInfo(QByteArray(item.operateType).toInt(), QByteArray(item.mode).toInt(), caption);
        functionKeys << key;
    }
    if (model == "BX326")
        QVERIFY2(functionKeys.size() >= 10, qPrintable(QString::number(functionKeys.size())));

    // Every media function on one key of each size.
    QStringList media;
    for (int value = 0;; ++value) {
        customKeyInfo item {};
        qstrcpy(item.Value, QByteArray::number(value).constData());
        const QString caption = keyAssignment::multimediaCaption(item).translated(keyAssignment::keyCaptionContext);
        if (media.contains(caption))
            break; // past the table: the unknown caption again
        media << caption;
    }
    QVERIFY(media.size() > 10);
    QMap<QPair<int, int>, SoftKeyboardButCustom *> sizes;
    for (SoftKeyboardButCustom *key : qAsConst(page.m_keyButtonList))
        if (key->width() > 0)
            sizes.insert(qMakePair(key->width(), key->height()), key);
    QList<SoftKeyboardButCustom *> named;
    for (SoftKeyboardButCustom *key : qAsConst(sizes)) {
        for (const QString &caption : qAsConst(media)) {
            auto *copy = new SoftKeyboardButCustom(1, &page);
            copy->setFont(key->font());
            copy->setButtonSize(key->width(), key->height());
            copy->setCustomKeyInfo(3, 1, caption);
            named << copy;
        }
    }

    const auto function = [](const SoftKeyboardButCustom *key) { return key->m_customKeyText; };
    QStringList misfits = captionMisfits(functionKeys, function, name)
        + captionMisfits(named, function, QStringLiteral("media functions"));
    for (const SoftKeyboardButCustom *key : functionKeys + named) {
        const QString shown = shownOn(key);
        if (qEnvironmentVariableIsSet("ZEVRIN_SHOW_CAPTIONS"))
            qInfo().noquote() << key->width() << key->height() << key->m_customKeyText << "=>"
                              << QString(shown).replace('\n', " / ") << key->font().pointSize() << key->font().stretch();
        const QFont font = key->font();
        const QString whole = key->m_customKeyText;
        // A single Latin word wider than its key at the smallest size is not
        // broken: it is shortened, with the whole as tool tip.
        // The smallest caption font, bold as the keys measure it.
        QFont floor = font;
        floor.setPointSize(6);
        floor.setStretch(80);
        floor.setWeight(QFont::Bold);
        const bool latinWordTooWide = !whole.contains(QLatin1Char(' ')) && !whole.contains(QLatin1Char('/'))
            && !std::any_of(whole.cbegin(), whole.cend(), isHangulOrHan)
            && QFontMetrics(floor).horizontalAdvance(whole) > key->width() - 2;
        if (latinWordTooWide && shown.contains(QLatin1Char('\n')))
            misfits << QStringLiteral("\"%1\" is broken into lines on a %2 x %3 key: \"%4\"")
                           .arg(whole)
                           .arg(key->width())
                           .arg(key->height())
                           .arg(QString(shown).replace('\n', " / "));
        if (shown.contains(textfit::kEllipsis) && !latinWordTooWide)
            misfits << QStringLiteral("\"%1\" is cut on a %2 x %3 key: \"%4\"")
                           .arg(key->m_customKeyText)
                           .arg(key->width())
                           .arg(key->height())
                           .arg(QString(shown).replace('\n', " / "));
        // Never a word broken with a hyphen the caption does not have.
        if (letters(shown).count(QLatin1Char('-')) > letters(whole).count(QLatin1Char('-')))
            misfits << QStringLiteral("\"%1\" is broken with a hyphen on a %2 x %3 key: \"%4\"")
                           .arg(whole)
                           .arg(key->width())
                           .arg(key->height())
                           .arg(QString(shown).replace('\n', " / "));
        // Korean and Chinese letters stand at least as tall as a Latin
        // capital of the smallest caption.
        QString cjk;
        for (const QChar c : shown)
            if (isHangulOrHan(c))
                cjk += c;
        const int latinHeight = QFontMetrics(floor).tightBoundingRect("H").height();
        const int cjkHeight = cjk.isEmpty() ? latinHeight : QFontMetrics(font).tightBoundingRect(cjk).height();
        if (cjkHeight < latinHeight)
            misfits << QStringLiteral("\"%1\" is drawn %2 px high on a %3 x %4 key, below the %5 px of a Latin capital")
                           .arg(whole)
                           .arg(cjkHeight)
                           .arg(key->width())
                           .arg(key->height())
                           .arg(latinHeight);
        if (font.pointSize() < 6 || font.stretch() < 80)
            misfits << QStringLiteral("\"%1\" is drawn at %2 pt, %3% wide on a %4 x %5 key")
                           .arg(key->m_customKeyText)
                           .arg(font.pointSize())
                           .arg(font.stretch())
                           .arg(key->width())
                           .arg(key->height());
    }
    qDeleteAll(named);
    misfits.removeDuplicates();
    for (const QString &misfit : qAsConst(misfits))
        qInfo().noquote() << misfit;
    QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
}

void tst_TextFits::keyFunctionOptionsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const auto &language : kLanguages)
        QTest::newRow(language[0]) << language[1];
}

// The options of every key-function page of a keyboard with an on-board mode,
// at the window's size on a 1280 x 720 screen: each shows its whole text,
// in as many lines as it needs, none cut.
void tst_TextFits::keyFunctionOptionsShowWhole()
{
    QFETCH(QString, language);
    const LanguageScope translation(language);
    QVERIFY(translation.loaded());
    QStringList misfits;
    EmulatorScope emulator;
    const auto keyboard = emulator.layer.addModel("BX326");
    DMainWidget window;
    QSignalSpy listings(&window, &DMainWidget::sigDeviceListHandedOn);
    const QSize opened = DMainWidget::minimumSizeFor(QSize(1280, 720));
    window.setMinimumSize(opened);
    window.resize(opened);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(listings.count() > 0 || listings.wait(5000));
    DDevicePage *page = window.devicePage();
    window.findChild<QPushButton *>("pushButton_Device")->click();
    page->onHomePageDeviceItemClicked(keyboard->vendorPath());
    QTRY_VERIFY(page->m_mainHidInterFace && page->m_mainHidInterFace->m_isOpen);
    page->ui->pushButton_Custom->click();

    const auto look = [&](const QString &view) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QWidget *shown = page->ui->stackedWidget_Customize->currentWidget();
        for (QRadioButton *option : shown->findChildren<QRadioButton *>()) {
            if (!option->isVisible())
                continue;
            const QString text = shownOn(option);
            const QString whole = ElidedText::fullText(option);
            if (ElidedText::isElided(option) || text.contains(textfit::kEllipsis))
                misfits << QStringLiteral("%1: \"%2\" shows as \"%3\"").arg(view, whole, text);
            const QFontMetrics metrics = option->fontMetrics();
            const int over = textfit::overflow(metrics, text, ElidedText::textRoom(option));
            if (over > 1)
                misfits << QStringLiteral("%1: \"%2\" is %3 px too wide").arg(view, text).arg(over);
            const int lines = text.count(QLatin1Char('\n')) + 1;
            if (lines * metrics.lineSpacing() > option->height() + 1)
                misfits << QStringLiteral("%1: \"%2\" is taller than its option").arg(view, text);
            for (const QString &broken : breaksInsideWords(text, whole))
                misfits << QStringLiteral("%1: \"%2\" breaks inside a word: \"%3\"").arg(view, whole, broken);
        }
    };
    page->m_curKeyDec = 4;
    page->m_curKeyCharacter = "A";
    for (int entry = 0; entry <= 10; ++entry) {
        page->onCurIndexChanged_Key(entry);
        look(QString("key function %1").arg(entry));
    }
    page->ui->pushButton_OnboardMode->click();
    QVERIFY(page->m_selModeIndex == 1 && page->m_onboardPage);
    QTest::mouseClick(page->m_onboardPage->m_keyButtonMap.value(4), Qt::LeftButton);
    for (int entry : { 0, 1, 2, 3, 6, 7, 19, 20, 30 }) {
        page->onCurIndexChanged_Key(entry);
        look(QString("on-board key function %1").arg(entry));
    }
    page->ui->pushButton_AppMode->click();
    QVERIFY2(misfits.isEmpty(), qPrintable("\n" + misfits.join('\n')));
}

QTEST_MAIN(tst_TextFits)
#include "tst_textfits.moc"
