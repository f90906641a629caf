// The keyboard picture of the device page.
#include "keyboardpage.h"

#include "app/ddatamanager.h"
#include "keys/dragshowarea.h"
#include "keys/keyboardkeytool.h"
#include "keys/keyslog.h"
#include "keys/sidelightbuttoncustom.h"
#include "widgets/arrowwidget.h"
#include "widgets/themecolorparse.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The notch of the two-level Enter key, by model.
QPoint enterNotch(const QString &model)
{
    // Models not named here fall through to the default notch (10, 30).
    static const QStringList small { "BX379", "BX303", "BX451", "BX375", "BX388", "BX397", "BX443", "BX401", "BX368" };
    if (small.contains(model))
        return { 9, 23 };
    if (model == "BX385" || model == "BX395")
        return { 10, 28 };
    if (model == "BX362" || model == "BX431")
        return { 8, 22 };
    if (model == "BX308")
        return { 8, 26 };
    return { 10, 30 };
}

} // namespace

keyboardPage::keyboardPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("keyboardPage");
    // 556×315 is only the starting size; key geometry comes from the layout file.
    resize(556, 315);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(tr("Form"));
    setStyleSheet("QWidget#keyboardPage{background-color: rgb(249, 249, 249); border: 0px;}"
                  "QFrame#frame{border: 0px;}");
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout");
    outer->setSpacing(0);
    // The same kMargin is added to each key's position in makeKey, so layout coordinates line up
    // inside these margins.
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_frame = new QFrame(this);
    m_frame->setObjectName("frame");
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setLineWidth(0);
    outer->addWidget(m_frame);
    auto *inner = new QHBoxLayout(m_frame);
    inner->setObjectName("horizontalLayout");
    inner->setContentsMargins(0, 0, 0, 0);

    // The drag area stays hidden until custom light mode shows it, so outside that mode clicks
    // reach the keys.
    m_dragArea = new dragShowArea(m_frame);
    connect(m_dragArea, &dragShowArea::sigDragArea, this, &keyboardPage::onDragArea);
    connect(m_dragArea, &dragShowArea::sigDragAreaMousePress, this, &keyboardPage::onDragAreaMousePress);
    inner->addWidget(m_dragArea);
    m_dragArea->hide();
    // No keys exist yet, so this sets only the text style and drag colour; applyKeyTheme runs
    // after parsing.
    changAppTheme();
}

template <typename Visit> void keyboardPage::forEachGridKey(Visit visit) const
{
    // m_keyButtons is indexed by row and then column, and the null check skips cells that hold no
    // key.
    for (auto &row : m_keyButtons)
        for (keyboardButCustom *key : row)
            if (key)
                visit(key);
}

void keyboardPage::setDeviceModel(QString model)
{
    m_model = model;
    loadKeyboardInfo(model);
}

void keyboardPage::setXmlPath(const char *profilePath, const char *macroPath, xmlInterface *store)
{
    m_profileXmlPath = profilePath;
    m_macroXmlPath = macroPath;
    m_xmlInterface = store;
}

void keyboardPage::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void keyboardPage::loadKeyboardInfo(const QString &model)
{
    // The keys of a first layout would stay under those of a second one.
    if (m_loaded) {
        qCDebug(lcKeys).noquote() << "------------------------ keyboard layout already loaded:" << m_model;
        return;
    }
    const DDataManager *data = DDataManager::instance();
    QByteArray text;
    // A failed load or parse leaves m_loaded false, so a later call can try again.
    if (keylayout::loadKeyboardInfo(model, data->m_userConfig, DDataManager::getResourcesPath(), &text))
        parseKeyboardInfo(text);
}

void keyboardPage::parseKeyboardInfo(const QByteArray &text)
{
    m_languageNum = DDataManager::instance()->getLanguageNum(m_model);
    keyLayoutInfo layout;
    // hidDeviceType is seeded from the page, so a value set before parsing reaches the parser.
    layout.header.hidDeviceType = m_hidDeviceType;
    if (!keylayout::parseKeyboardInfo(text, m_model, m_languageNum, &layout))
        return;
    m_loaded = true;
    m_sideLightHave = layout.header.sideLightHave;
    m_supportOnboard = layout.header.supportOnboard;
    m_specialEnterKey = layout.header.specialEnterKey;
    m_showOnboardSelect = layout.header.showOnboardSelect;
    m_specialEnterKeyShape = layout.header.specialEnterKeyShape;
    m_hidDeviceType = layout.header.hidDeviceType;
    // Side cells are created before keys, so keys, as later siblings, stack above them.
    for (const keyLayoutSideCell &cell : layout.sideCells)
        makeSideLightCell(cell);
    for (const keyLayoutKey &key : layout.keys)
        makeKey(key);
    // The special key comes last and so sits above both.
    if (layout.hasSpecialKey)
        makeSpecialKey(layout.specialKey);
    emit sigKeyboardAlreadyLoad();
    // Runs after the signal, so the new keys get the theme's selected and custom colours.
    applyKeyTheme();
}

