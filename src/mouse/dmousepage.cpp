// The mouse picture of the key tab with its button labels and leader lines.
#include "dmousepage.h"

#include "ui_dmousepage.h"

#include "app/ddatamanager.h"
#include "keys/keyassignment.h"
#include "keys/keyassignmenttexts.h"
#include "keys/keylayout.h"
#include "store/macrorecords.h"
#include "store/xmlinterface.h"
#include "widgets/elidedtext.h"
#include "widgets/plaintooltip.h"
#include "widgets/themecolorparse.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <cstdlib>
#include <iterator>

namespace {
// Source texts of the captions, one per label slot in slot order. QT_TRANSLATE_NOOP only marks
// them for extraction, so the table holds untranslated text that retranslateDefaults and
// resetButtonText pass through tr() when they use it.
const char *const kDefaultCaptions[DMousePage::kLabels] = { QT_TRANSLATE_NOOP("DMousePage", "Left Click"),
    QT_TRANSLATE_NOOP("DMousePage", "Dpi Loop"), QT_TRANSLATE_NOOP("DMousePage", "Forward_L"),
    QT_TRANSLATE_NOOP("DMousePage", "Backward_L"), QT_TRANSLATE_NOOP("DMousePage", "Right Click"),
    QT_TRANSLATE_NOOP("DMousePage", "Center Click"), QT_TRANSLATE_NOOP("DMousePage", "Forward_R"),
    QT_TRANSLATE_NOOP("DMousePage", "Backward_R") };
// Key codes of the label slots. Forward_R and Backward_R carry 6 and 7 of
// their own: the mouse stores its right-hand side buttons under 16 and 8,
// which the left-hand labels already show.
const int kKeyCodes[DMousePage::kLabels] = { 1, 32, 16, 8, 2, 4, 6, 7 };

// Indexed by a macro's play mode. keyInfoText reads only indices 1 to 4, so the null entry at 0 is
// never looked up.
const char *const kPlayModes[] = { nullptr, QT_TRANSLATE_NOOP("DMousePage", "Play once"),
    QT_TRANSLATE_NOOP("DMousePage", "Play multiple times"), QT_TRANSLATE_NOOP("DMousePage", "Continous playback on/off"),
    QT_TRANSLATE_NOOP("DMousePage", "Play while assigned key is pressed") };
// Value 7 is a consumer bit no page writes: it has no text.
const char *const kMultimedia[] = { QT_TRANSLATE_NOOP("DMousePage", "Volume Up"),
    QT_TRANSLATE_NOOP("DMousePage", "Volume Down"), QT_TRANSLATE_NOOP("DMousePage", "Mute"),
    QT_TRANSLATE_NOOP("DMousePage", "Play/Pause"), QT_TRANSLATE_NOOP("DMousePage", "Next track"),
    QT_TRANSLATE_NOOP("DMousePage", "Prev track"), QT_TRANSLATE_NOOP("DMousePage", "Stop"), nullptr,
    QT_TRANSLATE_NOOP("DMousePage", "Player"), QT_TRANSLATE_NOOP("DMousePage", "Calculator"),
    QT_TRANSLATE_NOOP("DMousePage", "Computer"), QT_TRANSLATE_NOOP("DMousePage", "Browser"),
    QT_TRANSLATE_NOOP("DMousePage", "Email") };
// Indexed by the value of a mouse-function assignment through tableText, so any value outside 0 to
// 7 shows the fallback text.
const char *const kMouseFunctions[] = { QT_TRANSLATE_NOOP("DMousePage", "Mouse Left"),
    QT_TRANSLATE_NOOP("DMousePage", "Mouse Center"), QT_TRANSLATE_NOOP("DMousePage", "Mouse Right"),
    QT_TRANSLATE_NOOP("DMousePage", "Scroll Up"), QT_TRANSLATE_NOOP("DMousePage", "Scroll Down"),
    QT_TRANSLATE_NOOP("DMousePage", "Forward"), QT_TRANSLATE_NOOP("DMousePage", "Backward"),
    QT_TRANSLATE_NOOP("DMousePage", "Sniper Key") };
// Value 1 (switch window) has no page option and shows an empty text.
const char *const kShortcuts[] = { QT_TRANSLATE_NOOP("DMousePage", "Close window"), "",
    QT_TRANSLATE_NOOP("DMousePage", "Show desktop"), QT_TRANSLATE_NOOP("DMousePage", "Open my computer"),
    QT_TRANSLATE_NOOP("DMousePage", "Lock computer"), QT_TRANSLATE_NOOP("DMousePage", "Copy"),
    QT_TRANSLATE_NOOP("DMousePage", "Cut"), QT_TRANSLATE_NOOP("DMousePage", "Stick"),
    QT_TRANSLATE_NOOP("DMousePage", "Find"), QT_TRANSLATE_NOOP("DMousePage", "New"),
    QT_TRANSLATE_NOOP("DMousePage", "Print"), QT_TRANSLATE_NOOP("DMousePage", "Save") };
// The fallback text for out-of-range values, null table entries and unknown operation types.
const char kUnknown[] = QT_TRANSLATE_NOOP("DMousePage", "Unknow");

// Looks up value in a fixed table; N is the table's length, taken from its type. An index outside
// 0..N-1 or a null entry falls back to kUnknown. For example, kMultimedia with value 7 hits the
// null entry and value 13 is past the end, so both give the translated kUnknown.
template <std::size_t N>
QString tableText(const char *const (&table)[N], int value)
{
    const char *text = value >= 0 && value < int(N) ? table[value] : nullptr;
    return QCoreApplication::translate("DMousePage", text ? text : kUnknown);
}

} // namespace

