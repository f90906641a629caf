// The MACRO page: the macro list, recording and the event rows of the shown macro.
#include "dmacropage.h"
#include "ui_dmacropage.h"

#include "app/ddatamanager.h"
#include "macro/dcatchkeyandmouseitem.h"
#include "macro/dmacrolistitem.h"
#include "macro/macrokeytables.h"
#include "store/fixedtext.h"
#include "store/macroevent.h"
#include "store/xmlinterface.h"
#include "widgets/cbnotice.h"

#include <QButtonGroup>
#include <QDebug>
#include <QIntValidator>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardPaths>

namespace {
const char kRecordFrameStyle[] = "QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);\t}\t\t\t\t\t"
                                 "QFrame#frame_Record:hover{ border: 2px solid rgb(%2); }\t\t\t\t";

// The toolkit's integer check lets a number above the maximum stand while
// it is typed, as if it could still come down; a delay never does.
class delayValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;
    State validate(QString &input, int &pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool number = false;
        const qlonglong value = input.toLongLong(&number);
        return state == Intermediate && number && value > top() ? Invalid : state;
    }
};
} // namespace

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    // The insert panel offers key and mouse events only.
    ui->radioButton_Delay->hide();
    auto *validator = new delayValidator(0, macroRecorder::kMaxDelay, this);
    for (QLineEdit *edit : { ui->lineEdit_EnterDelayNum, ui->lineEdit_DelayNum, ui->lineEdit_DefaultDelayNum })
        edit->setValidator(validator);
    loadKeyboardInfo();
    // The three delay choices sit in two frames.
    m_delayGroup = new QButtonGroup(this);
    m_delayGroup->addButton(ui->radioButton_RecordDelay, 0);
    m_delayGroup->addButton(ui->radioButton_NoDelay, 1);
    m_delayGroup->addButton(ui->radioButton_DefaultDelay, 2);
    ui->radioButton_RecordDelay->setChecked(true);
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
    ui->frame_Record->installEventFilter(this);
    ui->frame_Record->setCursor(Qt::PointingHandCursor);
    ui->lineEdit_EnterKey->installEventFilter(this);
    ui->lineEdit_PressKey->installEventFilter(this);
    refreshMacroPage();
    m_macroListLayout = ui->verticalLayout_17;
    m_catchListLayout = ui->verticalLayout_20;
    // Rows go in front of each list's trailing stretch; nothing else stays.
    for (QLayout *list : { m_macroListLayout, m_catchListLayout }) {
        while (list->count() > 1) {
            QLayoutItem *item = list->takeAt(0);
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
    }
    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(14);
    connect(&m_hookInterface, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
        &DMacroPage::onKeyboardRecviveStream);
    connect(&m_hookInterface, &WindowsHookInterface::sigMouseRecviveStream, this, &DMacroPage::onMouseRecviveStream);
}

DMacroPage::~DMacroPage()
{
    delete ui;
}

void DMacroPage::setXmlPath(const char *macroXmlPath, xmlInterface *store)
{
    m_macroXmlPath = macroXmlPath ? QByteArray(macroXmlPath) : QByteArray();
    m_xmlInterface = store;
}

void DMacroPage::loadKeyboardInfo()
{
    if (!m_qtDecToDecMap.isEmpty())
        return;
    macroKeyTables tables;
    if (!tables.loadBuiltIn())
        return;
    m_qtDecToNameMap = tables.names;
    m_qtDecToDecMap = tables.decs;
}

void DMacroPage::refreshMacroPage()
{
    showTotalDelay();
    ui->radioButton_InsertAfter->setChecked(true);
    ui->radioButton_Key->setChecked(true);
    ui->radioButton_MouseLeft->setChecked(true);
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    ui->pushButton_ClearMacroLst->setToolTip(tr("Clear"));
    ui->pushButton_MoveUp->setToolTip(tr("Up"));
    ui->pushButton_MoveDown->setToolTip(tr("Down"));
    if (m_curMacroName.isEmpty() || !m_xmlInterface
        || !m_xmlInterface->findElement(m_macroXmlPath.constData(), m_curMacroIndex.toLatin1().constData()))
        return;
    // The macro is shown again in the new language; the event chosen stays
    // chosen, with the values the file holds for it.
    const int selected = m_isEventSelected && m_selectCatchItem ? m_catchListLayout->indexOf(m_selectCatchItem) : -1;
    onMacroItemMouseClicked(m_curMacroIndex, m_curMacroName);
    if (DCatchKeyAndMouseItem *row = selected >= 0 ? rowAt(selected) : nullptr)
        selectEvent(row, row->delay(), row->type(), row->codeName(), row->operateExplain());
}

