// The on-board layout page and its key pop-up.
#include "donboardpage.h"

#include "app/ddatamanager.h"
#include "keys/keylayout.h"
#include "keys/softkeyboardbutcustom.h"
#include "widgets/arrowwidget.h"
#include "widgets/elidedtext.h"
#include "widgets/guiresources.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Key code that isFixedKey treats as fixed on every model. Right-clicks on it are also dropped
// before sigKeyboardMouseRightKeyClicked.
constexpr int kFnKeyDec = -10;
// Key code that counts as fixed only on the model BX352; on other models this key can be selected
// and edited like any other.
constexpr int kEscKeyDec = 41;

// Builds the font given to every key button. If the font file cannot be registered, the family
// list is empty and the default family is kept, still at 12 points.
QFont iconFont()
{
    // The id is static, so the font file is registered once per process however many pages are
    // built.
    static const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/images/fontawesome-webfont.ttf"));
    QFont font;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        font.setFamily(families.first());
    font.setPointSize(12);
    return font;
}

} // namespace

// The outer layout holds only the background frame. Keys are later made children of the page
// itself and placed with absolute geometry by parseKeyboardInfo, not through a layout.
DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
{
    initZevrinGuiResources();
    setObjectName(QStringLiteral("DOnboardPage"));
    setWindowTitle(QStringLiteral("DOnboardPage"));
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    // Made before the keys, so it goes before them.
    m_captionGroup = new KeyCaptionGroup(this);
    m_frameBg = new QFrame(this);
    m_frameBg->setObjectName(QStringLiteral("frame_bg"));
    m_frameBg->setFrameShape(QFrame::NoFrame);
    // This stylesheet lasts only until changAppTheme runs at the end of the constructor and
    // replaces it with the theme colours.
    m_frameBg->setStyleSheet(QStringLiteral("QFrame#frame_bg{\t\n\tborder-radius: 8px;\n\tborder: 1px solid rgb(33, "
                                            "33, 33);\n\tbackground-color: rgb(55, 55, 55);\n}"));
    auto *inner = new QHBoxLayout(m_frameBg);
    inner->setSpacing(2);
    inner->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(m_frameBg);
    setFocusPolicy(Qt::StrongFocus);
    // The default size matches the fallback of pageSize; setDeviceModel resizes the page for the
    // real model.
    setFixedSize(700, 210);
    m_keyFont = iconFont();
    // Must run after m_frameBg exists, because it restyles the frame. No keys exist yet, so only
    // the frame and the stored colours change here.
    changAppTheme();
}

// The pop-up has no parent, so Qt's parent cleanup would not delete it. The QPointer yields null
// if it is already gone, and deleting null does nothing.
DOnboardPage::~DOnboardPage()
{
    delete m_keyToolWidget.data();
}

ArrowWidget *DOnboardPage::keyToolWidget() const
{
    return m_keyToolWidget.data();
}

// The map is built once on first use from rows of size to space-separated model names. An unknown
// model falls back to 700x210. For example "BX430" gives 549x210, while a name found in no row
// gives 700x210.
QSize DOnboardPage::pageSize(const QString &model)
{
    static const QMap<QString, QSize> sizes = [] {
        QMap<QString, QSize> map;
        const QList<QPair<QSize, const char *>> table {
            { { 700, 210 }, "BX318 BX453 BX378 BX373 BX376 BX380 BX405 BX381" },
            { { 571, 210 },
                "BX440 BX354 BX403 BX355 BX404 BX325 BX428 BX366 BX435 BX347 BX436 BX377 BX313 BX412 BX301 BX398 "
                "BX420 BX401 BX368" },
            { { 549, 210 }, "BX430" },
            { { 594, 210 }, "BX345 BX442 BX344 BX455 BX421 BX374" },
            { { 521, 210 }, "BX434 BX307 BX309 BX334 BX445 BX409 BX432 BX413 BX470 BX311 BX348 BX415" },
            { { 678, 230 }, "BX304" },
            { { 587, 210 }, "BX472 BX364 BX321 BX433 BX429 BX367 BX322 BX419 BX391 BX452 BX399 BX319" },
            { { 580, 210 }, "BX385 BX395 BX407 BX417 BX406 BX328" },
            { { 245, 210 }, "BX352" },
            { { 145, 210 }, "BX372" },
        };
        // Each row's list is split on single spaces, and every name is inserted with that row's
        // size; a name repeated in a later row would take the later size.
        for (const auto &row : table)
            for (const QString &name : QString::fromLatin1(row.second).split(QLatin1Char(' ')))
                map.insert(name, row.first);
        return map;
    }();
    return sizes.value(model, QSize(700, 210));
}