// The captions are translated before any label is built from them. Slot 0, the left button, is
// plain, disabled and never hidden. The other slots are checkable and stay hidden until
// loadMouseInfo finds them in the layout. m_keyDecList is filled in slot order, so a key code's
// list position is its slot.
DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePage)
    , m_model(model)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 210);
    // The model comes from the device: only a safe name becomes a file name.
    if (keylayout::isSafeModelName(model))
        m_picture.load(DDataManager::getResourcesPath() + "/images/hidImages/Keyboard_" + model + ".png");
    retranslateDefaults();
    m_labelFont.setPointSize(10);
    m_labels[0] = new QPushButton(m_defaultCaptions[0], this);
    m_labels[0]->setObjectName("Pushbutton_leftMouse");
    m_labels[0]->setEnabled(false);
    m_labels[0]->setStyleSheet("color:rgb(105, 105, 105); font-weight:75; font-size:10pt; font-family:'Microsoft "
                               "YaHei'; background:transparent;");
    // Runs once m_labels[0] exists, because it styles that label. The page-wide style sheet it
    // sets also reaches the labels created below.
    changAppTheme();
    // Each button's group id is its slot, so idClicked hands onCurMouseIndexChanged a slot number.
    // In exclusive mode only one checkable label stays checked.
    m_labelGroup = new QButtonGroup(this);
    for (int slot = 0; slot < kLabels; ++slot) {
        if (slot > 0) {
            m_labels[slot] = new QPushButton(m_defaultCaptions[slot], this);
            m_labels[slot]->setCheckable(true);
            m_labels[slot]->hide();
            // Slots 6 and 7, Forward_R and Backward_R, are shown but cannot be clicked.
            m_labels[slot]->setEnabled(slot < 6);
            m_labels[slot]->setToolTip(m_defaultCaptions[slot]);
        }
        m_labels[slot]->setFont(m_labelFont);
        m_labelGroup->addButton(m_labels[slot], slot);
        m_keyDecList << kKeyCodes[slot];
    }
    m_labelGroup->setExclusive(true);
    connect(m_labelGroup, &QButtonGroup::idClicked, this, &DMousePage::onCurMouseIndexChanged);
}

DMousePage::~DMousePage()
{
    delete ui;
}

