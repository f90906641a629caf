// The MACRO page's event editing: insert, modify, delete and move events of the shown macro.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "macro/dcatchkeyandmouseitem.h"
#include "macro/macrorecorder.h"
#include "store/fixedtext.h"
#include "store/macroevent.h"
#include "store/xmlinterface.h"

#include <QDebug>

namespace {

macroEventInfo makeEvent(const QString &mark, const QString &delay, const QString &type, const QString &keyCode,
    const QString &codeName, const QString &operate)
{
    macroEventInfo event;
    copyFixedText(event.mark, mark.toUtf8().constData());
    copyFixedText(event.delay, delay.toUtf8().constData());
    copyFixedText(event.type, type.toUtf8().constData());
    copyFixedText(event.keyCode, keyCode.toUtf8().constData());
    copyFixedText(event.codeName, codeName.toUtf8().constData());
    copyFixedText(event.operateExplain, operate.toUtf8().constData());
    return event;
}

// The mouse message of a button's press (left, centre or right) and of
// its release, one above it.
int mouseDownMessage(bool left, bool center)
{
    return left ? 513 : center ? 519 : 516;
}

// Rows of one press share their mark; a row without a mark is a press of its own.
bool samePress(const DCatchKeyAndMouseItem *a, const DCatchKeyAndMouseItem *b)
{
    return a == b || (!a->mark().isEmpty() && a->mark() == b->mark());
}

bool isPartner(const DCatchKeyAndMouseItem *a, const DCatchKeyAndMouseItem *b)
{
    return a != b && samePress(a, b) && a->operateExplain() != b->operateExplain();
}

// The first row of the press of mark whose side is not operateExplain.
DCatchKeyAndMouseItem *partnerIn(
    const QList<DCatchKeyAndMouseItem *> &rows, const QString &mark, const QString &operateExplain)
{
    if (mark.isEmpty())
        return nullptr;
    for (DCatchKeyAndMouseItem *row : rows) {
        if (row->mark() == mark && row->operateExplain() != operateExplain)
            return row;
    }
    return nullptr;
}

} // namespace

// Row number i is layout item i; the last item is the trailing stretch.
int DMacroPage::rowCount() const
{
    return m_catchListLayout->count() - 1;
}

DCatchKeyAndMouseItem *DMacroPage::rowAt(int position) const
{
    if (position < 0 || position >= rowCount())
        return nullptr;
    return qobject_cast<DCatchKeyAndMouseItem *>(m_catchListLayout->itemAt(position)->widget());
}

// The rows in order: every event of an editable macro.
QList<macroEventInfo> DMacroPage::rowEvents() const
{
    QList<macroEventInfo> events;
    for (int i = 0; i < rowCount(); ++i) {
        if (const DCatchKeyAndMouseItem *row = rowAt(i))
            events << makeEvent(row->mark(), row->delay(), row->type(), row->keyCode(), row->codeName(),
                row->operateExplain());
    }
    return events;
}

DCatchKeyAndMouseItem *DMacroPage::insertCatchEvent(const macroEventInfo &event, int position)
{
    auto *row = new DCatchKeyAndMouseItem(QString::fromLatin1(event.mark), ui->scrollAreaWidgetContents_3);
    row->setEventInfo(QByteArray(event.delay).toInt(), QString::fromLatin1(event.type),
        QByteArray(event.keyCode).toInt(), QString::fromUtf8(event.codeName),
        QString::fromLatin1(event.operateExplain));
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigMouseEnter, this, &DMacroPage::onMouseEnter);
    connect(row, &DCatchKeyAndMouseItem::sigMouseLeave, this, &DMacroPage::onMouseLeave);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    static_cast<QBoxLayout *>(m_catchListLayout)->insertWidget(position, row);
    m_CatchKeyAndMouseItemList.append(row);
    return row;
}

void DMacroPage::removeRow(DCatchKeyAndMouseItem *row)
{
    m_catchListLayout->removeWidget(row);
    m_CatchKeyAndMouseItemList.removeOne(row);
    if (row == m_selectCatchItem)
        m_selectCatchItem = nullptr;
    m_totalDelayTime -= row->delay().toLongLong();
    row->hide();
    row->deleteLater();
}