void keyboardPage::makeKey(const keyLayoutKey &entry)
{
    auto *key = new keyboardButCustom(this);
    // The size is set before the Enter notch because the notch's mask uses the key's width and
    // height.
    key->setButtonSize(entry.width, entry.height);
    if (entry.dec == 40 && m_specialEnterKey) {
        const QPoint notch = enterNotch(m_model);
        key->setSpecialEnterKey(true);
        key->setSpecialEnterKeySize(notch.x(), notch.y());
    }
    key->setGeometry(entry.posX + kMargin, entry.posY + kMargin, entry.width, entry.height);
    key->setButtonPos(entry.posX + kMargin, entry.posY + kMargin);
    key->setSelectStatus(false, false);
    key->setKeyInfo(entry.dec, entry.caption);
    key->setKeyIndex(entry.row, entry.column);
    // Both maps are keyed by code, so a later entry with the same code replaces the earlier one
    // there, while the grid keeps both.
    m_keyCaptionMap[entry.dec] = entry.caption;
    m_keyButtonMap[entry.dec] = key;
    connect(key, &keyboardButCustom::clicked, this, &keyboardPage::onKeyButtonClicked);
    connect(key, &keyboardButCustom::sigCustomButMouseEnter, this, &keyboardPage::onCustomButMouseEnter);
    connect(key, &keyboardButCustom::sigCustomButMouseLeave, this, &keyboardPage::onCustomButMouseLeave);
    // operator[] creates the row and column entries as needed.
    m_keyButtons[entry.row][entry.column] = key;
    key->show();
}

void keyboardPage::makeSideLightCell(const keyLayoutSideCell &entry)
{
    auto *cell = new sideLightButtonCustom(this);
    cell->setButtonSize(entry.width, entry.height);
    cell->setGeometry(kMargin + entry.posX, kMargin + entry.posY, entry.width, entry.height);
    cell->setButtonPos(kMargin + entry.posX, kMargin + entry.posY);
    cell->m_index = entry.index;
    cell->m_validStatus = entry.validStatus;
    cell->m_isDrawRounded = entry.rounded;
    cell->hide();
    m_sideLightList.append(cell);
}

void keyboardPage::makeSpecialKey(const keyLayoutKey &entry)
{
    delete m_specialKey; // the last entry of row 07 wins
    m_specialKey = new keyboardButCustom(this);
    m_specialKey->setButtonSize(entry.width, entry.height);
    m_specialKey->setGeometry(entry.posX + kMargin, entry.posY + kMargin, entry.width, entry.height);
    m_specialKey->setButtonPos(entry.posX + kMargin, entry.posY + kMargin);
    m_specialKey->setSelectStatus(false, false);
    m_specialKey->setKeyInfo(entry.dec, entry.caption);
    // The special key is held apart from m_keyButtonMap and the grid, so theming, modes and drag
    // picking pass it by; its clicks go to their own slot.
    m_specialKey->setKeyIndex(6, entry.column);
    connect(m_specialKey, &keyboardButCustom::clicked, this, &keyboardPage::onKeyButtonClicked_Special);
    m_specialKey->show();
}

void keyboardPage::changAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_textFont = theme.TextFont;
    m_textCheckedColor = theme.TextCheckedColor;
    // Only the custom colour's RGB reaches the drag area.
    const QColor custom = themecolor::opaque(theme.DeviceKeyHaveCustomColor);
    m_dragArea->setColor(custom.red(), custom.green(), custom.blue());
    if (!m_keyButtonMap.isEmpty())
        applyKeyTheme();
}

