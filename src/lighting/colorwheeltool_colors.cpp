// The light panel's colour editing: which colour is edited, the wheel, the
// RGB edits, the swatches and the user's own swatches kept in the profile.
#include "colorwheeltool.h"
#include "ui_colorwheeltool.h"

#include "basiccolorarea.h"
#include "colortoolmath.h"
#include "app/logcategories.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "svcolorarea.h"

#include <QDebug>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// Background and a frame in the theme's accent while hovered or checked.
const char *const kColorButtonSheet = "QPushButton { background-color: rgb(%1, %2, %3);"
                                      " border: 0px solid rgb(65, 115, 130); }"
                                      "QPushButton:hover { border: 2px solid rgb(%4); }"
                                      "QPushButton:unchecked { border: 0px solid rgb(65, 115, 130); }"
                                      "QPushButton:checked { border: 2px solid rgb(%4); }";
} // namespace

void ColorWheelTool::styleColorButton(int target, const QColor &color)
{
    QPushButton *button = target == 1 ? ui->pushButton_afterColor : ui->pushButton_beforeColor;
    button->setStyleSheet(QString::fromLatin1(kColorButtonSheet)
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue())
                              .arg(m_themeCheckedColor));
}

// Each edit has its own blocker scoped to one pass of the loop, so the edit's signals are blocked
// only while its text is set and work again before the next edit is touched.
void ColorWheelTool::showEditValues(const QColor &color)
{
    const int values[3] = { color.red(), color.green(), color.blue() };
    QLineEdit *edits[3] = { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B };
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(edits[i]);
        edits[i]->setText(QString::number(values[i]));
    }
}

// Any target other than 1 means the effect colour; this reads the same choice that setTargetColor
// writes.
QColor ColorWheelTool::targetColor() const
{
    return m_colorTarget == 1 ? m_ledBgColor : m_ledModeColor;
}

void ColorWheelTool::setTargetColor(const QColor &color)
{
    // Only the working value and the button change here; nothing is applied to the device or
    // stored until a caller runs applyLightConfigChange or OK.
    if (m_colorTarget == 1)
        m_ledBgColor = color;
    else
        m_ledModeColor = color;
    styleColorButton(m_colorTarget == 1 ? 1 : 0, color);
}

// Any non-zero index selects the background colour. Switching target reloads the base colour and
// the RGB edits from that target's stored colour and applies nothing.
void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    qCDebug(lcLighting) << "------------------onCurIndexChanged_LedBeforeOrAfterColor->selIndex:" << selIndex;
    m_colorTarget = selIndex;
    m_editColor = selIndex != 0 ? m_ledBgColor : m_ledModeColor;
    styleColorButton(selIndex != 0 ? 1 : 0, m_editColor);
    showEditValues(m_editColor);
}

void ColorWheelTool::onSvChangedSlot(int, int, int) { }

void ColorWheelTool::onGetHexRGB(QString) { }

void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    // The wheel's colour becomes both the base that the ring darkens and the target colour.
    // Applying is left to the press and release handler.
    m_editColor = QColor(r, g, b);
    qCDebug(lcLighting) << "----------------onGetRGB --->>> r:" << r << "  g:" << g << "  b:" << b;
    showEditValues(m_editColor);
    setTargetColor(m_editColor);
}

// The ring darkens the base colour; the base itself stays, so turning the
// ring back brings the colour back.
void ColorWheelTool::onMoveingStatus(int valueRotate, int)
{
    // The darkening is always computed from m_editColor, not from the last shown colour, so
    // successive ring moves do not add up.
    if (valueRotate == 0)
        return;
    const QColor dark = colortoolmath::darkenedByRing(m_editColor, valueRotate);
    showEditValues(dark);
    setTargetColor(dark);
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // The flag is set before the call, so applyLightConfigChange sees the press state this event
    // reports.
    m_isWheelPressed = isMousePress;
    applyLightConfigChange(0);
}

void ColorWheelTool::onColorItemSelcSignal(QColor color)
{
    // The alpha is dropped so that the comparison and the stored colour use RGB only.
    const QColor rgb(color.red(), color.green(), color.blue());
    // While a button is held on the wheel, the base colour and the ring stay as they are.
    // Otherwise the picked colour becomes the new base and the ring returns to zero, so later ring
    // moves darken from it.
    if (!m_isWheelPressed)
        m_editColor = rgb;
    showEditValues(rgb);
    // This is compared before setTargetColor overwrites the target. For example, typing 255 into R
    // while the target is already (255, 0, 0) gives false, so nothing is applied.
    const bool changed = rgb != targetColor();
    setTargetColor(rgb);
    if (!m_isWheelPressed)
        m_colorWheel->resetValueRotate();
    // A swatch always applies, even the colour already set; a typed value
    // only when it changes the colour.
    if (changed || !m_isColorFromEdits)
        applyLightConfigChange(0);
    // Clearing the flag makes the next call, such as a swatch click, count as not typed.
    m_isColorFromEdits = false;
}

int ColorWheelTool::editValue(const QLineEdit *edit) const
{
    // Text that is not a number gives 0, and the result is clamped, so "300" reads as 255.
    return qBound(0, edit->text().toInt(), 255);
}