// Static, so the pop-up content can apply the same rule without holding a page.
bool DOnboardPage::isFixedKey(const QString &model, int keyDec)
{
    return keyDec == kFnKeyDec || (model == QLatin1String("BX352") && keyDec == kEscKeyDec);
}

void DOnboardPage::setDeviceModel(const QString &model)
{
    // Stored first because the parser receives m_deviceModel and isFixedKey reads it on every
    // click and hover.
    m_deviceModel = model;
    setFixedSize(pageSize(model));
    loadKeyboardInfo(model);
}

void DOnboardPage::loadKeyboardInfo(const QString &model)
{
    // Read before parsing, because parseKeyboardInfo hands m_languageNum to the layout parser.
    m_languageNum = DDataManager::instance()->getLanguageNum(model);
    QByteArray text;
    // The name is checked before it is placed in a file path. On a rejected name or an unreadable
    // file, only a log line is written and any keys already built stay as they are.
    if (!keylayout::isSafeModelName(model)
        || !keylayout::loadBuiltInFile(QStringLiteral("onboardDeviceConfig/KeyInfo_%1.config").arg(model), &text)) {
        DDataManager::instance()->writeLog(
            "------------------------ loadKeyboardInfo => fp == NULL -------------------------");
        return;
    }
    parseKeyboardInfo(text);
}

void DOnboardPage::removeKeys()
{
    // Dropped before the buttons are deleted, so no later click or clear works through a deleted
    // button.
    m_selectKeyButton = nullptr;
    m_captionGroup->clear();
    qDeleteAll(m_keyButtonList);
    m_keyButtonList.clear();
    m_keyButtonMap.clear();
    m_keyCharacterMap.clear();
    m_isSpecialEnterKey = false;
}

bool DOnboardPage::parseKeyboardInfo(const QByteArray &text)
{
    keyLayoutInfo layout;
    // Parsing happens before anything is removed, so text that is not a layout leaves the current
    // keys and selection untouched.
    if (!keylayout::parseKeyboardInfo(text, m_deviceModel, m_languageNum, &layout))
        return false;
    // A second layout replaces the keys rather than piling buttons up.
    removeKeys();
    m_isSpecialEnterKey = layout.header.specialEnterKey;
    m_specialEnterKeyShape = layout.header.specialEnterKeyShape;
    // One type-1 button per layout entry, placed at the entry's own position and size. Maps are
    // keyed by key code, so a repeated code keeps only the last button in the maps, while the list
    // keeps every button for deletion.
    for (const keyLayoutKey &entry : qAsConst(layout.keys)) {
        auto *key = new SoftKeyboardButCustom(1, this);
        // Code 40 gets the special Enter shape only when the layout header asks for it; otherwise
        // it is an ordinary rectangle.
        if (entry.dec == 40 && m_isSpecialEnterKey) {
            key->m_isSpecialEnterKey = 1;
            key->setSpecialEnterKeySize(9, 23);
        }
        key->setFont(m_keyFont);
        key->setCaptionGroup(m_captionGroup);
        key->setButtonSize(entry.width, entry.height);
        key->setGeometry(entry.posX, entry.posY, entry.width, entry.height);
        key->setKeyInfo(entry.dec, entry.caption);
        m_keyCharacterMap.insert(entry.dec, entry.caption);
        m_keyButtonMap.insert(entry.dec, key);
        m_keyButtonList.append(key);
        connect(key, &SoftKeyboardButCustom::clicked, this, &DOnboardPage::onKeyButtonClicked);
        connect(key, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked, this,
            &DOnboardPage::onButtonMouseRightKeyClicked);
        connect(key, &SoftKeyboardButCustom::sigCustomButMouseEnter, this, &DOnboardPage::onCustomButMouseEnter);
        connect(key, &SoftKeyboardButCustom::sigCustomButMouseLeave, this, &DOnboardPage::onCustomButMouseLeave);
        key->show();
    }
    // Colours are applied once all keys exist, and then the load signal tells listeners the layout
    // is ready.
    for (SoftKeyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setThemeColor(m_textColor, m_selectColor, m_buttonColor);
    emit sigOnboardLayoutUIAlreadyLoad();
    return true;
}

void DOnboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    // Fixed keys neither change the selection nor emit a click.
    if (!key || isFixedKey(m_deviceModel, key->m_keyDec))
        return;
    // The old key is reset before the new one is marked, so at most one key shows the selected
    // status.
    if (m_selectKeyButton)
        m_selectKeyButton->setKeyStatus(0);
    key->setKeyStatus(1);
    m_selectKeyButton = key;
    emit sigKeyboardClicked(key->m_keyDec, key->m_keyCharacter);
}