void DMousePage::retranslateDefaults()
{
    for (int slot = 0; slot < kLabels; ++slot)
        m_defaultCaptions[slot] = tr(kDefaultCaptions[slot]);
}

// The lists are cleared and m_loaded is set false first. A layout that cannot be read or parsed
// therefore leaves placeLabels doing nothing and paintEvent drawing nothing. On success the labels
// are shown and placed before listeners hear the signal.
void DMousePage::loadMouseInfo(QString model)
{
    m_mouseButtonInfoList.clear();
    m_mouseButtonInfoMap.clear();
    m_loaded = false;
    QByteArray text;
    mouseLayoutInfo layout;
    if (!mouselayout::loadMouseInfo(model, &text) || !mouselayout::parseMouseInfo(text, &layout))
        return;
    m_labelWidth = layout.showInfoTextWidth;
    m_labelHeight = layout.showInfoTextHeight;
    m_xyFlag = layout.supportEnableXY;
    m_mouseButtonInfoList = layout.buttons;
    m_mouseButtonInfoMap = layout.buttonsByIndex;
    for (const mouseButtonInfo &entry : qAsConst(m_mouseButtonInfoList))
        if (QPushButton *button = label(entry.Index))
            button->show();
    m_loaded = true;
    placeLabels();
    emit sigMouseInfoAlreadyLoad();
    update();
}

// Returns -1 for a key code that has no label. For example, 16 gives slot 2 (Forward_L) and 6
// gives slot 6.
int DMousePage::slotOf(int keyCode) const
{
    return m_keyDecList.indexOf(keyCode);
}

// Builds a label text from the assignment's operation type. Macros are looked up by info.Value in
// the user's macro file and shown as name, a colon and the play mode. Profiles are looked up in
// the current profile file, and programs show only the file name. Without a store, macros and
// profiles show an empty name.
QString DMousePage::keyInfoText(const customKeyInfo &info) const
{
    using namespace keyAssignment;
    const int value = valueNumber(info);
    switch (static_cast<int>(operateType(info))) {
    case 0: {
        const QString name = m_keyNameMap.value(value);
        return name.isEmpty() ? tr(kUnknown) : name;
    }
    case 1: {
        macroInfo macro;
        if (m_xmlInterface) {
            const QByteArray macroFile = QFile::encodeName(DDataManager::instance()->m_userConfigDir + "/zevrinMacro.xml");
            m_xmlInterface->getMacroInfo(macroFile.constData(), info.Value, macro);
        }
        const int mode = modeNumber(info);
        // A mode outside 1 to 4 leaves the text after the colon empty.
        const QString play = mode >= 1 && mode <= 4 ? tr(kPlayModes[mode]) : QString();
        return QString::fromUtf8(macro.name) + ":" + play;
    }
    case 2:
        return combinationText(info, m_keyNameMap).translated("DMousePage");
    case 3:
        return tableText(kMultimedia, value);
    case 4:
        return tableText(kMouseFunctions, value);
    case 5:
        return tr("Disable");
    case 6:
        return QString::fromUtf8(info.Value);
    case 7: {
        proFileInfo profile;
        if (m_xmlInterface && !m_profileXmlPath.isEmpty())
            m_xmlInterface->getProfileInfo(m_profileXmlPath.constData(), info.Value, profile);
        return QString::fromUtf8(profile.name);
    }
    case 8: {
        const QString path = QString::fromUtf8(info.Value);
        // lastIndexOf gives -1 when there is no '/', so mid(0) returns the whole text.
        // "/opt/tool/run" gives "run".
        return path.mid(path.lastIndexOf('/') + 1);
    }
    case 9:
        return tableText(kShortcuts, value);
    default:
        return tr(kUnknown);
    }
}

