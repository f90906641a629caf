// The DPI panel of a mouse's device page.
#include "dmouseconfigview.h"

#include "ui_dmouseconfigview.h"

#include "app/ddatamanager.h"
#include "lighting/basiccolorarea.h"
#include "lighting/colortoolmath.h"
#include "lighting/svcolorarea.h"
#include "mouse/ddpiconfiglistitem.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "widgets/themecolorparse.h"
#include "widgets/themestyles.h"

#include <QSignalBlocker>
#include <QTimer>

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    ui->setupUi(this);
    // The colour wheel and swatch area must exist before changAppTheme() runs, since it sets the
    // wheel's pointer colour and rebuilds the rows. Without a profile yet, that rebuild only
    // clears.
    setFixedSize(700, 205);
    m_colorArea = new SVColorArea(ui->frame_Color);
    ui->frame_Color->layout()->addWidget(m_colorArea);
    m_swatchArea = new BasicColorArea(ui->widget_BasicColor);
    m_swatchArea->setAreaType(0);
    ui->widget_BasicColor->layout()->addWidget(m_swatchArea);
    connect(m_colorArea, &SVColorArea::sigGetRGB, this, &DmouseConfigView::onGetRGB);
    connect(m_colorArea, &SVColorArea::sigMoveingStatus, this, &DmouseConfigView::onMoveingStatus);
    connect(m_colorArea, &SVColorArea::sigMouseIsPress, this, &DmouseConfigView::onSVColorAreaMouseIsPress);
    connect(m_swatchArea, &BasicColorArea::colorItemSelcSignal, this, &DmouseConfigView::onColorItemSelcSignal);
    connect(m_swatchArea, &BasicColorArea::sigAddColor, this, &DmouseConfigView::onAddColor);
    connect(m_swatchArea, &BasicColorArea::sigDeleteColor, this, &DmouseConfigView::onDeleteColor);
    // The rows sit on the panel's own colour: the scroll area paints nothing
    // under them.
    ui->scrollArea_2->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents->setAutoFillBackground(false);
    ui->frame_Y->hide();
    for (QSlider *slider : { ui->horizontalSlider_X, ui->horizontalSlider_Y }) {
        slider->setOrientation(Qt::Horizontal);
        // With steps of 0, arrow keys and clicks beside the handle do not move the value; only a
        // drag or setValue() does.
        slider->setSingleStep(0);
        slider->setPageStep(0);
    }
    // Sliders count in units of m_step; rows and captions show position times m_step.
    ui->horizontalSlider_X->setRange(m_xMinimum, m_xMaximum);
    ui->horizontalSlider_Y->setRange(m_yMinimum, m_yMaximum);
    setRangeCaptions();
    connect(ui->horizontalSlider_X, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueX);
    connect(ui->horizontalSlider_Y, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueY);
    // valueChanged only updates the current row, and the release writes it to the profile, so a
    // drag makes one save.
    connect(ui->horizontalSlider_X, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    connect(ui->horizontalSlider_Y, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    changAppTheme();
}

DmouseConfigView::~DmouseConfigView()
{
    delete ui;
}

void DmouseConfigView::setXmlPath(const char *profilePath, xmlInterface *store)
{
    // A null path is kept as empty, which makes hasProfile() false.
    m_profileXmlPath = profilePath ? QByteArray(profilePath) : QByteArray();
    m_xmlInterface = store;
}

bool DmouseConfigView::hasProfile() const
{
    return m_xmlInterface && !m_profileXmlPath.isEmpty();
}

template <typename Write> bool DmouseConfigView::store(Write write)
{
    // Returns whether the write was stored; on failure the reason goes out as sigSaveFailed.
    return savedOrTold(write, [this](const QString &reason) { emit sigSaveFailed(reason); });
}

void DmouseConfigView::showStoredLevel(DDpiConfigListItem *row)
{
    QList<dpiConfigInfo> levels;
    // Re-reads the level after a failed save. A level that is no longer in the profile leaves the
    // row as it is, and the selected row re-announces itself so sliders and colour fields follow
    // the restored values.
    m_xmlInterface->getDpiConfigList(m_profileXmlPath.constData(), profileIndexText().constData(), levels);
    for (const dpiConfigInfo &level : qAsConst(levels)) {
        if (level.index != row->level().index)
            continue;
        row->setDpiConfigInfo(level, m_currentDpiIndex);
        if (row == m_currentRow)
            row->emitMouseClicked();
        return;
    }
}

void DmouseConfigView::setRangeCaptions()
{
    // Both captions use the X range, since X and Y share it.
    ui->label_XYminNUM->setText(QString::number(m_step * m_xMinimum));
    ui->label_XYmaxNUM->setText(QString::number(m_step * m_xMaximum));
}

void DmouseConfigView::setSupportEnableXY(bool supported)
{
    ui->frame_EnableXY->setVisible(supported);
}

void DmouseConfigView::loadDpiConfig()
{
    loadDpiConfigItems();
    showStoredSwatches();
}

void DmouseConfigView::showStoredSwatches()
{
    // Cleared first, so a view without a profile shows no swatches.
    m_swatchArea->clearColorItem();
    if (!hasProfile())
        return;
    QList<customColorInfo> colors;
    m_xmlInterface->getCustomColorList(m_profileXmlPath.constData(), profileIndexText().constData(), colors);
    for (const customColorInfo &color : qAsConst(colors))
        m_swatchArea->addColorItem(color.index, color.colorR, color.colorG, color.colorB);
}

// The rows are rebuilt whole; the old ones may be the sender of the signal
// that led here, so they go after the current event (or with the view).
void DmouseConfigView::loadDpiConfigItems()
{
    QLayout *layout = ui->scrollAreaWidgetContents->layout();
    // The last layout item stays; new rows are inserted before it at count() - 1. Disconnecting
    // keeps a pending signal from an old row out of the new state.
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *row = item->widget()) {
            row->hide();
            row->disconnect(this);
            row->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
    m_rowMap.clear();
    // Reset so no pointer outlives its row.
    m_currentRow = nullptr;
    layout->setSpacing(3);
    if (!hasProfile())
        return;
    const QByteArray index = profileIndexText();
    QList<dpiConfigInfo> levels;
    m_xmlInterface->getDpiConfigList(m_profileXmlPath.constData(), index.constData(), levels);
    m_currentDpiIndex = m_xmlInterface->getDpiUsingIndex(m_profileXmlPath.constData(), index.constData());
    // The contents' layout has to be a box layout for insertWidget.
    auto *box = static_cast<QBoxLayout *>(layout);
    for (const dpiConfigInfo &level : qAsConst(levels)) {
        auto *row = new DDpiConfigListItem(level.index, ui->scrollAreaWidgetContents);
        row->setDpiConfigInfo(level, m_currentDpiIndex);
        if (level.index == m_currentDpiIndex)
            m_currentRow = row;
        connect(row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked, this,
            &DmouseConfigView::onDpiConfigItemMouseClicked);
        connect(row, &DDpiConfigListItem::sigDpiConfigSetToMouse, this, &DmouseConfigView::onDpiConfigSetToMouse);
        connect(row, &DDpiConfigListItem::sigDpiConfigHaveChanged, this, &DmouseConfigView::onDpiConfigHaveChanged);
        box->insertWidget(box->count() - 1, row);
        m_rows.append(row);
        m_rowMap.insert(level.index, row);
    }
    if (m_currentRow) {
        // Selecting and announcing the level in use makes sliders, colour and in-use buttons match
        // it. The announce stores nothing when the level equals the stored one, but still emits
        // sigDpiConfigChanged. If no level matches, nothing is selected.
        m_currentRow->emitMouseClicked();
        m_currentRow->emitSetToMouse();
    }
}

void DmouseConfigView::selectNextDpi(int steps)
{
    const auto nextAfter = [this](int from) {
        int candidate = from;
        for (int tries = 0; tries < 5; ++tries) {
            // Cycles 1, 2, 3, 4, 5 and back to 1, skipping levels not enabled. Five tries check
            // each of them once, the start included. From 4 with 5 disabled and 1 enabled, the
            // result is 1. Level 6 is never chosen, and a start outside 1..5 begins at 1.
            candidate = candidate >= 5 || candidate < 1 ? 1 : candidate + 1;
            const DDpiConfigListItem *row = m_rowMap.value(candidate);
            if (row && row->level().selectStatus == 1)
                return candidate;
        }
        return 0;
    };
    if (steps < 1)
        return;
    int target = m_currentDpiIndex;
    for (int step = 0; step < steps; ++step) {
        target = nextAfter(target);
        if (!target)
            return; // no level enabled
    }
    // A single step that lands on the current level still reselects and re-announces it.
    if (steps > 1 && target == m_currentDpiIndex)
        return;
    // The row exists: nextAfter returns only indexes found in the map.
    DDpiConfigListItem *row = m_rowMap.value(target);
    m_currentDpiIndex = target;
    row->emitMouseClicked();
    row->emitSetToMouse();
}

void DmouseConfigView::onDpiConfigItemMouseClicked(int)
{
    // The row is taken from sender(), not from the argument.
    auto *sender = qobject_cast<DDpiConfigListItem *>(this->sender());
    if (!sender)
        return;
    m_colorArea->resetValueRotate();
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->setItemSelected(row == sender);
    // Set before the sliders move, since their handlers write into m_currentRow.
    m_currentRow = sender;
    const bool xy = sender->xyMode() != 0;
    ui->checkBox_EnableXY->setChecked(xy);
    ui->frame_Y->setVisible(xy);
    // The slider handlers write these values back into the row unchanged.
    const int dpiY = sender->level().dpiY;
    // Positions are dpi divided by m_step, truncated.
    ui->horizontalSlider_X->setValue(sender->level().dpiX / m_step);
    ui->horizontalSlider_Y->setValue(dpiY / m_step);
    showSelectColor(sender->color());
    // The base the ring darkens from.
    m_baseColor = sender->color();
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    auto *sender = qobject_cast<DDpiConfigListItem *>(this->sender());
    if (!sender || !hasProfile())
        return;
    // Emitted before any write, including when nothing ends up stored.
    emit sigAboutToStoreDpiLevel();
    const int level = sender->level().index;
    // The level in use is stored only when it changes: every load announces it again.
    const int stored = m_xmlInterface->getDpiUsingIndex(m_profileXmlPath.constData(), profileIndexText().constData());
    if (level != stored && !store([&] {
            m_xmlInterface->setMouseDpiUsingIndex(m_profileXmlPath.constData(), profileIndexText().constData(), level);
        })) {
        // On a failed write the in-use buttons return to the stored level, and m_currentDpiIndex
        // keeps its old value.
        for (DDpiConfigListItem *row : qAsConst(m_rows))
            row->setHasSet(row->level().index == stored);
        return;
    }
    m_currentDpiIndex = level;
    for (DDpiConfigListItem *row : qAsConst(m_rows))
        row->setHasSet(row == sender);
    // Also emitted when nothing was written because the level was already stored.
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    if (auto *sender = qobject_cast<DDpiConfigListItem *>(this->sender()))
        saveDpiConfig(sender);
}

void DmouseConfigView::saveDpiConfig(DDpiConfigListItem *row)
{
    if (!row || !hasProfile())
        return;
    if (!store([&] {
            m_xmlInterface->setDpiConfig(
                m_profileXmlPath.constData(), profileIndexText().constData(), row->level().index, row->level());
        })) {
        // A failed write puts the stored level back into the row, so the view shows what the
        // profile holds.
        showStoredLevel(row);
        return;
    }
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onSetValueX(int position)
{
    if (!m_currentRow)
        return;
    // Position 16 with m_step 100 gives 1600. setDpiValue also copies it to Y outside XY mode, and
    // nothing is saved until the slider is released.
    m_currentRow->setDpiValue(position * m_step);
    m_currentRow->setDpiX(position * m_step);
}

void DmouseConfigView::onSetValueY(int position)
{
    if (m_currentRow)
        m_currentRow->setDpiY(position * m_step);
}

void DmouseConfigView::onSliderReleased()
{
    saveDpiConfig(m_currentRow);
}

void DmouseConfigView::on_checkBox_EnableXY_clicked(bool checked)
{
    ui->frame_Y->setVisible(checked);
    if (!m_currentRow)
        return;
    // Y starts equal to X whenever XY mode is toggled, and the change is saved at once.
    m_currentRow->setXYMode(checked ? 1 : 0);
    const int dpiX = m_currentRow->level().dpiX;
    m_currentRow->setDpiY(dpiX);
    ui->horizontalSlider_Y->setValue(dpiX / m_step);
    saveDpiConfig(m_currentRow);
}

// ---- colours ----

void DmouseConfigView::onColorItemSelcSignal(const QColor &color)
{
    // A picked swatch becomes the new base and clears the ring. Through setDpiColor it is saved
    // unless a press is under way.
    m_baseColor = color;
    showSelectColor(color);
    if (m_currentRow)
        m_currentRow->setDpiColor(color);
    m_colorArea->resetValueRotate();
}

// Each colour the wheel reports is saved and sent, during a press too.
void DmouseConfigView::onGetRGB(int R, int G, int B)
{
    m_baseColor = QColor(R, G, B);
    showSelectColor(m_baseColor);
    if (!m_currentRow)
        return;
    m_currentRow->setDpiColor(m_baseColor);
    // setDpiColor saves by itself only outside a press; inside one, this emit does it, so each
    // report gives exactly one save.
    if (m_currentRow->isDragging())
        m_currentRow->emitHaveChanged();
}

// The ring darkens the base colour; the base stays, so each ring value
// applies to the same colour.
void DmouseConfigView::onMoveingStatus(int valueRotate, int)
{
    if (valueRotate == 0)
        return;
    // Outside a press, setDpiColor saves this darkened colour; inside one, it waits for the
    // release.
    const QColor dark = colortoolmath::darkenedByRing(m_baseColor, valueRotate);
    showSelectColor(dark);
    if (m_currentRow)
        m_currentRow->setDpiColor(dark);
}

// A ring turned during the press reached the row only; the release saves
// the row, so mouse, profile and view show the same colour.
void DmouseConfigView::onSVColorAreaMouseIsPress(bool pressed)
{
    m_isColorAreaPressed = pressed;
    if (m_currentRow)
        m_currentRow->setDragging(pressed);
    if (pressed)
        return;
    // With no row or profile nothing is stored, but the change is still announced.
    if (m_currentRow && hasProfile())
        saveDpiConfig(m_currentRow);
    else
        emit sigDpiConfigChanged();
}

void DmouseConfigView::on_lineEdit_R_textChanged(const QString &text)
{
    onEditTextChanged(ui->lineEdit_R, text);
}

void DmouseConfigView::on_lineEdit_G_textChanged(const QString &text)
{
    onEditTextChanged(ui->lineEdit_G, text);
}

void DmouseConfigView::on_lineEdit_B_textChanged(const QString &text)
{
    onEditTextChanged(ui->lineEdit_B, text);
}

// A value outside 0 to 255 is refused by putting back the last one taken,
// which comes back here and applies that.
void DmouseConfigView::onEditTextChanged(QLineEdit *edit, const QString &text)
{
    // toInt() gives 0 for empty or non-numeric text, so such text applies 0. A value such as 300
    // is replaced by the last value taken, and that value is shared by all three fields: a refused
    // G can come back as the last R.
    const int value = text.toInt();
    if (value >= 0 && value <= 255) {
        m_lastEditValue = value;
        applyLineEditColor();
    } else {
        edit->setText(QString::number(m_lastEditValue));
    }
}

void DmouseConfigView::applyLineEditColor()
{
    // While the wheel is pressed it owns the colour, and typed values are not applied.
    if (m_isColorAreaPressed)
        return;
    onColorItemSelcSignal(QColor(qBound(0, ui->lineEdit_R->text().toInt(), 255),
        qBound(0, ui->lineEdit_G->text().toInt(), 255), qBound(0, ui->lineEdit_B->text().toInt(), 255)));
}

void DmouseConfigView::showSelectColor(const QColor &color)
{
    {
        // The blockers stop textChanged, which would feed the shown colour back into the row as a
        // new pick.
        const QSignalBlocker r(ui->lineEdit_R), g(ui->lineEdit_G), b(ui->lineEdit_B);
        ui->lineEdit_R->setText(QString::number(color.red()));
        ui->lineEdit_G->setText(QString::number(color.green()));
        ui->lineEdit_B->setText(QString::number(color.blue()));
    }
    ui->frame_SelectColor->setStyleSheet(QString("\tQFrame#frame_SelectColor\t{\t\tborder-radius:3px;\t\tborder: 1px "
                                                 "solid rgba(230, 230, 230, 128);\t\tbackground-color: rgb(%1, %2, "
                                                 "%3);\t}\t")
                                             .arg(color.red())
                                             .arg(color.green())
                                             .arg(color.blue()));
}

void DmouseConfigView::onAddColor(int slot)
{
    // The new swatch takes the colour in the fields, not m_baseColor.
    const int R = ui->lineEdit_R->text().toInt();
    const int G = ui->lineEdit_G->text().toInt();
    const int B = ui->lineEdit_B->text().toInt();
    m_swatchArea->addColorItem(slot, R, G, B);
    if (!hasProfile())
        return;
    // The swatch is shown before it is stored; on a failed write the swatches are reloaded from
    // the profile, dropping it again.
    if (!store([&] {
            m_xmlInterface->addCustomColor(
                m_profileXmlPath.constData(), profileIndexText().constData(), userSwatchRecord(slot, R, G, B));
        }))
        showStoredSwatches();
}

void DmouseConfigView::onDeleteColor(int slot)
{
    // Without a profile nothing is stored or reloaded; the swatch area removes its own item.
    if (hasProfile() && !store([&] {
            m_xmlInterface->deleteCustomColor(m_profileXmlPath.constData(), profileIndexText().constData(),
                QByteArray::number(slot).constData());
        }))
        // After the pop-up that asked for the deletion has finished with its swatch.
        QTimer::singleShot(0, this, &DmouseConfigView::showStoredSwatches);
}

// ---- theme and language ----

void DmouseConfigView::changAppTheme()
{
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    const QStringList pointer = theme.TextCheckedColor.split(',');
    // Uses the first three parts of the "r,g,b" text; fewer than three leave the pointer as it
    // was.
    if (pointer.size() >= 3)
        m_colorArea->setPointerColor(QColor(pointer.at(0).trimmed().toInt(), pointer.at(1).trimmed().toInt(),
            pointer.at(2).trimmed().toInt()));
    const QString font = theme.TextFont;
    ui->frame->setStyleSheet(themeStyles::panelFrame("frame", theme));
    ui->scrollArea_2->setStyleSheet(QString("QScrollArea#scrollArea_2, QWidget#qt_scrollarea_viewport, "
                                            "QWidget#scrollAreaWidgetContents{background-color:%1; border:none;}")
                                        .arg(themecolor::clearBackground())
        + themecolor::thinScrollBarSheet(theme.DeviceBottomBgColor));
    ui->frame_DpiColor->setStyleSheet(
        QString("QFrame#frame_DpiColor{border:none; border-left:1px solid rgb(%1);}").arg(theme.DeviceControlDefaultColor));
    ui->frame_BottomXY->setStyleSheet(QString("QFrame#frame_BottomXY{border:none; border-top:1px solid rgb(%1);}"
                                              "QLabel{color:rgb(%2); font-weight:75; font-size:8pt; font-family:'%3';}")
                                          .arg(theme.DeviceControlDefaultColor,
                                              themecolor::readableText(theme.TextCheckedColor,
                                                  { theme.DeviceBottomBgColor }),
                                              font));
    ui->frame_9->setStyleSheet(
        QString("QLabel{color:rgb(%1); font-weight:75; font-size:11pt; font-family:'%3';}"
                "QLineEdit{color:rgb(%1); border:1px solid rgb(%1); background-color:rgb(%2); font-weight:75; "
                "font-size:8pt; font-family:'%3';}"
                "QLineEdit:hover{border:1px solid rgb(%4);} QLineEdit:focus{border:1px solid rgb(%4);}")
            .arg(theme.TextDefaultColor, theme.DeviceRightBgColor, font, theme.TextCheckedColor));
    ui->frame_BottomRight->setStyleSheet(
        QString("QSlider::groove:horizontal{height:4px; border-radius:2px;}"
                "QSlider::sub-page:horizontal{background:rgb(%1); border-radius:2px;}"
                "QSlider::add-page:horizontal{background:rgb(%2); border-radius:2px;}"
                "QSlider::handle:horizontal{width:8px; margin:-2px 0; border-radius:4px; "
                "background:qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, "
                "stop:0.4 rgb(%1), stop:0.6 rgb(255,255,255));}")
            .arg(theme.TextCheckedColor, theme.DeviceColorToolSliderBottomColor));
    ui->frame_XYnum->setStyleSheet(
        QString("QLabel{color:rgb(%1); font-weight:75; font-size:8pt; font-family:'%2';}").arg(theme.TextDefaultColor, font));
    setRangeCaptions();
    // Rebuilt rows read the new theme colours in their constructor.
    loadDpiConfig();
}

void DmouseConfigView::updataAllUI()
{
    // retranslateUi() resets texts from the form, so the range captions are written again after
    // it.
    ui->retranslateUi(this);
    setRangeCaptions();
    loadDpiConfig();
}