void DOnboardPage::clearSelectKey()
{
    if (!m_selectKeyButton)
        return;
    m_selectKeyButton->setKeyStatus(0);
    m_selectKeyButton = nullptr;
}

void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    if (keyDec != kFnKeyDec)
        emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

// Mode 1 writes -1 as operate type and mode with an empty text. Mode 0 reapplies each key's stored
// type, mode and character. Any other mode changes nothing.
void DOnboardPage::resetAllKeyText(int mode)
{
    for (SoftKeyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        if (mode == 1)
            key->setCustomKeyInfo(-1, -1, QString());
        else if (mode == 0)
            key->setCustomKeyInfo(key->m_operateType, key->m_mode, key->m_keyCharacter);
    }
}

// The notice covers the keys: a key edited there would be saved into a file
// that the store refuses to change.
void DOnboardPage::showUnreadableLayer(const QString &path)
{
    // An empty path only hides the label; it is kept and reused by the next notice.
    if (path.isEmpty()) {
        if (m_unreadableLabel)
            m_unreadableLabel->hide();
        return;
    }
    // Built lazily on the first notice. Its stylesheet takes the colours current at that moment,
    // and later theme changes do not restyle it.
    if (!m_unreadableLabel) {
        m_unreadableLabel = new QLabel(this);
        m_unreadableLabel->setObjectName(QStringLiteral("label_UnreadableLayer"));
        // Plain text, because the path comes from the file system and must not be read as markup.
        m_unreadableLabel->setTextFormat(Qt::PlainText);
        m_unreadableLabel->setWordWrap(true);
        m_unreadableLabel->setAlignment(Qt::AlignCenter);
        m_unreadableLabel->setMargin(16);
        m_unreadableLabel->setStyleSheet(
            QStringLiteral("QLabel#label_UnreadableLayer{border-radius: 8px; background-color: rgba(25, 25, 25, 230);"
                           " color: rgb(%1); font: 12pt \"%2\";}")
                .arg(m_selectColor, m_fontFamily));
    }
    m_unreadableLabel->setText(tr("This layer file cannot be read, so its keys are shown blank. The file is left as "
                                  "it is, and Download is refused until it can be read:")
        + QLatin1Char('\n') + QDir::toNativeSeparators(path));
    // Covers the whole page. Raising on every call keeps it above keys built after the label was
    // created.
    m_unreadableLabel->setGeometry(rect());
    m_unreadableLabel->raise();
    m_unreadableLabel->show();
}

QString DOnboardPage::unreadableLayerNotice() const
{
    // Uses isHidden rather than isVisible, so the notice is still reported while the page itself
    // is hidden.
    return m_unreadableLabel && !m_unreadableLabel->isHidden() ? m_unreadableLabel->text() : QString();
}

void DOnboardPage::onCustomButMouseEnter()
{
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!key)
        return;
    // Removes any pop-up still open, so at most one exists.
    onCustomButMouseLeave();
    auto *tool = new onboardKeyboardKeyTool;
    QString caption = key->m_customKeyText;
    // Double quotes are removed from the shown caption only; the key's stored text is not changed.
    caption.remove(QLatin1Char('"'));
    const QString plain = QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"%1\";").arg(m_fontFamily);
    const QString highlight = QStringLiteral("color: rgb(%1); font: 75 12pt \"%2\";").arg(m_selectColor, m_fontFamily);
    tool->m_labelKey->setStyleSheet(plain);
    tool->m_labelFunction->setStyleSheet(plain);
    const bool empty = caption.isEmpty();
    if (empty)
        caption = tr("Empty");
    // Empty and fixed keys draw their legend and function in the selection colour; the type label
    // stays plain.
    if (empty || isFixedKey(m_deviceModel, key->m_keyDec)) {
        tool->m_labelKey->setStyleSheet(highlight);
        tool->m_labelFunction->setStyleSheet(highlight);
    }
    tool->setKeyInfo(
        m_deviceModel, key->m_keyDec, caption, getOperateTypeText(key->m_operateType), key->m_keyCharacter);
    tool->setWindowOpacity(1.0);
    auto *popup = new ArrowWidget(1);
    popup->setSize(230, 120);
    popup->setStartPos(108);
    popup->setCenterWidget(tool);
    // The pop-up is 230x120, and shifting it by half its width and its full height puts its bottom
    // centre on the key's top centre. For a top centre at global (500, 300), the pop-up goes to
    // (385, 180).
    const QPoint top = key->mapToGlobal(QPoint(key->width() / 2, 0));
    popup->move(top.x() - 115, top.y() - 120);
    m_keyToolWidget = popup;
    popup->show();
}

