// The frameless window's own moving and resizing, the window buttons'
// hover pictures, and the key and mouse capture for macro recording.
#include "dmainwidget.h"

#include "ui_dmainwidget.h"

#include "app/logcategories.h"
#include "macro/dmacropage.h"
#include "mainwindow/framelessgeometry.h"
#include "keys/macrocapture.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Returns the window's screen rectangle with inclusive right and bottom edges, built from its
// first and last pixel. For example, an 800x600 window at (100,50) gives (100,50) to (899,649).
QRect globalRect(const QWidget *window)
{
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->mapToGlobal(QPoint(window->width() - 1,
                                                                               window->height() - 1)));
}

// The argument is a picture name without ".png", taken from the mainpage images folder. For
// example, "closeWindowSel" draws the close button highlighted, with no border or background of
// its own.
QString buttonSheet(const QString &picture)
{
    return QString("QPushButton{border: none; background: transparent; border-image: url(:/images/mainpage/%1.png);}")
        .arg(picture);
}
} // namespace

// Stores which edge or corner the pointer is over and sets the matching cursor. mouseMoveEvent
// calls this only while the left button is up, so the stored zone stays fixed for a whole drag and
// decides what the drag resizes.
void DMainWidget::updateEdgeZone(QPoint globalPos)
{
    m_edgeZone = edgeZoneAt(globalRect(this), globalPos);
    setCursor(edgeZoneCursor(m_edgeZone));
}

// Cursor-only counterpart of updateEdgeZone: it never touches m_edgeZone. It does nothing during a
// left press, so a drag in progress keeps its zone and cursor.
void DMainWidget::updateEdgeCursor(int globalX, int globalY)
{
    if (m_isLeftPressed)
        return;
    setCursor(edgeZoneCursor(edgeZoneAt(globalRect(this), QPoint(globalX, globalY))));
}

// The three window buttons show their highlighted pictures together while
// the pointer is over any of them. The maximise button shows "back to
// normal" while the window is maximised.
void DMainWidget::setWindowButtonIcons(bool hovered)
{
    // The picture names end in "Sel" for the highlighted set and "Def" for the plain one.
    const QString state = hovered ? "Sel" : "Def";
    const QString max = (isMaximized() || isFullScreen()) ? "intoMaxWindow" : "maxWindow";
    ui->pushButton_Close->setStyleSheet(buttonSheet("closeWindow" + state));
    ui->pushButton_Min->setStyleSheet(buttonSheet("minWindow" + state));
    ui->pushButton_Max->setStyleSheet(buttonSheet(max + state));
}

void DMainWidget::on_pushButton_Max_clicked()
{
    if (isMaximized() || isFullScreen()) {
        // Restoring shrinks the window under the pointer, so any edge cursor set for the old edges
        // is replaced by the arrow.
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        showMaximized();
    }
    // The window state has just changed, so the maximise picture must switch. The highlight
    // follows whether the pointer is still on that button.
    setWindowButtonIcons(ui->pushButton_Max->underMouse());
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    // Every press starts with no move in progress. A left press outside frame_4 only sets
    // m_isLeftPressed, and the following moves then resize using the zone stored while hovering.
    m_isMoving = false;
    if (event->button() == Qt::LeftButton) {
        m_isLeftPressed = true;
        // frame_4's geometry is in its parent's coordinates, so the press point is mapped there
        // first. The stored offset keeps the window from jumping: pointer (500,300) over a frame
        // at (400,250) gives (100,50), and a later pointer at (600,320) moves the window to
        // (500,270).
        if (ui->frame_4->geometry().contains(ui->frame_4->parentWidget()->mapFrom(this, event->pos()))) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_isMoving = true;
        }
    } else if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
    }
    // Every press of any button is offered to macro capture, whether or not it moved the window.
    captureMouse(event, true);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->screenPos().toPoint();
    // A maximised or full-screen window neither moves nor resizes, but hovering still updates the
    // edge zone and cursor.
    const bool fixedState = isMaximized() || isFullScreen();
    if (!m_isLeftPressed) {
        updateEdgeZone(global);
    } else if (!fixedState && m_isMoving) {
        move(global - m_dragOffset);
        event->accept();
    } else if (!fixedState) {
        // The new rectangle comes from the current one, the zone chosen at hover time, the pointer
        // and the minimum size. Geometry is set only when the result differs, so moves that change
        // nothing cause no relayout.
        const QRect rect = resizedWindowRect(globalRect(this), m_edgeZone, global, minimumSize());
        if (rect != globalRect(this))
            setGeometry(rect);
    }
    // The base class sees every move, including those that moved or resized the window.
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_isMoving = false;
        m_isLeftPressed = false;
        // Only a drag that had an edge zone calls releaseMouse and restores the arrow. Clearing
        // the zone here makes the next drag depend on a fresh hover.
        if (m_edgeZone != NONE) {
            releaseMouse();
            setCursor(Qt::ArrowCursor);
            m_edgeZone = NONE;
        }
    }
    // Every release is offered to macro capture, including releases of right and other buttons.
    captureMouse(event, false);
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    // onFirstPaint runs on each paint of the window itself for as long as m_paintedOnce stays
    // false.
    if (watched == this && event->type() == QEvent::Paint && !m_paintedOnce)
        onFirstPaint();
    const bool windowButton =
        watched == ui->pushButton_Close || watched == ui->pushButton_Min || watched == ui->pushButton_Max;
    // Entering frame_but or any of the three buttons highlights all three, and entering any other
    // watched widget clears them. Moving straight from the buttons into frame_Main therefore drops
    // the highlight even without a Leave from a button.
    if (event->type() == QEvent::Enter) {
        // The pointer entering the body from a border gets the arrow back instead of a leftover
        // resize cursor.
        if (watched == ui->frame_Main)
            setCursor(Qt::ArrowCursor);
        setWindowButtonIcons(watched == ui->frame_but || windowButton);
    } else if (event->type() == QEvent::Leave && windowButton) {
        setWindowButtonIcons(false);
    }
    // Every filtered event is offered to key capture. The result is ignored and the event still
    // goes on, so recording never swallows input.
    captureKeyEvent(event);
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::onStartRecordMacro(int EventStatus)
{
    qCDebug(lcShell) << "------------------ *** Start Record *** -----------------EventStatus:" << EventStatus;
    // Clearing the held-key list keeps keys left over from a previous recording from blocking
    // their next press.
    m_pressedKeyList.clear();
    // Only the value 1 makes captureKeyEvent and captureMouse record anything; other values leave
    // both idle.
    m_captureState = EventStatus;
}