// m_currentKeyInfo is updated even when the key code has no label. The label shows the elided text
// and its tooltip keeps the full one. Slot 0 never gets a tooltip.
void DMousePage::setKeyInfo(int keyCode, customKeyInfo info)
{
    m_currentKeyInfo = info;
    const QString text = keyInfoText(info);
    // Always 110 pixels, whatever width the layout file gives the labels; a
    // text as wide as that counts as too wide.
    const QString elided = ElidedText::shorten(QFontMetrics(m_labelFont), text, 109);
    const int slot = slotOf(keyCode);
    if (slot < 0)
        return;
    if (slot > 0)
        m_labels[slot]->setToolTip(plainToolTip(text));
    m_labels[slot]->setText(elided);
}

void DMousePage::setButtonText(int keyCode, const QString &text)
{
    if (QPushButton *button = label(slotOf(keyCode)))
        button->setText(text);
}

void DMousePage::resetButtonText(int keyCode)
{
    const int slot = slotOf(keyCode);
    if (QPushButton *button = label(slot))
        button->setText(tr(kDefaultCaptions[slot]));
}

// Translates the captions again first, so after a language change every label returns to its
// default in the current language. Slot 0 still gets no tooltip.
void DMousePage::resetAllButtonText()
{
    retranslateDefaults();
    for (int slot = 0; slot < kLabels; ++slot) {
        m_labels[slot]->setText(m_defaultCaptions[slot]);
        if (slot > 0)
            m_labels[slot]->setToolTip(m_defaultCaptions[slot]);
    }
}

// The click is announced for any slot, even one the layout does not list. A selection, and with it
// a highlighted leader line, is recorded only for listed slots.
void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    if (selIndex >= 1 && selIndex < kLabels)
        m_labels[selIndex]->setChecked(true);
    emit sigMouseButtonClicked(selIndex);
    if (!m_mouseButtonInfoMap.contains(selIndex))
        return;
    m_selectedIndex = m_mouseButtonInfoMap.value(selIndex).Index;
    m_hasSelection = true;
    update();
}

void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

// Left-hand labels end 5 pixels before their line's end, right-hand ones
// start 6 pixels after it; both are centred on it.
void DMousePage::placeLabels()
{
    // Runs before loading, and on every resize. Worked example: with m_labelWidth 100,
    // m_labelHeight 20 and a line ending at (200, 120), a left-hand slot (index 3 or less) gets x
    // = 200 - 100 - 4 = 96, and a right-hand one gets x = 206. Both get y = 120 - 10 = 110.
    if (!m_loaded)
        return;
    for (const mouseButtonInfo &entry : qAsConst(m_mouseButtonInfoList)) {
        QPushButton *button = label(entry.Index);
        if (!button)
            continue;
        const int left = entry.Index <= 3 ? entry.PosX03 - m_labelWidth - 4 : entry.PosX03 + 6;
        button->setGeometry(left, entry.PosY03 - m_labelHeight / 2, m_labelWidth, m_labelHeight);
    }
}

// The mouse picture is drawn at 100 by 180, centred in the contents. Leader lines are drawn in
// layout-list order, each entry taken again from the map by its index.
void DMousePage::paintEvent(QPaintEvent *)
{
    if (!m_loaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline of the fill lies outside the page.
    painter.setBrush(m_backgroundColor);
    painter.drawRect(QRect(QPoint(-3, -3), QPoint(702, 212)));
    const QRect contents = contentsRect();
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(contents.width() / 2 - 50, contents.height() / 2 - 90, 100, 180), m_picture);
    for (const mouseButtonInfo &listed : qAsConst(m_mouseButtonInfoList))
        paintLeader(painter, m_mouseButtonInfoMap.value(listed.Index));
}