void DMacroPage::startOrStopRecordMacro()
{
    if (m_isRecordMacro)
        stopRecording();
    else if (m_curMacroItem)
        startRecording();
    else
        showNotice(tr("Please select a macro first")); // a recording needs a macro to fill
}

void DMacroPage::startRecording()
{
    if (refuseReadOnlyEdit())
        return;
    setFocus(Qt::OtherFocusReason); // ends a key entry in progress
    emit sigStartRecordMacro(1);
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    m_isRecordMacro = true;
    setRecordLook(true);
    showNotice(tr("Start record macro"));
    m_recorder.start(m_CatchKeyAndMouseItemList.size(), m_recordMacroListDownOperateNum);
    showTotalDelay();
    ui->frame_6->setEnabled(false);
    ui->frame_5->setEnabled(false);
    ui->frame_Center->setEnabled(false);
}

void DMacroPage::stopRecording()
{
    emit sigStopRecordMacro();
    m_isRecordMacro = false;
    setRecordLook(false);
    showNotice(tr("Stop record macro"));
    saveRecordMacro();
    ui->frame_5->setEnabled(true);
    ui->frame_6->setEnabled(true);
    ui->frame_Center->setEnabled(true);
    emitMacroListHaveChanged();
}

void DMacroPage::setRecordLook(bool recording)
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QString &labelColor = recording ? theme.TextCheckedColor : theme.TextDefaultColor;
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}").arg(labelColor));
    ui->frame_Record->setStyleSheet(
        QString::fromLatin1(kRecordFrameStyle)
            .arg(recording ? theme.TextCheckedColor : theme.MacroBorderColor, theme.TextCheckedColor));
    ui->frame_RecordIco->setStyleSheet(recording ? QStringLiteral("border-image:url(:/images/macro/recordSel.png);")
                                                 : QStringLiteral("border-image:url(:/images/macro/recordDef.png);"));
    ui->label->setText(recording ? tr("Stop") : tr("Record"));
    ui->label->setFont(m_font);
}

void DMacroPage::showTotalDelay()
{
    ui->label_TotalTime->setText(QStringLiteral("%1 %2").arg(m_totalDelayTime).arg(tr("MS")));
}

void DMacroPage::saveRecordMacro()
{
    // Presses still held are closed here, so the file never holds half a press.
    const QList<macroEventInfo> events = m_recorder.stop();
    const bool saved = m_xmlInterface
        && m_xmlInterface->addMacroEvents(m_macroXmlPath.constData(), events, m_curMacroIndex.toLatin1().constData());
    if (!saved) {
        qWarning() << "macro recording: the macro file was not written";
        showNotice(tr("Operate failed"));
    }
    onMacroItemMouseClicked(m_curMacroIndex, m_curMacroName);
}

void DMacroPage::emitMacroListHaveChanged()
{
    emit sigMacroListHaveChanged(m_curMacroIndex, m_curMacroName);
}

QString DMacroPage::createEventMark()
{
    return macroEventMark();
}

void DMacroPage::applyDelayRule()
{
    if (ui->radioButton_NoDelay->isChecked())
        m_recorder.setDelayRule(macroRecorder::DelayRule::None);
    else if (ui->radioButton_DefaultDelay->isChecked())
        m_recorder.setDelayRule(macroRecorder::DelayRule::Fixed, macroFixedDelay(ui->lineEdit_DefaultDelayNum->text()));
    else
        m_recorder.setDelayRule(macroRecorder::DelayRule::Recorded);
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode)
    Q_UNUSED(hookFlag)
    if (!m_isMacroPageCurrent) {
        emit sigHookKeyboardRecviveStream(0, m_qtDecToDecMap.value(keyCode, -1), flag);
        return;
    }
    const QString caption = m_qtDecToNameMap.value(keyCode);
    const int dec = m_qtDecToDecMap.value(keyCode, -1);
    if (m_isRecordMacro) {
        applyDelayRule();
        showRecorded(flag ? m_recorder.keyPress(dec, caption) : m_recorder.keyRelease(dec));
        return;
    }
    // Key entry names a key for the Property box or the insert panel and
    // records nothing: the limits are met by a recording or an insertion,
    // which say so themselves.
    pickKey(caption, dec);
}

