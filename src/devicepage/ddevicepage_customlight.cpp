// The device page's custom per-key light lists: the rows of the current
// profile's lists, their key colours on the keyboard picture, and the
// keyboard's two custom-light slots.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include <QBoxLayout>
#include <QDebug>
#include <QThread>

#include "app/logcategories.h"
#include "hid/lightreports.h"
#include "keys/keyboardpage.h"
#include "lighting/colorwheeltool.h"
#include "lighting/dcustomlightlistitem.h"
#include "lighting/lightdealmain.h"
#include "store/filetransaction.h"
#include "store/recordtext.h"
#include "store/xmlinterface.h"

namespace {
constexpr int kRows = keyboardPage::kRows;
constexpr int kColumns = keyboardPage::kColumns;
constexpr int kKeysPerPacket = 18;
// An edited list that is not in use goes to the keyboard's third slot.
constexpr int kEditSlot = 2;
constexpr int kShownAlpha = 180;
constexpr int kUsingAlpha = 128;
constexpr int kFnKeyCode = -10;
constexpr int kQuoteKeyCode = 52;
const QColor kBlankKey(0, 0, 0, 128);
constexpr int kCustomLightStripMinimum = 50;

bool isUsing(const DCustomLightListItem *row)
{
    return row->m_isUsing == QLatin1String("Using");
}

bool isBlack(const QColor &color)
{
    return color.red() == 0 && color.green() == 0 && color.blue() == 0;
}

// The name a key is stored under: its caption without double quotes; the
// quote key keeps both of its quotes apart.
QString storedKeyName(int keyCode, const QString &caption)
{
    if (keyCode == kQuoteKeyCode)
        return QStringLiteral("' \"");
    return QString(caption).remove(QLatin1Char('"'));
}
} // namespace

// ---- the picture ----

keyboardButCustom *DDevicePage::customLightKey(int row, int column) const
{
    if (!m_keyboardPage || row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return nullptr;
    return m_keyboardPage->m_keyButtons[row][column];
}

void DDevicePage::blankCustomLightKeys()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (keyboardButCustom *key = customLightKey(r, c))
                key->setKeyColor(kBlankKey);
}

void DDevicePage::paintCustomLightKeys(const QList<customLightKeyInfo> &keys, int alpha)
{
    for (const customLightKeyInfo &info : keys) {
        // A position or colour out of range (a hand-edited file) is skipped or held in range.
        if (keyboardButCustom *key = customLightKey(info.indexX, info.indexY))
            key->setKeyColor(
                QColor(qBound(0, info.colorR, 255), qBound(0, info.colorG, 255), qBound(0, info.colorB, 255), alpha));
    }
}

// The engine takes the picture's colours: from now on its custom cells are
// the working copy of the list shown (the picture only shows them, dimmed
// to the brightness).
void DDevicePage::loadCustomLightKeysIntoEngine()
{
    m_keyboardLightView.setKeyboardPage(m_keyboardPage);
    m_lightDealMain->setLightView(&m_keyboardLightView);
    m_lightDealMain->loadCustomKeyColors();
}

// Shows a list's stored keys on a blank picture and in the engine.
void DDevicePage::showCustomLightKeys(const QList<customLightKeyInfo> &keys)
{
    blankCustomLightKeys();
    paintCustomLightKeys(keys, kShownAlpha);
    loadCustomLightKeysIntoEngine();
}

QList<customLightKeyInfo> DDevicePage::customLightKeysOf(const QString &listIndex) const
{
    QList<customLightKeyInfo> keys;
    if (hasLoadedProfile())
        m_xmlInterface->getCustomLightKeys(
            m_profileXmlPath.constData(), profileIndexText().constData(), listIndex.toLatin1().constData(), keys);
    return keys;
}

QColor DDevicePage::customLightColor(int row, int column) const
{
    const lightCellInfo cell = m_lightDealMain->keyCell(row, column);
    return QColor(qBound(0, cell.red, 255), qBound(0, cell.green, 255), qBound(0, cell.blue, 255));
}

// ---- the rows ----