void keyboardPage::applyKeyTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QColor selected = themecolor::opaque(theme.DeviceKeyClickedColor);
    const QColor custom = themecolor::opaque(theme.DeviceKeyHaveCustomColor);
    forEachGridKey([&](keyboardButCustom *key) { key->setThemeColor(selected, custom); });
}

void keyboardPage::setKeyMode(int selected, int keyMode)
{
    // Only BX432 passes the key mode to the special key.
    if (m_model == QLatin1String("BX432") && m_specialKey)
        m_specialKey->setKeyMode(keyMode);
    // keyMode and selected are ints passed to bool setters, so any nonzero value turns them on.
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setKeyMode(keyMode);
    if (m_currentKey)
        m_currentKey->setSelectStatus(selected, true);
}

void keyboardPage::setLightMode(bool on)
{
    m_lightMode = on;
}

void keyboardPage::setCustomLightMode(bool on)
{
    m_customLightMode = on;
    if (on) {
        m_dragArea->show();
    } else {
        m_dragArea->hide();
        // Leaving custom light mode drops both the picked list and every mark on the keys.
        clearSelectKeyList();
    }
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap))
        key->setCustomLightStatus(on);
}

void keyboardPage::unmarkPicks()
{
    for (keyboardButCustom *key : qAsConst(m_markedKeyList)) {
        key->setSelectStatus(false, true);
        key->setDragSelectStatus(false);
    }
}

void keyboardPage::clearSelectKeyList()
{
    m_selectKeyList.clear();
    unmarkPicks();
    m_markedKeyList.clear();
}

void keyboardPage::clearSelectKey()
{
    if (m_currentKey)
        m_currentKey->setSelectStatus(false, true);
    m_currentKey = nullptr;
}

void keyboardPage::setSideLightVisible(bool show)
{
    if (!m_sideLightHave)
        return;
    for (sideLightButtonCustom *cell : qAsConst(m_sideLightList))
        cell->setVisible(show && cell->m_validStatus == 1);
}

void keyboardPage::setSelectKeyColor(int r, int g, int b)
{
    if (m_selectKeyList.isEmpty())
        return;
    for (keyboardButCustom *key : qAsConst(m_selectKeyList))
        key->setKeyColor(QColor(r, g, b, 180));
    emit sigUpdateCustomLight();
}

void keyboardPage::setColorBuildUp(QList<double> stops, QList<QColor> colours)
{
    m_colorStops = stops;
    m_colorStopColors = colours;
}

keyboardPage::~keyboardPage()
{
    // Each pop-up is created with no parent, so the page has to delete the ones still open.
    hideKeyTool();
}

void keyboardPage::hideKeyTool()
{
    // QPointer turns null once a pop-up is gone, and delete on null does nothing.
    for (const QPointer<ArrowWidget> &tool : qAsConst(m_keyToolList))
        delete tool.data();
    m_keyToolList.clear();
}

void keyboardPage::closeKeyTool()
{
    if (!m_currentKeyTool)
        return;
    m_keyToolList.removeAll(m_currentKeyTool);
    // The QPointer clears itself when the widget is deleted, so a second call returns at the
    // guard.
    delete m_currentKeyTool.data();
}

// The pop-up stands on the key's top edge, centred on it, its arrow pointing at the key.
void keyboardPage::onCustomButMouseEnter()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    // No pop-up opens in light mode; onCustomButMouseLeave also does nothing there.
    if (m_lightMode || !key)
        return;
    // An enter without a leave (the mouse left over another window) must not leave the old one standing.
    closeKeyTool();
    auto *content = new keyboardKeyTool;
    content->setXmlPath(m_profileXmlPath, m_macroXmlPath, m_xmlInterface, m_profileIndex, m_keyCaptionMap);
    const int code = key->keyDec();
    // Same test keyboardKeyTool uses for "Cannot be remapped"; such keys take the checked text
    // colour.
    const bool fixedKey = code == -10 || (m_model == QLatin1String("BX352") && code == 41);
    content->setTextStyle(m_textFont, fixedKey ? m_textCheckedColor : QStringLiteral("245, 245, 245"));
    // The layout's captions already carry the model's overrides.
    content->setKeyInfo(m_model, code, key->keyCharacter().remove('"'));
    content->setWindowOpacity(1.0);

    // Above the key when the screen has room there, else below it: never on it.
    const QPoint p = key->mapToGlobal(QPoint(key->width() / 2, key->height()));
    const QScreen *screen = key->screen();
    // Example: a 38 px key whose bottom centre is at global y 500 gives aboveTop 342, so the 120
    // px pop-up spans 342 to 462 and ends at the key's top edge.
    const int aboveTop = p.y() - key->height() - 120;
    const bool above = !screen || aboveTop >= screen->availableGeometry().top();
    auto *tool = new ArrowWidget(above ? 1 : 0, nullptr);
    tool->setSize(230, 120);
    tool->setStartPos(108);
    tool->setCenterWidget(content);
    // Moving left by half of the 230 px width centres the pop-up on the key.
    tool->move(p.x() - 115, above ? aboveTop : p.y());
    tool->show();
    m_currentKeyTool = tool;
    m_keyToolList.append(tool);
}