// Each leader runs from p1 through p2 to p3. Slot 0 always uses the left-key colours and is never
// highlighted. Lines are drawn for any index, but the dots and glow only for indices 0 to 7, which
// have offsets in kFirst.
void DMousePage::paintLeader(QPainter &painter, const mouseButtonInfo &entry)
{
    const QPoint p1(entry.PosX01, entry.PosY01), p2(entry.PosX02, entry.PosY02), p3(entry.PosX03, entry.PosY03);
    const bool left = entry.Index == 0;
    const bool selected = !left && m_hasSelection && entry.Index == m_selectedIndex;
    const QColor line = left ? m_leftLineColor : selected ? m_selectedColor : m_lineColor;
    const QColor dot = left ? m_leftDotColor : selected ? m_selectedColor : m_dotColor;
    painter.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(p1, p2);
    painter.drawLine(p2, p3);
    painter.setBrush(dot);
    // Corners of the two dots by label slot: each sits where its line meets
    // the mouse's outline and the label.
    static const int kFirst[kLabels][2] = { { 0, -1 }, { -1, -1 }, { 0, -3 }, { 0, -4 }, { -5, -1 }, { -1, -2 },
        { 0, 0 }, { 0, 0 } };
    if (entry.Index < 0 || entry.Index >= kLabels)
        return;
    const QPoint first(p1.x() + kFirst[entry.Index][0], p1.y() + kFirst[entry.Index][1]);
    // The label-end dot sits 3 pixels left of p3 for left-hand labels and 1 pixel right of it for
    // right-hand ones, 2 pixels above the line.
    const QPoint second(entry.Index <= 3 ? p3.x() - 3 : p3.x() + 1, p3.y() - 2);
    painter.drawEllipse(QRect(first, QSize(m_dotSize, m_dotSize)));
    painter.drawEllipse(QRect(second, QSize(m_dotSize, m_dotSize)));
    if (!selected)
        return;
    // The glow is centred 2 pixels inside the first dot's corner. Its 12-by-12 ellipse fades from
    // the dot colour to transparent at radius 6.
    const QPoint centre = first + QPoint(2, 2);
    QRadialGradient glow(centre, 6, centre);
    glow.setColorAt(0, dot);
    glow.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QRect(centre - QPoint(6, 6), centre + QPoint(5, 5)));
}

// Builds one style sheet for all labels and a separate sheet, matched by object name, for the
// left-button label. It then caches the colours that paintEvent and paintLeader use.
void DMousePage::changAppTheme()
{
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    setStyleSheet(QString("QPushButton{color:rgb(%1); font-weight:75; font-size:10pt; font-family:'%2'; "
                          "background:transparent; border:none;}"
                          "QPushButton:hover{border-radius:4px; border:1px solid rgb(%3); background-color:rgb(%4);}"
                          "QPushButton:pressed{color:rgb(%3);} QPushButton:checked{color:rgb(%3);}"
                          "QPushButton::unchecked{color:rgb(%1);}")
                      .arg(theme.TextDefaultColor, theme.TextFont, theme.TextCheckedColor, theme.DeviceControlHoverColor));
    if (m_labels[0])
        m_labels[0]->setStyleSheet(QString("QPushButton#Pushbutton_leftMouse{color:rgb(%1); font-weight:75; "
                                           "font-size:10pt; font-family:'%2'; background:transparent; border:none;}")
                                       .arg(theme.DeviceMouseLeftKeyTextColor, theme.TextFont));
    ui->frame_MouseBg->setStyleSheet(QString("border:0px solid rgb(%1);").arg(theme.DeviceMouseBgColor));
    // Without a fourth number the background is left transparent.
    const QString &background = theme.DeviceMouseBgColor;
    // The fourth comma-separated field is the alpha. For example, "30,30,30,128" gives alpha 128,
    // while "30,30,30" has only two commas and gives 0.
    m_backgroundColor = themecolor::withAlpha(
        background, background.count(',') >= 3 ? background.section(',', 3, 3).trimmed().toInt() : 0);
    // Every line, dot and highlight colour is drawn fully opaque, whatever the theme string holds
    // beyond its colour.
    m_lineColor = themecolor::opaque(theme.DeviceMouseDrawLineColor);
    m_dotColor = themecolor::opaque(theme.DeviceMouseDrawEllipseColor);
    m_leftLineColor = themecolor::opaque(theme.DeviceMouseDrawLineLeftKeyColor);
    m_leftDotColor = themecolor::opaque(theme.DeviceMouseDrawEllipseLeftKeyColor);
    m_selectedColor = themecolor::opaque(theme.TextCheckedColor);
}
