// The colour swatch area.
#include "basiccolorarea.h"

#include "widgets/arrowwidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Size in pixels of each swatch and each add button.
constexpr int kSwatchSize = 12;
// Slots below this count must match an existing add button in addColorItem; this equals the slot
// count of the nine-slot area.
constexpr int kMaxSlots = 9;

// Set on the area, this sheet styles every push button inside it, meaning the add buttons. The
// delete button lives in a pop-up window with no parent, so it carries its own sheet.
const char *const kAreaSheet = "QPushButton { border-image: url(:/images/deviceLed/addColorDef.png); }"
                               "QPushButton:hover, QPushButton:pressed {"
                               " border-image: url(:/images/deviceLed/addColorSel.png); }";
const char *const kDeleteSheet = "QPushButton { border-image: url(:/images/macro/deleteDef.png); }"
                                 "QPushButton:hover, QPushButton:pressed {"
                                 " border-image: url(:/images/macro/deleteSel.png); }";

QHBoxLayout *newRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    return row;
}
} // namespace

BasicColorItem::BasicColorItem(const QColor &color, QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kSwatchSize, kSwatchSize);
    setColor(color);
}

void BasicColorItem::setColor(const QColor &color)
{
    m_color = color;
    // The picture has the label's fixed size and is filled entirely with the colour.
    QImage picture(width(), height(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(0, 0, width(), height());
    painter.end();
    setPixmap(QPixmap::fromImage(picture));
}

void BasicColorItem::mousePressEvent(QMouseEvent *event)
{
    // A left click reports the colour. A right click asks for the delete pop-up, which the area
    // connects only for user swatches. Other buttons do nothing.
    if (event->button() == Qt::LeftButton)
        emit itemClickedSignal(m_color);
    else if (event->button() == Qt::RightButton)
        emit sigBasicColorItemMouseRightButtonPress();
}

void BasicColorItem::enterEvent(QEvent *)
{
    emit sigBasicColorItemMouseEnter();
    update();
}

void BasicColorItem::leaveEvent(QEvent *)
{
    emit sigBasicColorItemMouseLeave();
    update();
}

// One 18 px button; its click is passed on as sigDeleteBasicColor.
deleteBasicColorItemTool::deleteBasicColorItemTool(QWidget *parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button->setFixedSize(18, 18);
    m_button->setStyleSheet(QString::fromLatin1(kDeleteSheet));
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &deleteBasicColorItemTool::sigDeleteBasicColor);
}

BasicColorArea::BasicColorArea(QWidget *parent)
    : QWidget(parent)
    , m_mainLayout(new QVBoxLayout(this))
{
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(2);
    setStyleSheet(QString::fromLatin1(kAreaSheet));
}

// The pointer is null whenever no pop-up is open, because closeDeletePopup clears it.
BasicColorArea::~BasicColorArea()
{
    // The pop-up is a window of its own, not a child of the area.
    delete m_deletePopup.data();
}

void BasicColorArea::setAreaType(int type)
{
    // Built once: a second set of presets and add buttons would pile up.
    if (m_addLayout)
        return;
    // Type 1 builds one row of nine presets and nine slots. Type 0 builds two rows of five presets
    // and five slots. Any other type builds nothing and leaves m_addLayout null, so later calls
    // return early and a later setAreaType can still build.
    m_areaType = type;
    int slotTotal = 0;
    if (type == 1) {
        addPresetRow({ QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0),
            QColor(0, 255, 255), QColor(0, 0, 255), QColor(128, 0, 255), QColor(0, 0, 0), QColor(255, 255, 255) });
        slotTotal = 9;
    } else if (type == 0) {
        addPresetRow(
            { QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255) });
        addPresetRow(
            { QColor(255, 0, 255), QColor(128, 0, 255), QColor(0, 0, 255), QColor(0, 0, 0), QColor(255, 255, 255) });
        slotTotal = 5;
    } else {
        return;
    }

    m_addLayout = newRow();
    for (int slot = 0; slot < slotTotal; ++slot) {
        auto *button = new QPushButton;
        button->setFixedSize(kSwatchSize, kSwatchSize);
        button->setFocusPolicy(Qt::NoFocus);
        // The slot is captured by value, so each button reports its own index.
        connect(button, &QPushButton::clicked, this, [this, slot] { emit sigAddColor(slot); });
        m_addButtons << button;
        m_addLayout->addWidget(button);
    }
    m_mainLayout->addLayout(m_addLayout);
}