// The shown macro's events become exactly these, in one save that keeps the
// macro's place, index and name.
bool DMacroPage::writeShownEvents(const QList<macroEventInfo> &events)
{
    return m_xmlInterface && !m_curMacroIndex.isEmpty()
        && m_xmlInterface->replaceMacroEvents(
            m_macroXmlPath.constData(), m_curMacroIndex.toLatin1().constData(), events);
}

QString DMacroPage::readOnlyNotice() const
{
    return tr("This macro cannot be edited here: it holds more than %1 events, or events the program does not play")
        .arg(macroEvents::kMaxEvents);
}

bool DMacroPage::refuseReadOnlyEdit()
{
    if (!m_isReadOnlyMacro)
        return false;
    showNotice(readOnlyNotice());
    return true;
}

// The file did not take the change: the rows show again what it holds.
void DMacroPage::showEditFailed()
{
    qWarning() << "macro editing: the macro file was not written for macro" << m_curMacroIndex;
    showNotice(tr("Operate failed"));
    onMacroItemMouseClicked(m_curMacroIndex, m_curMacroName);
}

// A new press (down and up, delay 0) goes right before or after the chosen
// row; the chosen row stays chosen, so a second insert lands next to it again.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (refuseReadOnlyEdit())
        return;
    if (!m_isEventSelected || m_curMacroIndex.isEmpty()) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    if (key && (m_enterKeyDec < 0 || m_enterKeyName.isEmpty())) {
        showNotice(tr("Please enter a key"));
        return;
    }
    if (rowCount() >= macroRecorder::kMaxRows) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    const QString mark = createEventMark();
    const int position = m_selectEventIndex + (ui->radioButton_InsertAfter->isChecked() ? 1 : 0);
    macroEventInfo down;
    macroEventInfo up;
    if (key) {
        const QString code = QString::number(m_enterKeyDec);
        down = makeEvent(mark, "0", "key", code, m_enterKeyName, "down");
        up = makeEvent(mark, "0", "key", code, m_enterKeyName, "up");
    } else {
        const int message
            = mouseDownMessage(ui->radioButton_MouseLeft->isChecked(), ui->radioButton_MouseCenter->isChecked());
        down = makeEvent(mark, "0", "mouse", QString::number(message), macroMouseCaption(message), "down");
        up = makeEvent(mark, "0", "mouse", QString::number(message + 1), macroMouseCaption(message + 1), "up");
    }
    QList<macroEventInfo> events = rowEvents();
    events.insert(position, down);
    events.insert(position + 1, up);
    if (!writeShownEvents(events)) {
        showEditFailed();
        return;
    }
    insertCatchEvent(down, position)->show();
    insertCatchEvent(up, position + 1)->show();
    if (position <= m_selectEventIndex)
        m_selectEventIndex += 2;
    showNotice(tr("Insert successful"));
    emitMacroListHaveChanged();
    ++m_recordMacroListDownOperateNum;
}