void DDevicePage::loadCustomLightList()
{
    if (!m_keyboardPage)
        return;
    blankCustomLightKeys();
    const QByteArray profile = profileIndexText();
    int usingIndex = -1;
    QList<customLightInfo> lists;
    if (hasLoadedProfile()) {
        usingIndex = m_xmlInterface->getUsingCustomLightIndex(m_profileXmlPath.constData(), profile.constData());
        m_xmlInterface->getCustomLightList(m_profileXmlPath.constData(), profile.constData(), lists);
    }
    if (usingIndex < 0)
        usingIndex = 0;

    clearCustomLightRows();
    auto *layout = qobject_cast<QBoxLayout *>(m_customLightListLayout);
    for (const customLightInfo &info : qAsConst(lists)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
            &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DDevicePage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
            &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
            &DDevicePage::onModifyCustomLightItemNameSuccess);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
            &DDevicePage::onModifyCustomLightItemNameFailed);
        row->setXmlPath(m_profileXmlPath, m_xmlInterface);
        row->setCustomLightInfo(QString::fromLatin1(profile), recordText(info.index), recordText(info.name),
            recordText(info.isUsing), info.usingFlagIndex);
        if (layout)
            layout->insertWidget(layout->count() - 1, row);
        if (!m_currentCustomLightItem && recordText(info.index).toInt() == usingIndex) {
            m_currentCustomLightItem = row;
            row->setSelectStatus(1);
        }
        m_customLightItemList.append(row);
    }
    if (!m_currentCustomLightItem && !m_customLightItemList.isEmpty()) {
        m_currentCustomLightItem = m_customLightItemList.first();
        m_currentCustomLightItem->setSelectStatus(1);
    }
    // Every list in sight at once: the strip is as tall as its rows, so
    // none is reached only by scrolling inside it.
    int rowsHeight = 0;
    for (const DCustomLightListItem *row : qAsConst(m_customLightItemList))
        rowsHeight += qMax(row->minimumHeight(), row->sizeHint().height());
    ui->frame_CustomLight->setMinimumHeight(qMax(kCustomLightStripMinimum, rowsHeight));
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    // The picture is the working copy of the selected list, so it shows
    // that list's keys (which are the in-use list's whenever one is in use).
    if (m_currentCustomLightItem)
        showCustomLightKeys(customLightKeysOf(m_currentCustomLightItem->m_customLightIndex));
    else
        loadCustomLightKeysIntoEngine();
}

// Rows go after the current event: a row's own signal may have led here.
void DDevicePage::clearCustomLightRows()
{
    while (m_customLightListLayout && m_customLightListLayout->count() > 1) {
        QLayoutItem *item = m_customLightListLayout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    m_customLightItemList.clear();
    m_currentCustomLightItem = nullptr;
}

void DDevicePage::selectCustomLightRow(DCustomLightListItem *selected)
{
    for (DCustomLightListItem *row : qAsConst(m_customLightItemList))
        row->setSelectStatus(row == selected ? 1 : 0);
    m_currentCustomLightItem = selected;
}

void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    Q_UNUSED(strCustomLightName)
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || row == m_currentCustomLightItem)
        return;
    if (m_keyboardPage)
        m_keyboardPage->clearSelectKeyList();
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    selectCustomLightRow(row);
    showCustomLightKeys(customLightKeysOf(strCustomLightIndex));
}

bool DDevicePage::storeCustomLightUsing(DCustomLightListItem *row, bool using_, int usingFlagIndex)
{
    return hasLoadedProfile()
        && m_xmlInterface->setCustomLightUsing(m_profileXmlPath.constData(), profileIndexText().constData(),
            row->m_customLightIndex.toLatin1().constData(), using_ ? "Using" : "UnUsing", usingFlagIndex);
}

void DDevicePage::setCustomLightRowUsing(DCustomLightListItem *row, bool using_, int usingFlagIndex)
{
    row->setUsingChecked(using_);
    row->m_usingFlagIndex = usingFlagIndex;
    row->m_isUsing = using_ ? QStringLiteral("Using") : QStringLiteral("UnUsing");
}