void keyboardPage::onCustomButMouseLeave()
{
    if (!m_lightMode)
        closeKeyTool();
}

QMap<int, keyButtonCell> keyboardPage::keyCells() const
{
    QMap<int, keyButtonCell> cells;
    // The row and column of every mapped key, keyed by code.
    for (auto it = m_keyButtonMap.cbegin(); it != m_keyButtonMap.cend(); ++it)
        cells.insert(it.key(), keyButtonCell { it.value()->row(), it.value()->column() });
    return cells;
}

void keyboardPage::onKeyButtonClicked()
{
    auto *key = qobject_cast<keyboardButCustom *>(sender());
    // A gap has no size: a click can only come from a test or a script.
    if (!key || key->width() <= 0 || key->height() <= 0)
        return;
    if (!m_lightMode) {
        // Outside light mode a click picks one key: clicking the current key, an Fn key, or the
        // BX352 keys 38, 39 and 41 changes nothing and emits nothing.
        if (key == m_currentKey || QString(key->keyCharacter()).remove('"') == QLatin1String("Fn"))
            return;
        const int code = key->keyDec();
        if (m_model == QLatin1String("BX352") && (code == 38 || code == 39 || code == 41))
            return;
        // Unmarking the old key before marking the new one keeps at most one key selected.
        if (m_currentKey)
            m_currentKey->setSelectStatus(false, true);
        key->setSelectStatus(true, true);
        m_currentKey = key;
        emit sigKeyboardClicked(code, key->keyCharacter());
        return;
    }
    if (!m_customLightMode)
        return;
    // In custom light mode a click toggles the key in the picked list; an unpicked key stays in
    // m_markedKeyList until the lists are cleared.
    if (key->isSelected()) {
        m_selectKeyList.removeOne(key);
        key->setSelectStatus(false, true);
        return;
    }
    key->setSelectStatus(true, true);
    m_selectKeyList.append(key);
    // m_markedKeyList remembers every key marked since the last clear, so unmarkPicks can reset
    // them all.
    if (!m_markedKeyList.contains(key))
        m_markedKeyList.append(key);
}

void keyboardPage::onKeyButtonClicked_Special()
{
    if (m_specialKey)
        emit sigKeyboardClicked_Special(m_specialKey->keyDec(), m_specialKey->keyCharacter());
}

void keyboardPage::onDragArea(int startX, int startY, int endX, int endY)
{
    // Earlier marks are cleared first, so each drag replaces the previous pick rather than adding
    // to it.
    unmarkPicks();
    qCDebug(lcKeys).noquote() << "-------------------------------- startX:" << startX << " startY:" << startY
                              << " endX:" << endX << " endY:" << endY;
    m_selectKeyList.clear();
    // The corners are sorted, so a drag in any direction works: start (100,50) and end (20,10)
    // give left 20, right 100, top 10, bottom 50.
    const int left = qMin(startX, endX), right = qMax(startX, endX);
    const int top = qMin(startY, endY), bottom = qMax(startY, endY);
    for (keyboardButCustom *key : qAsConst(m_keyButtonMap)) {
        // Gaps carry no visible key and are never picked.
        if (key->width() <= 0 || key->height() <= 0)
            continue;
        // The key counts when this point, posX or posY plus kMargin, lies inside the rectangle;
        // the bounds are inclusive.
        const int x = kMargin + key->posX(), y = kMargin + key->posY();
        if (x < left || x > right || y < top || y > bottom)
            continue;
        key->setSelectStatus(true, true);
        key->setDragSelectStatus(true);
        m_selectKeyList.append(key);
        if (!m_markedKeyList.contains(key))
            m_markedKeyList.append(key);
    }
}