// The chosen row takes the new delay; the kind and the key or button change
// for every row of its press, each keeping its own side, so a press and its
// release always name the same key or button.
void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (refuseReadOnlyEdit())
        return;
    DCatchKeyAndMouseItem *chosen = m_isEventSelected ? m_selectCatchItem : nullptr;
    const int chosenAt = chosen ? m_catchListLayout->indexOf(chosen) : -1;
    if (chosenAt < 0) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const bool key = ui->radioButton_KeyboardEvent->isChecked();
    const QString text = ui->lineEdit_PressKey->text();
    QString keyCode = chosen->keyCode();
    QString keyName = chosen->codeName();
    // The field shows the chosen row's own key until a key is captured into it.
    const bool ownKey = text == keyName && chosen->type() == QLatin1String("key");
    if (key && !ownKey) {
        if (text.isEmpty() || m_pressKeyDec < 0 || m_pressKeyName != text) {
            showNotice(tr("Please enter a key"));
            return;
        }
        keyCode = QString::number(m_pressKeyDec);
        keyName = text;
    }
    const int message
        = mouseDownMessage(ui->radioButton_1left->isChecked(), ui->radioButton_2center->isChecked());
    const auto sideOf = [&](const DCatchKeyAndMouseItem *row, const QString &delay) {
        if (key)
            return makeEvent(row->mark(), delay, "key", keyCode, keyName, row->operateExplain());
        const int code = row->operateExplain() == QLatin1String("down") ? message : message + 1;
        return makeEvent(
            row->mark(), delay, "mouse", QString::number(code), macroMouseCaption(code), row->operateExplain());
    };
    const int delay = qBound(0, ui->lineEdit_DelayNum->text().toInt(), macroRecorder::kMaxDelay);
    QList<macroEventInfo> events = rowEvents();
    QList<int> changed;
    for (int at = 0; at < rowCount(); ++at) {
        const DCatchKeyAndMouseItem *row = rowAt(at);
        if (!row || !samePress(row, chosen))
            continue;
        events[at] = sideOf(row, row == chosen ? QString::number(delay) : row->delay());
        changed << at;
    }
    if (!writeShownEvents(events)) {
        showEditFailed();
        return;
    }
    m_totalDelayTime += delay - chosen->delay().toLongLong();
    showTotalDelay();
    for (const int at : qAsConst(changed)) {
        const macroEventInfo &e = events.at(at);
        rowAt(at)->setEventInfo(QByteArray(e.delay).toInt(), QString::fromLatin1(e.type), QByteArray(e.keyCode).toInt(),
            QString::fromUtf8(e.codeName), QString::fromLatin1(e.operateExplain));
    }
    showNotice(tr("Modify successful"));
    emitMacroListHaveChanged();
}

// Either row of a press deletes the whole press, on screen and in the file.
void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *sent = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!sent || m_isRecordMacro || m_catchListLayout->indexOf(sent) < 0 || refuseReadOnlyEdit())
        return;
    QList<macroEventInfo> events;
    QList<DCatchKeyAndMouseItem *> press;
    const QList<macroEventInfo> shown = rowEvents();
    for (int at = 0; at < rowCount(); ++at) {
        DCatchKeyAndMouseItem *row = rowAt(at);
        if (row && samePress(row, sent))
            press << row;
        else
            events << shown.at(at);
    }
    if (!writeShownEvents(events)) {
        showEditFailed();
        return;
    }
    for (DCatchKeyAndMouseItem *row : qAsConst(press)) {
        if (row->operateExplain() == QLatin1String("down"))
            --m_recordMacroListDownOperateNum;
        removeRow(row);
    }
    showTotalDelay();
    for (DCatchKeyAndMouseItem *row : qAsConst(m_CatchKeyAndMouseItemList))
        row->setItemSelected(false);
    if (rowCount() == 0)
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    clearEventProperty();
    emitMacroListHaveChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}

// The chosen row swaps places with its neighbour, never with its own
// partner, so a press's down row always stays before its up row.
void DMacroPage::moveSelectedEvent(bool up)
{
    if (refuseReadOnlyEdit())
        return;
    if (!m_isEventSelected || m_curMacroIndex.isEmpty()) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const int from = m_selectEventIndex;
    const int to = up ? from - 1 : from + 1;
    DCatchKeyAndMouseItem *moving = rowAt(from);
    DCatchKeyAndMouseItem *neighbour = rowAt(to);
    if (!moving || !neighbour || isPartner(moving, neighbour))
        return;
    QList<macroEventInfo> events = rowEvents();
    events.swapItemsAt(from, to);
    if (!writeShownEvents(events)) {
        showEditFailed();
        return;
    }
    m_catchListLayout->removeWidget(moving);
    static_cast<QBoxLayout *>(m_catchListLayout)->insertWidget(to, moving);
    m_selectEventIndex = to;
    emitMacroListHaveChanged();
}

void DMacroPage::onMouseEnter(QString mark, QString operateExplain)
{
    if (DCatchKeyAndMouseItem *partner = partnerIn(m_CatchKeyAndMouseItemList, mark, operateExplain))
        partner->setItemSelected(true);
}

void DMacroPage::onMouseLeave(QString mark, QString operateExplain)
{
    if (DCatchKeyAndMouseItem *partner = partnerIn(m_CatchKeyAndMouseItemList, mark, operateExplain))
        partner->setItemSelected(false);
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