void DOnboardPage::onCustomButMouseLeave()
{
    ArrowWidget *popup = m_keyToolWidget.data();
    // The pointer is cleared before the delete, so keyToolWidget never returns a widget that is
    // being destroyed.
    m_keyToolWidget = nullptr;
    if (!popup)
        return;
    popup->hide();
    delete popup;
}

// Codes 0 to 10 and 19 have their own names. 20 to 27 map to keyboard light and 30 to 34 to
// atmosphere light. Every other value, such as 11, 28 or the -1 written by resetAllKeyText, reads
// "Default".
QString DOnboardPage::getOperateTypeText(int operateType)
{
    switch (operateType) {
    case 0:
        return tr("Remap key");
    case 1:
        return tr("Macro");
    case 2:
        return tr("key combination");
    case 3:
        return tr("Multimedia");
    case 4:
        return tr("Mouse");
    case 5:
        return tr("Disable");
    case 6:
        return tr("Text");
    case 7:
        return tr("Switch profile");
    case 8:
        return tr("Launch application");
    case 9:
        return tr("Shortcuts");
    case 10:
        return tr("Unknow");
    case 19:
        return tr("Key config");
    default:
        break;
    }
    if (operateType >= 20 && operateType <= 27)
        return tr("KB light");
    if (operateType >= 30 && operateType <= 34)
        return tr("Atmosphere light");
    return tr("Default");
}

void DOnboardPage::changAppTheme()
{
    // The colours are kept in members because keys built later, the notice and the hover pop-up
    // all read them.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_selectColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceOnboardButDefaultTextColor;
    m_buttonColor = theme.DeviceOnboardButColor;
    m_fontFamily = theme.TextFont;
    m_frameBg->setStyleSheet(QStringLiteral("\t\tQFrame#frame_bg{\t\tborder-radius: 8px;\t\tborder:0px solid "
                                            "rgb(%1);\t\tbackground-color: rgb(%2);\t\t}\t\t")
                                 .arg(theme.DeviceBorderColor, theme.DeviceOnboardBgColor));
    // Recolours the keys that exist now; keys built later are coloured in parseKeyboardInfo.
    for (SoftKeyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setThemeColor(m_textColor, m_selectColor, m_buttonColor);
}

// Three fixed 200x34 labels stacked and centred: legend, then type, then function. The function
// label is 14 point and the others 12 point. The type starts as "Default" and the function as "-".
onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    auto makeLabel = [this, layout](const QString &text, int points) {
        auto *label = new QLabel(text, this);
        label->setFixedSize(200, 34);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText); // captions and assignments from files and the user
        label->setStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 %1pt \"微软雅黑\";").arg(points));
        layout->addWidget(label, 0, Qt::AlignCenter);
        return label;
    };
    m_labelKey = makeLabel(QString(), 12);
    m_labelType = makeLabel(DOnboardPage::tr("Default"), 12);
    m_labelFunction = makeLabel(QStringLiteral("-"), 14);
}

void onboardKeyboardKeyTool::setKeyInfo(
    const QString &model, int keyDec, const QString &caption, const QString &typeName, const QString &keyCharacter)
{
    m_labelKey->setText(keyCharacter);
    m_labelType->setText(typeName);
    // Fixed keys show a fixed notice in place of their caption, whatever function they hold.
    const QString shown = DOnboardPage::isFixedKey(model, keyDec) ? tr("Cannot be remapped") : caption;
    // Reset here because elideText only ever sets the flag; without the reset, one long caption
    // would mark every later key as elided.
    m_isElided = false;
    m_labelFunction->setText(elideText(m_labelFunction->font(), shown, 140));
}

QString onboardKeyboardKeyTool::elideText(const QFont &font, const QString &text, int width)
{
    // A text as wide as the room counts as too wide: it is cut too.
    const QString shown = ElidedText::shorten(QFontMetrics(font), text, width - 1);
    // Sticky across calls, so the flag tells whether any text shown since the last setKeyInfo was
    // cut.
    m_isElided = m_isElided || shown != text;
    return shown;
}