// Text that is no number counts as 0; a number outside 0..255 puts back the
// last accepted value, which then runs this handler again.
void ColorWheelTool::onEditTextChanged(QLineEdit *edit, const QString &text, void (ColorWheelTool::*valueSlot)(int))
{
    // For example, typing "300" puts back the last accepted value, say "12". That setText emits
    // textChanged again, and the handler then accepts 12. Empty text is 0 and is accepted.
    const int value = text.toInt();
    if (value < 0 || value > 255) {
        edit->setText(QString::number(m_lastEditValue));
        return;
    }
    m_lastEditValue = value;
    (this->*valueSlot)(value);
}

void ColorWheelTool::on_lineEdit_R_textChanged(QString arg1)
{
    onEditTextChanged(ui->lineEdit_R, arg1, &ColorWheelTool::onRedValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_G_textChanged(QString arg1)
{
    onEditTextChanged(ui->lineEdit_G, arg1, &ColorWheelTool::onGreenValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_B_textChanged(QString arg1)
{
    onEditTextChanged(ui->lineEdit_B, arg1, &ColorWheelTool::onBlueValueChangedSlot);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    qCDebug(lcLighting) << "------------------- *** redNum:" << redNum;
    // The flag is set before the colour is passed on, so a typed value that leaves the colour
    // unchanged is not applied. The other two channels are read back from their edits.
    m_isColorFromEdits = true;
    onColorItemSelcSignal(QColor(redNum, editValue(ui->lineEdit_G), editValue(ui->lineEdit_B), 255));
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    qCDebug(lcLighting) << "------------------- *** greenNum:" << greenNum;
    m_isColorFromEdits = true;
    onColorItemSelcSignal(QColor(editValue(ui->lineEdit_R), greenNum, editValue(ui->lineEdit_B), 255));
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    qCDebug(lcLighting) << "------------------- *** blueNum:" << blueNum;
    m_isColorFromEdits = true;
    onColorItemSelcSignal(QColor(editValue(ui->lineEdit_R), editValue(ui->lineEdit_G), blueNum, 255));
}

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    // A press on one of the RGB edits stores its current value as the fallback for out-of-range
    // typing and gives it focus. A press on anything else the filter watches takes focus from all
    // three. The event always goes on to QWidget.
    if (event->type() == QEvent::MouseButtonPress) {
        QLineEdit *edits[3] = { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B };
        bool onEdit = false;
        for (QLineEdit *edit : edits) {
            if (watched == edit) {
                m_lastEditValue = editValue(edit);
                edit->setFocus(Qt::OtherFocusReason);
                onEdit = true;
            }
        }
        if (!onEdit) {
            for (QLineEdit *edit : edits)
                edit->clearFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The swatch row changes before the profile does: a change the profile did
// not take is told with its reason, and the caller shows the stored swatches.
template <typename Write> bool ColorWheelTool::storeSwatches(Write write)
{
    // The result decides whether the caller reloads the stored swatches.
    return savedOrTold(write, [this](const QString &reason) { emit sigSaveFailed(reason); });
}

void ColorWheelTool::onAddColor(int addIndex)
{
    // The new swatch takes the clamped edit values, not m_editColor, and it is shown before the
    // store is written. Without a store it is only shown.
    const int r = editValue(ui->lineEdit_R);
    const int g = editValue(ui->lineEdit_G);
    const int b = editValue(ui->lineEdit_B);
    ui->widget_BasicColor->addColorItem(addIndex, r, g, b);
    if (hasStore() && !storeSwatches([&] {
            m_xmlInterface->addCustomColor(
                m_profileXmlPath.constData(), profileText().constData(), userSwatchRecord(addIndex, r, g, b));
        }))
        loadCustomColors();
}

void ColorWheelTool::onDeleteColor(int delIndex)
{
    // This does not remove the swatch from the row; the row is reloaded from the profile only when
    // the deletion did not reach it.
    if (hasStore() && !storeSwatches([&] {
            m_xmlInterface->deleteCustomColor(
                m_profileXmlPath.constData(), profileText().constData(), QByteArray::number(delIndex).constData());
        }))
        // After the pop-up that asked for the deletion has finished with its swatch.
        QTimer::singleShot(0, this, &ColorWheelTool::loadCustomColors);
}

void ColorWheelTool::clearBasicColor()
{
    ui->widget_BasicColor->clearColorItem();
}

void ColorWheelTool::loadCustomColors()
{
    // Clearing first makes the row mirror the profile exactly; with no store the row ends up
    // empty. Stored components are clamped before they are shown.
    ui->widget_BasicColor->clearColorItem();
    if (!hasStore())
        return;
    QList<customColorInfo> colors;
    m_xmlInterface->getCustomColorList(m_profileXmlPath.constData(), profileText().constData(), colors);
    for (const customColorInfo &color : qAsConst(colors))
        ui->widget_BasicColor->addColorItem(
            color.index, qBound(0, color.colorR, 255), qBound(0, color.colorG, 255), qBound(0, color.colorB, 255));
}