void BasicColorArea::addPresetRow(const QList<QColor> &colors)
{
    QHBoxLayout *row = newRow();
    for (const QColor &color : colors) {
        // The swatch is created without a parent; the area becomes its parent once the row joins
        // the main layout.
        auto *item = new BasicColorItem(color);
        connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
        m_presetItems << item;
        row->addWidget(item);
    }
    m_mainLayout->addLayout(row);
}

int BasicColorArea::slotCount() const
{
    return m_addButtons.size();
}

QList<BasicColorItem *> BasicColorArea::presetItems() const
{
    return m_presetItems;
}

QPushButton *BasicColorArea::addButton(int slot) const
{
    // An index out of range gives nullptr, which addColorItem uses to refuse slots this area
    // lacks.
    return slot >= 0 && slot < m_addButtons.size() ? m_addButtons.at(slot) : nullptr;
}

QList<QWidget *> BasicColorArea::addRowWidgets() const
{
    QList<QWidget *> widgets;
    // The add row's widgets in layout order; empty before setAreaType has built the row.
    for (int i = 0; m_addLayout && i < m_addLayout->count(); ++i) {
        if (QWidget *widget = m_addLayout->itemAt(i)->widget())
            widgets << widget;
    }
    return widgets;
}

ArrowWidget *BasicColorArea::deletePopup() const
{
    return m_deletePopup.data();
}

void BasicColorArea::setAddColorVisible(int visible)
{
    // Any non-zero value shows the add buttons.
    m_addVisible = visible != 0;
    arrangeAddRow();
}

void BasicColorArea::addColorItem(int slot, int red, int green, int blue)
{
    // Slots 0 to 8 belong to add buttons; one this area lacks (5 to 8 of the
    // five-slot area) is written by the nine-slot panel and not shown here.
    if (!m_addLayout || (slot >= 0 && slot < kMaxSlots && !addButton(slot)))
        return;

    // Alpha is always 255. Several swatches may share a slot, and arrangeAddRow shows all of them.
    // For example, slot 6 in the five-slot area is dropped above, while slot -1 or 12 passes the
    // check and goes to the end of the row.
    auto *item = new BasicColorItem(QColor(red, green, blue, 255));
    item->m_index = slot;
    connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
    connect(item, &BasicColorItem::sigBasicColorItemMouseRightButtonPress, this,
        &BasicColorArea::onBasicColorItemMouseRightButtonPress);
    m_addedItems << item;
    arrangeAddRow();
}