void DMainWidget::onStopRecordMacro()
{
    qCDebug(lcShell) << "------------------ *** Stop Record *** -----------------";
    m_pressedKeyList.clear();
    // State 0 turns capture off; the list is cleared so a key held across the stop cannot later
    // produce a lone release.
    m_captureState = 0;
}

// Hands on each physical press once and a release only for a key whose
// press was handed on; auto-repeat is ignored. Never consumes the event.
bool DMainWidget::captureKeyEvent(QEvent *event)
{
    // Returns false unless capture is on and the event is a key press or release, so other events
    // are not cast.
    if (m_captureState != 1 || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat())
        return false;
    const int code = key->key();
    if (event->type() == QEvent::KeyPress) {
        // m_pressedKeyList pairs presses with releases. After A is pressed the list is [A]; a
        // second A press before release is dropped; A's release removes it and is handed on. A
        // release of a key never recorded returns false.
        if (m_pressedKeyList.contains(code))
            return false;
        m_pressedKeyList.append(code);
        // The native modifiers at the latest handed-on press are kept for captureKey's log line.
        m_modCodePress = static_cast<int32_t>(key->nativeModifiers());
        captureKey(static_cast<int>(key->nativeVirtualKey()), static_cast<int>(key->nativeModifiers()), code, 1);
    } else {
        if (!m_pressedKeyList.removeOne(code))
            return false;
        captureKey(static_cast<int>(key->nativeVirtualKey()), static_cast<int>(key->nativeModifiers()), code, 0);
    }
    return true;
}

void DMainWidget::onEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag)
{
    // Only flag 1 updates the stored press modifiers. Any non-zero flag is recorded as a press and
    // zero as a release, so flag 2 becomes a press without touching m_modCodePress.
    if (flag == 1)
        m_modCodePress = modCode;
    captureKey(vkCode, modCode, keyDec, flag != 0 ? 1 : 0);
}

// Only keyDec reaches the recording, after translation by macrocapture::keyCode; vkCode and
// modCode are only logged. The flag is passed twice to the macro page, with 0 in the second
// argument.
void DMainWidget::captureKey(int vkCode, int modCode, int keyDec, int flag)
{
    const char *word = flag == 1 ? "Press" : "Release";
    qCDebug(lcShell) << "----------  vkCode:" << vkCode << " modCode:" << modCode << " keyDec:" << keyDec
                     << " flag:" << word << " m_modCode_Press:" << m_modCodePress;
    const int code = macrocapture::keyCode(keyDec);
    qCDebug(lcShell) << "---------- lastKeyDec:" << code << " flag:" << word;
    macroPage()->onKeyboardRecviveStream(code, 0, flag, flag);
}

void DMainWidget::captureMouse(QMouseEvent *event, bool press)
{
    if (m_captureState != 1)
        return;
    // A code of 0 marks a button the table does not know, so the raw button value is logged with
    // it.
    const macrocapture::MouseCode mouse = macrocapture::mouseCode(event->button(), press);
    const QString line = QString("---------- *** Mouse %1 [%2] *** ------------").arg(mouse.name, press ? "Press" : "Release");
    if (mouse.code == 0)
        qCDebug(lcShell).noquote() << line + "event->button():" << int(event->button());
    else
        qCDebug(lcShell).noquote() << line;
    macroPage()->onMouseRecviveStream(0, mouse.code, 1);
}

// Scales every descendant widget's position and size by factor, depth first, truncating each
// value. For example, factor 1.5 turns a child at (10,20) sized 101x40 into (15,30) sized 151x60.
// Children are in their parent's coordinates, so each level scales in its own space, and
// non-widget children are skipped.
void DMainWidget::scaleChildren(QWidget *parent, double factor)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        qCDebug(lcShell) << widget->width() << widget->height();
        widget->setGeometry(int(widget->x() * factor), int(widget->y() * factor), int(widget->width() * factor),
                            int(widget->height() * factor));
        scaleChildren(widget, factor);
    }
}