void DMacroPage::onMouseRecviveStream(int nCode, int mouseSel, int flag)
{
    Q_UNUSED(nCode)
    Q_UNUSED(flag)
    // Clicks on the record button start and stop; they are not events.
    if (m_isMouseEventBlocked || !m_isRecordMacro)
        return;
    applyDelayRule();
    showRecorded(m_recorder.mouseButton(mouseSel));
}

void DMacroPage::showRecorded(macroRecorder::Result result)
{
    if (result == macroRecorder::Refused)
        showNotice(tr("The record of events has reached the limit"));
    else if (result == macroRecorder::Recorded)
        addCatchEvent(m_recorder.events().last());
}

// Key entry: the focused line edit shows the key's caption. Its maximum
// length keeps it from adding the character the key event itself types
// when it reaches the edit after this.
void DMacroPage::pickKey(const QString &caption, int dec)
{
    const bool enter = ui->lineEdit_EnterKey->hasFocus();
    QLineEdit *edit = enter ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    edit->setMaxLength(qMax(1, caption.size()));
    edit->setText(caption);
    (enter ? m_enterKeyName : m_pressKeyName) = caption;
    (enter ? m_enterKeyDec : m_pressKeyDec) = dec;
}

void DMacroPage::addCatchEvent(const macroEventInfo &event)
{
    DCatchKeyAndMouseItem *row = addRow(event);
    showTotalDelay();
    // A row added to a shown list is shown, and so laid out, only later: the
    // scroll range would still end above it, leaving the newest event out of
    // sight. Lay it out now. Scroll down only: rows can be wider than the
    // column.
    row->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
    bar->setValue(bar->maximum());
}

DCatchKeyAndMouseItem *DMacroPage::addRow(const macroEventInfo &event)
{
    m_totalDelayTime += QByteArray(event.delay).toLongLong();
    return insertCatchEvent(event, m_catchListLayout->count() - 1);
}

void DMacroPage::clearRows()
{
    for (DCatchKeyAndMouseItem *row : qAsConst(m_CatchKeyAndMouseItemList)) {
        m_catchListLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_CatchKeyAndMouseItemList.clear();
    m_isReadOnlyMacro = false;
    m_selectCatchItem = nullptr;
    m_totalDelayTime = 0;
    showTotalDelay();
}

void DMacroPage::onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName)
{
    if (m_isRecordMacro)
        return;
    DMacroListItem *item = qobject_cast<DMacroListItem *>(sender());
    if (m_isSelectFirstMacro && !m_macroListItemList.isEmpty()) {
        item = m_macroListItemList.first();
        m_isSelectFirstMacro = false;
    }
    if (item && item != m_curMacroItem) {
        for (DMacroListItem *other : qAsConst(m_macroListItemList))
            other->setSelected(other == item);
        m_selectEventIndex = 0;
        m_curMacroItem = item;
    }
    clearEventProperty();
    m_curMacroIndex = strMacroIndex;
    m_curMacroName = strMacroName;
    m_recordMacroListDownOperateNum = 0;
    clearRows();
    QList<macroEventInfo> events;
    if (m_xmlInterface)
        m_xmlInterface->getMacroEvents(m_macroXmlPath.constData(), strMacroIndex.toLatin1().constData(), events);
    if (events.isEmpty()) {
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
        return;
    }
    ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
    // The page edits the macros an import takes, every event shown as a row;
    // another macro (a file edited by hand) is shown in part and within the
    // delay fields' range, and kept read-only, so no edit can write back rows
    // that are not what the file holds, nor split a press from a release
    // that is not shown.
    const QString fault = macroEvents::checkMacro(events);
    if (!fault.isEmpty()) {
        m_isReadOnlyMacro = true;
        qWarning().noquote() << "macro" << strMacroIndex << "is shown read-only:" << fault;
        if (events.size() > macroEvents::kMaxEvents) {
            qWarning().noquote() << "macro" << strMacroIndex << "holds" << events.size()
                                 << "events; the page shows the first" << macroEvents::kMaxEvents;
            events.erase(events.begin() + macroEvents::kMaxEvents, events.end());
        }
    }
    int clamped = 0;
    for (macroEventInfo &event : events) {
        if (!*event.delay)
            copyFixedText(event.delay, "0"); // the delay field's empty text, which reads as 0
        bool number = false;
        const qlonglong delay = QByteArray(event.delay).trimmed().toLongLong(&number);
        const qlonglong bounded = number ? qBound<qlonglong>(0, delay, macroRecorder::kMaxDelay) : 0;
        if (!number || bounded != delay) {
            ++clamped;
            copyFixedText(event.delay, QByteArray::number(bounded).constData());
        }
        if (QByteArray(event.operateExplain) == "down")
            ++m_recordMacroListDownOperateNum;
        addRow(event);
    }
    if (clamped > 0)
        qWarning().noquote() << "macro" << strMacroIndex << "has" << clamped << "delays outside 0 to"
                             << macroRecorder::kMaxDelay << "ms; they are shown within it";
    showTotalDelay();
    if (m_isReadOnlyMacro && m_isMacroPageCurrent)
        showNotice(readOnlyNotice());
}