void BasicColorArea::clearColorItem()
{
    // The pop-up is closed first so that m_deleteItem cannot point at a swatch about to be
    // deleted.
    closeDeletePopup();
    // The list is emptied before the loop, so arrangeAddRow afterwards sees no user swatches and
    // restores every add button.
    const QList<BasicColorItem *> items = m_addedItems;
    m_addedItems.clear();
    for (BasicColorItem *item : items) {
        if (m_addLayout)
            m_addLayout->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    arrangeAddRow();
}

// The row shows, slot by slot, the user swatches standing in that slot
// (the newest first) or else the slot's add button; swatches of slots
// outside the row follow at its end.
void BasicColorArea::arrangeAddRow()
{
    if (!m_addLayout)
        return;
    // Deleting the layout items does not delete their widgets: the swatches and buttons stay alive
    // and are laid out again below.
    while (m_addLayout->count() > 0)
        delete m_addLayout->takeAt(0);

    for (int slot = 0; slot < m_addButtons.size(); ++slot) {
        bool occupied = false;
        // Walking from the end puts the newest swatch of a slot first in the row.
        for (int i = m_addedItems.size() - 1; i >= 0; --i) {
            if (m_addedItems.at(i)->m_index == slot) {
                m_addLayout->addWidget(m_addedItems.at(i));
                occupied = true;
            }
        }
        QPushButton *button = m_addButtons.at(slot);
        if (!occupied)
            m_addLayout->addWidget(button);
        // A button whose slot is occupied is out of the layout and hidden. A free slot's button is
        // shown only while adding is on.
        button->setVisible(!occupied && m_addVisible);
    }
    for (BasicColorItem *item : qAsConst(m_addedItems)) {
        if (item->m_index < 0 || item->m_index >= m_addButtons.size())
            m_addLayout->addWidget(item);
    }
    for (BasicColorItem *item : qAsConst(m_addedItems))
        item->show();
    m_addLayout->update();
}

void BasicColorArea::onBasicColorItemMouseRightButtonPress()
{
    // Only user swatches still in the area may open the pop-up.
    auto *item = qobject_cast<BasicColorItem *>(sender());
    if (!item || !m_addedItems.contains(item))
        return;
    closeDeletePopup();
    m_deleteItem = item;

    auto *tool = new deleteBasicColorItemTool;
    connect(tool, &deleteBasicColorItemTool::sigDeleteBasicColor, this, &BasicColorArea::onDeleteBasicColor);
    // The pop-up is a window of its own. Its Hide event is watched so that closing it from outside
    // also clears the state here.
    auto *popup = new ArrowWidget(1, nullptr, ArrowWidget::Menu);
    popup->setSize(60, 60);
    popup->setStartPos(23);
    popup->setCenterWidget(tool);
    popup->installEventFilter(this);
    m_deletePopup = popup;

    const QPoint anchor = item->mapToGlobal(QPoint(8, 16));
    // A global anchor of (500, 300) puts the 60 px pop-up at (468, 224), ending at 284, just above
    // the swatch.
    popup->move(anchor.x() - 32, anchor.y() - 76);
    popup->show();
}

void BasicColorArea::onDeleteBasicColor()
{
    // Only the open pop-up's button counts, and only for a swatch still here.
    auto *tool = qobject_cast<QWidget *>(sender());
    // The swatch is read before closeDeletePopup clears m_deleteItem.
    BasicColorItem *item = m_deleteItem.data();
    // A click from a pop-up other than the current one fails this test and is ignored.
    const bool current = tool && m_deletePopup && m_deletePopup->isAncestorOf(tool);
    closeDeletePopup();
    if (!current || !item || !m_addedItems.contains(item))
        return;

    // The slot is read before the swatch goes. The signal is sent only after the row has its add
    // button back.
    const int slot = item->m_index;
    m_addedItems.removeAll(item);
    m_addLayout->removeWidget(item);
    item->hide();
    item->deleteLater();
    arrangeAddRow();
    emit sigDeleteColor(slot);
}

void BasicColorArea::closeDeletePopup()
{
    // The pointers are cleared and the filter removed before hide(). Otherwise the Hide event
    // would reach eventFilter and call this method again.
    m_deleteItem = nullptr;
    ArrowWidget *popup = m_deletePopup.data();
    m_deletePopup = nullptr;
    if (!popup)
        return;
    popup->removeEventFilter(this);
    popup->hide();
    popup->deleteLater();
}

bool BasicColorArea::eventFilter(QObject *watched, QEvent *event)
{
    // The pop-up hides itself when it loses activation; it is not reused.
    if (watched == m_deletePopup.data() && event->type() == QEvent::Hide)
        closeDeletePopup();
    return QWidget::eventFilter(watched, event);
}

// The slot and the channels come from the caller; actionStatus and transparentNum take the same
// fixed values for every swatch.
customColorInfo userSwatchRecord(int slot, int red, int green, int blue)
{
    customColorInfo color;
    color.index = slot;
    color.actionStatus = 1;
    color.colorR = red;
    color.colorG = green;
    color.colorB = blue;
    color.transparentNum = 128;
    return color;
}