// The store is written before a row changes and before anything is sent;
// a write that fails sets the box back and sends nothing.
void DDevicePage::onCustomLightUsingStatus(bool isUsing_)
{
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row)
        return;
    selectCustomLightRow(row);
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    if (!isUsing_) {
        qCDebug(lcDevicePage) << "------------------------ *** isUsing == false *** ------------------------";
        const int oldSlot = row->m_usingFlagIndex;
        const saveFailureWatch watch;
        if (!storeCustomLightUsing(row, false, -1)) {
            row->setUsingChecked(true);
            showSaveFailed(watch.reason());
            return;
        }
        setCustomLightRowUsing(row, false, -1);
        if (oldSlot == 0 || oldSlot == 1)
            updateCustomLightUsing(row->m_customLightIndex, oldSlot, 1);
        showCustomLightKeys(customLightKeysOf(row->m_customLightIndex));
        return;
    }

    qCDebug(lcDevicePage) << "------------------------ *** isUsing == true *** ------------------------";
    QList<DCustomLightListItem *> used;
    DCustomLightListItem *inSlot0 = nullptr;
    DCustomLightListItem *inSlot1 = nullptr;
    for (DCustomLightListItem *other : qAsConst(m_customLightItemList)) {
        if (!isUsing(other))
            continue;
        used.append(other);
        if (other->m_usingFlagIndex == 0 && !inSlot0)
            inSlot0 = other;
        else if (other->m_usingFlagIndex == 1)
            inSlot1 = other;
    }
    int slot = 0;
    DCustomLightListItem *released = nullptr;
    if (used.size() == 1) {
        slot = used.first()->m_usingFlagIndex == 0 ? 1 : 0;
    } else if (used.size() == 2) {
        // The list in slot 1 makes room; in a file that has no list there,
        // the one that is not in slot 0 does.
        released = inSlot1 ? inSlot1 : (used.first() == inSlot0 ? used.last() : used.first());
        slot = 1;
    } else if (used.size() > 2) {
        // A file with more lists in use than slots: the row keeps showing
        // what the file says.
        row->setUsingChecked(false);
        return;
    }
    // Both lists change, or neither: the rows change only once both are stored.
    fileTransaction change;
    if (!(released ? storeCustomLightUsing(released, false, -1) : true) || !storeCustomLightUsing(row, true, slot)
        || !change.commit()) {
        change.rollback();
        row->setUsingChecked(false);
        showSaveFailed(change.reason());
        return;
    }
    if (released)
        setCustomLightRowUsing(released, false, -1);
    setCustomLightRowUsing(row, true, slot);
    updateCustomLightUsing(row->m_customLightIndex, slot, 0);
    showCustomLightKeys(customLightKeysOf(row->m_customLightIndex));
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
    showPageNotice(tr("Custom light name can't be empty"));
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
    showPageNotice(tr("Modify custom light name successful"));
}

void DDevicePage::onModifyCustomLightItemNameFailed(const QString &reason)
{
    showSaveFailed(reason);
}

// ---- the keyboard's slots ----

void DDevicePage::updateCustomLightUsing(const QString &index, int usingFlagIndex, int blankOnly)
{
    blankCustomLightKeys();
    if (blankOnly == 0)
        paintCustomLightKeys(customLightKeysOf(index), kUsingAlpha);
    loadCustomLightKeysIntoEngine();
    sendCustomLightColorData(usingFlagIndex);
}

// Eight 0x09 packets of 18 keys (the last of 6) in row-major order, then the
// light configuration. The colours are the engine's custom cells: the
// picture shows them dimmed to the brightness, which must not be sent.
void DDevicePage::sendCustomLightColorData(int usingFlagIndex)
{
    QByteArray values;
    int packet = 0;
    for (int n = 0; n < kRows * kColumns; ++n) {
        const QColor color = customLightColor(n / kColumns, n % kColumns);
        values.append(char(color.red()));
        values.append(char(color.green()));
        values.append(char(color.blue()));
        if ((n + 1) % kKeysPerPacket == 0) {
            send0x09Cmd(usingFlagIndex, packet++, values);
            values.clear();
        }
    }
    if (!values.isEmpty())
        send0x09Cmd(usingFlagIndex, packet, values);
    // The keyboard takes the colours apart from the configuration.
    QThread::msleep(5);
    const colorInfoData colorData = m_colorWheelTool->m_colorInfoData;
    qCDebug(lcDevicePage) << "--------------------------------------- ************ colorData info [colorData.ledType]:"
                          << colorData.ledType;
    send0x07Cmd(colorData);
    m_colorWheelTool->storeLightConfig();
    m_keyboardLightUsingIndex = colorData.ledType;
}