void DMacroPage::onKeyOrMouseEventClick(
    QString delay, QString type, QString keyCode, QString codeName, QString operateExplain)
{
    Q_UNUSED(keyCode)
    if (auto *clicked = qobject_cast<DCatchKeyAndMouseItem *>(sender()))
        selectEvent(clicked, delay, type, codeName, operateExplain);
}

// The Property box shows the event chosen, and only while one is: a box
// left filled after the selection went would show another macro's event.
void DMacroPage::clearEventProperty()
{
    m_isEventSelected = false;
    m_selectCatchItem = nullptr;
    m_selectMark.clear();
    ui->lineEdit_DelayNum->clear();
    ui->lineEdit_PressKey->clear();
    m_pressKeyName.clear();
    m_pressKeyDec = -1;
    ui->radioButton_KeyboardEvent->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::selectEvent(DCatchKeyAndMouseItem *clicked, const QString &delay, const QString &type,
    const QString &codeName, const QString &operateExplain)
{
    ui->lineEdit_PressKey->clear();
    m_selectCatchItem = clicked;
    const bool down = operateExplain.contains(QLatin1String("down"));
    m_selectOperateExplain = down ? QStringLiteral("down") : QStringLiteral("up");
    m_selectIsUp = down ? 0 : 1;
    m_selectMark = clicked->mark();
    m_selectEventIndex = m_catchListLayout->indexOf(clicked);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (!type.contains(QLatin1String("mouse"))) {
        ui->lineEdit_PressKey->setMaxLength(qMax(1, codeName.size()));
        ui->lineEdit_PressKey->setText(codeName);
    } else if (codeName.contains(QLatin1String("Left"))) {
        ui->radioButton_1left->setChecked(true);
    } else if (codeName.contains(QLatin1String("Center"))) {
        ui->radioButton_2center->setChecked(true);
    } else if (codeName.contains(QLatin1String("Right"))) {
        ui->radioButton_3right->setChecked(true);
    }
    m_isEventSelected = true;
    // The clicked event and its partner are selected; the clicked one stands out.
    for (DCatchKeyAndMouseItem *row : qAsConst(m_CatchKeyAndMouseItemList))
        row->setItemSelected(
            !m_selectMark.isEmpty() && row->mark() == m_selectMark && row->operateExplain() != operateExplain);
    clicked->setItemSelected(true);
    clicked->setItemHighlighted(true);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool keyEdit = watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey;
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::MouseButtonRelease)
            startOrStopRecordMacro();
        else if (event->type() == QEvent::Enter)
            m_isMouseEventBlocked = true;
        else if (event->type() == QEvent::Leave)
            m_isMouseEventBlocked = false;
    } else if (keyEdit && event->type() == QEvent::FocusIn) {
        m_isMouseEventBlocked = true;
        emit sigStartRecordMacro(2);
        m_isKeyEntryFocus = true;
    } else if (keyEdit && event->type() == QEvent::FocusOut) {
        emit sigStopRecordMacro();
        m_isKeyEntryFocus = false;
    }
    if (m_isKeyEntryFocus && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *key = static_cast<QKeyEvent *>(event);
        emit sigEventFilterKeyboardRecviveStream(int(key->nativeVirtualKey()), int(key->nativeModifiers()), key->key(),
            event->type() == QEvent::KeyPress ? 1 : 0);
    }
    return QWidget::eventFilter(watched, event);
}

void DMacroPage::showNotice(const QString &text)
{
    m_notice->showNoticeAt(text, QPoint((width() - 1) / 2, (height() - 1) / 2));
}

void DMacroPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updataAllUI();
    QWidget::changeEvent(event);
}