void DDevicePage::send0x09Cmd(int usingFlagIndex, int packetIndex, const QByteArray &values)
{
    sendReport(customLightReport(usingFlagIndex, packetIndex, values), "Write custom-Led");
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex)
{
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    funCustomLightItemChanged(usingCustomIndex);
}

// The keyboard switched slots itself: the list in that slot is shown, or
// none with every key off when no list is there. Nothing goes back.
void DDevicePage::funCustomLightItemChanged(int usingCustomIndex)
{
    DCustomLightListItem *candidate = nullptr;
    for (DCustomLightListItem *row : qAsConst(m_customLightItemList)) {
        const bool match = row->m_usingFlagIndex == usingCustomIndex;
        row->setSelectStatus(match ? 1 : 0);
        if (match)
            candidate = row;
    }
    if (candidate == m_currentCustomLightItem)
        return;
    qCDebug(lcDevicePage)
        << "******************************************---------------------------------------- Custom "
           "usingCustomIndex:"
        << usingCustomIndex;
    if (m_keyboardPage)
        m_keyboardPage->clearSelectKeyList();
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    m_currentCustomLightItem = candidate;
    QList<customLightKeyInfo> keys;
    if (hasLoadedProfile())
        m_xmlInterface->getCustomLightKeysByUsingFlag(m_profileXmlPath.constData(), profileIndexText().constData(),
            QByteArray::number(usingCustomIndex).constData(), keys);
    showCustomLightKeys(keys);
}

// ---- editing and saving ----

void DDevicePage::onUpdateCustomLight()
{
    if (!m_keyboardPage)
        return;
    QList<QPair<int, int>> keys;
    for (const keyboardButCustom *key : qAsConst(m_keyboardPage->m_selectKeyList))
        keys.append({ key->row(), key->column() });
    m_lightDealMain->loadCustomKeyList(keys);
}

// The coloured keys of the picture as the list stores them: black keys are
// off and not stored, nor are positions without a key code.
QList<customLightKeyInfo> DDevicePage::customLightKeysOnPicture() const
{
    QList<customLightKeyInfo> keys;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const keyboardButCustom *key = customLightKey(r, c);
            const QColor color = customLightColor(r, c);
            if (!key || isBlack(color) || (key->keyDec() < 0 && key->keyDec() != kFnKeyCode))
                continue;
            customLightKeyInfo info;
            setRecordText(info.keyCode, QString::number(key->keyDec()));
            setRecordText(info.codeName, storedKeyName(key->keyDec(), key->keyCharacter()));
            info.indexX = r;
            info.indexY = c;
            info.colorR = color.red();
            info.colorG = color.green();
            info.colorB = color.blue();
            info.transparentNum = 128;
            keys.append(info);
        }
    }
    return keys;
}

int DDevicePage::customLightSlotOf(const DCustomLightListItem *row)
{
    return isUsing(row) ? row->m_usingFlagIndex : kEditSlot;
}

// OK with Custom: the selected list takes the picture's keys in one save
// and goes to its slot. A save that fails, or no list to save into, sends
// nothing.
void DDevicePage::saveCustomLightList()
{
    if (!m_isLightPageShown) {
        loadCustomLightList();
        if (m_currentCustomLightItem)
            sendCustomLightColorData(customLightSlotOf(m_currentCustomLightItem));
        return;
    }
    DCustomLightListItem *row = m_currentCustomLightItem;
    const saveFailureWatch watch;
    if (!row || !hasLoadedProfile()
        || !m_xmlInterface->replaceCustomLightKeys(m_profileXmlPath.constData(), profileIndexText().constData(),
            row->m_customLightIndex.toLatin1().constData(), customLightKeysOnPicture())) {
        showSaveFailed(watch.reason());
        return;
    }
    sendCustomLightColorData(customLightSlotOf(row));
}
