// The light settings panel: its form, zones and effects, sliders, direction,
// applying changes, OK and Cancel.
#include "colorwheeltool.h"
#include "ui_colorwheeltool.h"

#include "app/ddatamanager.h"
#include "app/logcategories.h"
#include "lightpanelrows.h"
#include "slidertoolarea.h"
#include "store/lightconfigrecord.h"
#include "store/safefile.h"
#include "store/xmlinterface.h"
#include "svcolorarea.h"

#include <QButtonGroup>
#include <QDebug>

namespace {
// m_deviceType is 0 for a keyboard and 1 for a mouse. On a keyboard, zone 1 is the side light.
constexpr int kKeyboard = 0;
constexpr int kMouse = 1;
constexpr int kSideZone = 1;

// Blocks applying for as long as it lives; loads nest inside each other.
class LoadingGuard
{
public:
    // The guard saves the flag's earlier value and puts it back on exit. When loads nest, the
    // inner guard restores true, and the flag only returns to false when the outermost guard ends.
    explicit LoadingGuard(bool &flag)
        : m_flag(flag)
        , m_previous(flag)
    {
        m_flag = true;
    }
    ~LoadingGuard() { m_flag = m_previous; }
    // A copy would restore the flag a second time, so copying is forbidden.
    LoadingGuard(const LoadingGuard &) = delete;
    LoadingGuard &operator=(const LoadingGuard &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};
} // namespace

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ColorWheelTool)
{
    // The form must exist first, because the build steps place their widgets in its frames.
    ui->setupUi(this);
    buildColorTools();
    buildSliders();
    buildButtonGroups();

    // Type 1 has nine presets and nine add slots, and the area must be given its type before any
    // swatches are added.
    ui->widget_BasicColor->setAreaType(1);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal, this, &ColorWheelTool::onColorItemSelcSignal);
    connect(ui->widget_BasicColor, &BasicColorArea::sigAddColor, this, &ColorWheelTool::onAddColor);
    connect(ui->widget_BasicColor, &BasicColorArea::sigDeleteColor, this, &ColorWheelTool::onDeleteColor);

    for (QLineEdit *edit : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B }) {
        edit->installEventFilter(this);
        edit->clearFocus();
    }
    installEventFilter(this);

    emit sigInitColorOver();
    qCDebug(lcLighting) << "------------------------------------------- [ ColorWheelTool Init OVER ] "
                           "-------------------------------------------------";
    m_themeCheckedColor = DDataManager::instance()->m_themeColor.TextCheckedColor;
}

ColorWheelTool::~ColorWheelTool()
{
    delete ui;
}

void ColorWheelTool::buildColorTools()
{
    m_colorWheel = new SVColorArea(ui->frame_Color);
    connect(m_colorWheel, &SVColorArea::svChangedSignal, this, &ColorWheelTool::onSvChangedSlot);
    connect(m_colorWheel, &SVColorArea::sigGetRGB, this, &ColorWheelTool::onGetRGB);
    connect(m_colorWheel, &SVColorArea::sigGetHexRGB, this, &ColorWheelTool::onGetHexRGB);
    connect(m_colorWheel, &SVColorArea::sigMoveingStatus, this, &ColorWheelTool::onMoveingStatus);
    connect(m_colorWheel, &SVColorArea::sigMouseIsPress, this, &ColorWheelTool::onSVColorAreaMouseIsPress);
    ui->frame_Color->layout()->addWidget(m_colorWheel);

    // Six stops, each with alpha 180, share one marker colour, (204, 0, 0).
    for (const QColor &color : { QColor(255, 255, 0, 180), QColor(255, 0, 0, 180), QColor(0, 255, 0, 180),
             QColor(0, 0, 255, 180), QColor(255, 0, 255, 180), QColor(0, 255, 255, 180) })
        m_buildUpStops << colorBuildUpInfo { QColor(204, 0, 0, 255), color };
    m_colorBuildUp = new ColorBuildUpToolArea(ui->frame_colorBuildUp);
    // The size is fixed before setColorList, because marker x is taken from the current width. At
    // 185 px the markers land at 0, 34, 68, 102, 136 and 170.
    m_colorBuildUp->setFixedSize(185, 65);
    m_colorBuildUp->setColorList(m_buildUpStops, m_buildUpStops.size());
    // The editor's gradient goes out of the panel as sigSendUpdataColorBuildUp and also reaches
    // onUpdataColorBuildUp, whose body is empty.
    connect(
        m_colorBuildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this, &ColorWheelTool::sigSendUpdataColorBuildUp);
    connect(m_colorBuildUp, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this, &ColorWheelTool::onUpdataColorBuildUp);
    ui->frame_colorBuildUp->layout()->addWidget(m_colorBuildUp);
    ui->frame_colorBuildUp->hide();
}

void ColorWheelTool::buildSliders()
{
    m_brightnessSlider = new SliderToolArea(ui->frame_SliderBrightness);
    m_speedSlider = new SliderToolArea(ui->frame_SliderSpeed);
    for (SliderToolArea *slider : { m_brightnessSlider, m_speedSlider }) {
        // The value set is always one below the maximum, as setLedSelMode and resetLightMode also
        // do.
        slider->setFixedSize(165, 55);
        slider->setMaxNum(4);
        slider->setValue(3);
    }
    setSliderTexts();
    ui->frame_SliderBrightness->layout()->addWidget(m_brightnessSlider);
    ui->frame_SliderSpeed->layout()->addWidget(m_speedSlider);
    // These connections are made after the initial setValue, so the start value never reaches the
    // apply slots.
    connect(
        m_brightnessSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onBrightnessSliderValueChanged);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onSpeedSliderValueChanged);
}

void ColorWheelTool::buildButtonGroups()
{
    // Not exclusive: a direction outside the eight leaves every button off.
    m_directionGroup = new QButtonGroup(this);
    // Each button's id is its lightPanelRows direction value, and idClicked passes that id
    // straight on as the direction.
    m_directionGroup->setExclusive(false);
    m_directionGroup->addButton(ui->pushButton_Right, lightPanelRows::Right);
    m_directionGroup->addButton(ui->pushButton_Left, lightPanelRows::Left);
    m_directionGroup->addButton(ui->pushButton_Up, lightPanelRows::Up);
    m_directionGroup->addButton(ui->pushButton_Down, lightPanelRows::Down);
    m_directionGroup->addButton(ui->pushButton_Dispersion, lightPanelRows::Dispersion);
    m_directionGroup->addButton(ui->pushButton_Gather, lightPanelRows::Gather);
    m_directionGroup->addButton(ui->pushButton_CW, lightPanelRows::CW);
    m_directionGroup->addButton(ui->pushButton_UnCW, lightPanelRows::UnCW);
    connect(m_directionGroup, &QButtonGroup::idClicked, this, &ColorWheelTool::onCurIndexChanged_LedDirection);

    // This group is exclusive. Id 0 picks the mode colour and id 1 the background colour, as
    // resetLightMode shows.
    m_colorTargetGroup = new QButtonGroup(this);
    m_colorTargetGroup->addButton(ui->pushButton_beforeColor, 0);
    m_colorTargetGroup->addButton(ui->pushButton_afterColor, 1);
    connect(
        m_colorTargetGroup, &QButtonGroup::idClicked, this, &ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor);

    // setChecked does not emit idClicked, so setting these start states applies nothing.
    ui->pushButton_Left->setChecked(true);
    ui->pushButton_beforeColor->setChecked(true);
}

// hasStore needs both a store and a non-empty path, so until this call no load or apply touches
// the profile. The zone goes back to 0.
void ColorWheelTool::setCurrentProfile(const QByteArray &profileXmlPath, xmlInterface *store, int profileIndex)
{
    m_profileXmlPath = profileXmlPath;
    m_xmlInterface = store;
    m_currentProfileIndex = profileIndex;
    m_ledSelMode = 0;
    for (QLineEdit *edit : { ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B })
        edit->clearFocus();
    // Focus moves to a button so that none of the three colour edits keeps it.
    ui->pushButton_beforeColor->setFocus();
    loadCustomColors();
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    qCDebug(lcLighting) << "-------------------- *** setSpeedAndBrightnessMaxNum [Keyboard] *** -------------------";
    // The maxima live in slots: 0 for keyboard keys, 1 for the side light, and 2 to 4 for the
    // mouse's around, scroll and logo zones. zoneMaxima maps a mouse zone z to slot 2 + z.
    m_speedMax[0] = speedMax;
    m_brightnessMax[0] = brightnessMax;
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    qCDebug(lcLighting)
        << "-------------------- *** setSideLightSpeedAndBrightnessMaxNum [Side] *** -------------------";
    m_speedMax[1] = speedMax;
    m_brightnessMax[1] = brightnessMax;
    // The keyboard maxima are sent together with the side-light ones, so they should be set first.
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(m_speedMax[0], m_brightnessMax[0], speedMax, brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[2] = speedMax;
    m_brightnessMax[2] = brightnessMax;
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[3] = speedMax;
    m_brightnessMax[3] = brightnessMax;
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_speedMax[4] = speedMax;
    m_brightnessMax[4] = brightnessMax;
}

// The maxima of a zone of the shown device kind; false for any other zone.
bool ColorWheelTool::zoneMaxima(int zone, int *speedMax, int *brightnessMax) const
{
    if (!isDeviceZone(zone))
        return false;
    // For example, mouse zone 1 maps to slot 3.
    const int slot = m_deviceType == kKeyboard ? zone : 2 + zone;
    *speedMax = m_speedMax[slot];
    *brightnessMax = m_brightnessMax[slot];
    return true;
}

// Keyboards have keys and side light, mice three zones. The profile holds a
// light2 element for keyboards too, which nothing may fill.
bool ColorWheelTool::isDeviceZone(int zone) const
{
    // A device type other than 0 or 1 has no zones at all, so nothing is loaded or stored for it.
    if (m_deviceType == kKeyboard)
        return zone == 0 || zone == kSideZone;
    return m_deviceType == kMouse && zone >= 0 && zone <= 2;
}

bool ColorWheelTool::canStoreZone() const
{
    return hasStore() && isDeviceZone(m_ledSelMode);
}

void ColorWheelTool::setLedSelMode(int zone, int ledType, int lightOpenOrClose)
{
    // The zone and type are recorded even when the zone has no maxima, but in that case nothing
    // further happens.
    m_ledSelMode = zone;
    m_ledType = ledType;
    m_lightOpenOrClose = lightOpenOrClose;
    int speedMax = 0;
    int brightnessMax = 0;
    if (!zoneMaxima(zone, &speedMax, &brightnessMax))
        return;

    // The slider slots take the new positions as working values only.
    m_isSliderReady = false;
    // The maximum is set before the value, so the value is always within the new range.
    m_speedSlider->setMaxNum(speedMax);
    m_speedSlider->setValue(speedMax - 1);
    m_brightnessSlider->setMaxNum(brightnessMax);
    m_brightnessSlider->setValue(brightnessMax - 1);
    m_isSliderReady = true;
    // If the zone has a stored record, the load then replaces these slider positions with the
    // stored ones.
    loadLightMode(zone);
}

void ColorWheelTool::setLedType(int ledType, int lightOpenOrClose)
{
    m_ledType = ledType;
    m_lightOpenOrClose = lightOpenOrClose;
    m_colorTarget = 0;
    // ensureItem runs only for a zone that can be stored, and it runs before the load below reads
    // that record.
    if (canStoreZone())
        lightConfigRecord::ensureItem(*m_xmlInterface, m_profileXmlPath.constData(), profileText().constData(),
            m_deviceType, m_ledSelMode, ledType);
    loadLightMode(m_ledSelMode);
}

void ColorWheelTool::loadLightMode(int zone)
{
    // The slider, checkbox and direction changes below trigger the apply slots, and m_isLoading
    // makes applyLightConfigChange return, so loading writes nothing back to the profile.
    LoadingGuard loading(m_isLoading);
    colorInfoData record;
    // The store is queried only when there is a store and the zone belongs to the shown device,
    // thanks to short-circuit evaluation.
    const bool found = hasStore() && isDeviceZone(zone)
        && m_xmlInterface->getLightInfo(
            m_profileXmlPath.constData(), profileText().constData(), zone, m_ledType, record);
    // When nothing is stored, the panel falls back to the defaults. A device zone then reports
    // type 2, and its direction row is hidden.
    if (!found) {
        resetLightMode();
        if (isDeviceZone(zone)) {
            emitSelection(zone, 2);
            ui->frame_Direction->hide();
        }
        return;
    }

    if (m_deviceType == kKeyboard) {
        showKeyboardEffectControls(record.ledType);
    } else {
        ui->frame_Direction->hide();
        m_colorTarget = 0;
        ui->pushButton_beforeColor->setChecked(true);
        showMouseEffectControls(zone, record.ledType);
    }
    m_ledSelMode = zone;
    setWorkingValues(record);
    // The stored record, with a hand-edited colour held to 0..255 before it
    // reaches the engines and the device.
    m_colorInfoData = workingRecord();
    emitSelection(zone, record.ledType);
    // setChecked does not emit clicked, so on_checkBox_FullColorMode_clicked does not run here.
    ui->checkBox_FullColorMode->setChecked(m_ledModeType == 1);
    emit sigLightOpenOrCloseType(m_lightOpenOrClose);
    // The slider slots copy these values back into the same fields, and their apply step is
    // blocked by the loading guard.
    m_brightnessSlider->setValue(record.ledBrightness);
    m_speedSlider->setValue(record.ledSpeed);
    // Restoring the stored direction overrides any default direction the row rules picked in
    // showKeyboardEffectControls.
    if (m_deviceType == kKeyboard)
        selectDirection(record.ledDirection);

    m_editColor = m_ledModeColor;
    styleColorButton(0, m_ledModeColor);
    styleColorButton(1, m_ledBgColor);
    showEditValues(targetColor());
    // After a load a keyboard always shows the colour rows, while for a mouse
    // showMouseEffectControls decides.
    if (m_deviceType == kKeyboard)
        setColourRowsVisible(true);
}

void ColorWheelTool::resetLightMode()
{
    m_editColor = QColor(255, 0, 0);
    showEditValues(m_editColor);
    int speedMax = 0;
    int brightnessMax = 0;
    // The sliders move only for a zone that has maxima, but the working brightness and speed below
    // are set to 3 either way.
    if (zoneMaxima(m_ledSelMode, &speedMax, &brightnessMax)) {
        m_brightnessSlider->setValue(brightnessMax - 1);
        m_speedSlider->setValue(speedMax - 1);
    }
    ui->checkBox_FullColorMode->setChecked(true);
    styleColorButton(0, QColor(255, 0, 0));
    styleColorButton(1, QColor(0, 0, 0));

    m_ledBrightness = 3;
    m_ledSpeed = 3;
    m_ledModeColor = QColor(255, 0, 0);
    m_ledBgColor = QColor(0, 0, 0);
    m_ledModeType = 1;
    m_ledOpenOrClose = 0;
    m_ledUpdate = 0;
    // The defaults are combined with the current zone, type and direction to form the reset
    // record.
    m_colorInfoData = workingRecord();
    // The edits show whichever colour the target buttons have selected.
    showEditValues(m_colorTarget == 1 ? m_ledBgColor : m_ledModeColor);
}

void ColorWheelTool::showKeyboardEffectControls(int ledType)
{
    m_colorTarget = 0;
    ui->pushButton_beforeColor->setChecked(true);
    const lightPanelRows::Rows rows = lightPanelRows::keyboardRows(m_ledSelMode, ledType);
    setColourModeGroupVisible(rows.colourModeGroup);

    if (rows.directionRow) {
        // Only buttons whose id appears in the row's directionButtons stay visible.
        for (QAbstractButton *button : m_directionGroup->buttons())
            button->setVisible(rows.directionButtons.contains(m_directionGroup->id(button)));
        ui->frame_Direction->show();
    } else {
        ui->frame_Direction->hide();
    }
    // A negative default keeps the current direction. Outside a load, choosing a direction here
    // also applies it, with code 4.
    if (rows.defaultDirection >= 0)
        selectDirection(rows.defaultDirection);
    ui->frame_SliderSpeed->setVisible(rows.speedRow);
    // When the rules leave brightnessRow unset, the brightness row is shown.
    ui->frame_SliderBrightness->setVisible(rows.brightnessRow.value_or(true));
}

void ColorWheelTool::showMouseEffectControls(int zone, int ledType)
{
    const lightPanelRows::Rows rows = lightPanelRows::mouseRows(zone, ledType);
    setColourModeGroupVisible(rows.colourModeGroup);
    ui->frame_SliderSpeed->setVisible(rows.speedRow);
    setColourRowsVisible(rows.colourRows);
}

// A shown group starts checked; the stored record then decides.
void ColorWheelTool::setColourModeGroupVisible(bool visible)
{
    ui->pushButton_afterColor->setVisible(visible);
    ui->pushButton->setVisible(visible);
    ui->checkBox_FullColorMode->setVisible(visible);
    // A hidden group leaves full colour mode unchecked, which makes applying store mode type 0.
    ui->checkBox_FullColorMode->setChecked(visible);
}

void ColorWheelTool::setColourRowsVisible(bool visible)
{
    for (QFrame *row : { ui->frame, ui->frame_2, ui->frame_4, ui->frame_Color })
        row->setVisible(visible);
}

void ColorWheelTool::selectDirection(int direction)
{
    // The slot sets m_ledDirection again, checks the matching button and tries to apply the
    // change.
    m_ledDirection = direction;
    onCurIndexChanged_LedDirection(direction);
}

void ColorWheelTool::emitSelection(int zone, int ledType)
{
    // A zone outside the device's zones emits nothing.
    if (m_deviceType == kKeyboard) {
        if (zone == 0)
            emit sigSelectKeyboardLightType(ledType);
        else if (zone == kSideZone)
            emit sigSelectSideLightType(ledType);
    } else if (m_deviceType == kMouse) {
        if (zone == 0)
            emit sigSelectightTypeMouseAround(ledType);
        else if (zone == 1)
            emit sigSelectightTypeMouseScroll(ledType);
        else if (zone == 2)
            emit sigSelectightTypeMouseLogo(ledType);
    }
}

void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    qCDebug(lcLighting) << "----------------selIndex:" << selIndex;
    m_ledDirection = selIndex;
    // The group is not exclusive, so the buttons are checked by hand here. An id that matches none
    // of the eight leaves all of them off.
    for (QAbstractButton *button : m_directionGroup->buttons())
        button->setChecked(m_directionGroup->id(button) == selIndex);
    // The change code names what changed: 1 full colour mode, 2 brightness, 3 speed and 4
    // direction.
    applyLightConfigChange(4);
}

void ColorWheelTool::onUpdataColorBuildUp(QList<double>, QList<QColor>) { }

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    qCDebug(lcLighting) << "------------------------------------valueBrightness:" << valueBrightness;
    m_ledBrightness = valueBrightness;
    applyLightConfigChange(2);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    qCDebug(lcLighting) << "------------------------------------valueSpeed:" << valueSpeed;
    m_ledSpeed = valueSpeed;
    applyLightConfigChange(3);
}

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    m_ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    applyLightConfigChange(1);
}

void ColorWheelTool::applyLightConfigChange(int code)
{
    // Nothing is applied while setLedSelMode rebuilds the sliders, while a load is running, or
    // while the wheel is held down.
    if (!m_isSliderReady || m_isLoading || m_isWheelPressed)
        return;
    if (m_deviceType == kKeyboard && m_ledSelMode == kSideZone && !m_isSideLightSelected)
        return;

    // The listeners are told before the record is rebuilt and reported. This path only overwrites
    // a record that hasLightInfo finds and never creates one.
    emit sigAboutToStoreLight(m_ledSelMode);
    m_ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_colorInfoData = workingRecord();
    emit sigLightConfigHaveChanged(code, m_ledSelMode);
    const bool isHave = canStoreZone()
        && m_xmlInterface->hasLightInfo(
            m_profileXmlPath.constData(), profileText().constData(), m_ledSelMode, m_ledType);
    if (!isHave) {
        qCDebug(lcLighting) << "------------------- isHave == false ------------------ m_ledType:" << m_ledType;
        return;
    }
    qCDebug(lcLighting) << "------------------- isHave == true ------------------ m_ledSelMode" << m_ledSelMode
                        << " m_ledType:" << m_ledType;
    m_xmlInterface->setLightInfo(
        m_profileXmlPath.constData(), profileText().constData(), m_ledSelMode, m_ledType, m_colorInfoData);
}

colorInfoData ColorWheelTool::workingRecord() const
{
    colorInfoData record;
    record.ledKeyboardOrSide = m_ledSelMode;
    record.ledType = m_ledType;
    record.ledBrightness = m_ledBrightness;
    record.ledSpeed = m_ledSpeed;
    record.ledModeR = m_ledModeColor.red();
    record.ledModeG = m_ledModeColor.green();
    record.ledModeB = m_ledModeColor.blue();
    record.ledBgR = m_ledBgColor.red();
    record.ledBgG = m_ledBgColor.green();
    record.ledBgB = m_ledBgColor.blue();
    record.ledDirection = m_ledDirection;
    record.ledModeType = m_ledModeType;
    record.ledOpenOrClose = m_ledOpenOrClose;
    record.ledUpdate = m_ledUpdate;
    return record;
}

// Colours of a hand-edited file are held to 0..255.
void ColorWheelTool::setWorkingValues(const colorInfoData &record)
{
    // The zone comes from m_ledSelMode, not from the record's ledKeyboardOrSide.
    m_ledType = record.ledType;
    m_ledBrightness = record.ledBrightness;
    m_ledSpeed = record.ledSpeed;
    m_ledModeColor
        = QColor(qBound(0, record.ledModeR, 255), qBound(0, record.ledModeG, 255), qBound(0, record.ledModeB, 255));
    m_ledBgColor = QColor(qBound(0, record.ledBgR, 255), qBound(0, record.ledBgG, 255), qBound(0, record.ledBgB, 255));
    m_ledDirection = record.ledDirection;
    m_ledModeType = record.ledModeType;
    m_ledOpenOrClose = record.ledOpenOrClose;
    m_ledUpdate = record.ledUpdate;
}

void ColorWheelTool::storeLightConfig()
{
    // Unlike applyLightConfigChange, this ignores the loading and wheel flags and stores through
    // lightConfigRecord::store.
    emit sigAboutToStoreLight(m_ledSelMode);
    m_ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    m_colorInfoData = workingRecord();
    if (canStoreZone())
        lightConfigRecord::store(
            *m_xmlInterface, m_profileXmlPath.constData(), profileText().constData(), m_colorInfoData);
}

// The effect is stored, then sent, then marked in use. A save that fails on
// the way (the page's save of a custom list included) is told with its
// reason instead of success; one that fails before the sending sends nothing.
void ColorWheelTool::saveCurrentLightMode()
{
    // Each step is checked for failure in turn, so the first failure reported stops the later
    // steps and the success signal.
    const saveFailureWatch watch;
    const auto told = [&] {
        if (watch.failed())
            emit sigSaveFailed(watch.reason());
        return watch.failed();
    };
    storeLightConfig();
    if (told())
        return;
    // A mouse sends the zone with it. On a keyboard, zone 0 sends the key data and any other zone
    // sends the side-light data.
    if (m_deviceType == kMouse)
        emit sigSendSetMouseColorData(m_ledSelMode);
    else if (m_ledSelMode == 0)
        emit sigSendSetKeyboardColorData();
    else
        emit sigSendSetSideColorData();
    if (told())
        return;
    // The effect type marked in use is the one from the record that has just been stored.
    if (canStoreZone())
        m_xmlInterface->setLightUsingIndex(
            m_profileXmlPath.constData(), profileText().constData(), m_ledSelMode, m_colorInfoData.ledType);
    if (told())
        return;
    emit sigSetLightEffectSuccessful();
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    saveCurrentLightMode();
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    qCDebug(lcLighting) << "------------------- Cancel ------------------";
    emit sigLightCancelSettings(m_ledSelMode);
}

QByteArray ColorWheelTool::profileText() const
{
    // The profile index is passed as decimal text, so index 2 becomes "2".
    return QByteArray::number(m_currentProfileIndex);
}

bool ColorWheelTool::hasStore() const
{
    return m_xmlInterface && !m_profileXmlPath.isEmpty();
}

void ColorWheelTool::changAppTheme()
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_themeCheckedColor = theme.TextCheckedColor;
    // The theme colour is text of the form "r,g,b". For example, "0, 170, 255" gives (0, 170,
    // 255), and a missing part becomes 0.
    const QStringList accent = theme.TextCheckedColor.split(QLatin1Char(','));
    m_colorWheel->setPointerColor(QColor(
        accent.value(0).trimmed().toInt(), accent.value(1).trimmed().toInt(), accent.value(2).trimmed().toInt(), 255));
    styleColorButton(0, m_ledModeColor);
    styleColorButton(1, m_ledBgColor);

    // In this style sheet, %1 is the default text colour, %2 the font, %3 the panel background and
    // %4 the checked colour.
    setStyleSheet(QStringLiteral("QLabel { color: rgb(%1); font-weight: 75; font-size: 11pt; font-family: \"%2\"; }"
                                 "QLineEdit { color: rgb(%1); font-weight: 75; font-size: 8pt; font-family: \"%2\";"
                                 " background: rgb(%3); border: 1px solid rgb(%1); }"
                                 "QLineEdit:hover, QLineEdit:pressed { border: 1px solid rgb(%4); }")
                      .arg(theme.TextDefaultColor, theme.TextFont, theme.DeviceRightBgColor, theme.TextCheckedColor));
    // section keeps only the first three comma fields of the hover colour, so rgba(%5, 130) always
    // receives exactly one alpha value.
    ui->frame_5->setStyleSheet(
        QStringLiteral(
            "QPushButton { border-radius: 8px; border: 1px solid rgb(%1); background: rgb(%2); color: rgb(%3);"
            " font-weight: 75; font-size: 10pt; font-family: \"%4\"; }"
            "QPushButton:hover { background: rgba(%5, 130); border: 1px solid rgb(%6); }"
            "QPushButton:pressed { color: rgb(%6); background: rgb(%5); border: 1px solid rgb(%6); }")
            .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextFont,
                theme.DeviceControlHoverColor.section(QLatin1Char(','), 0, 2), theme.TextCheckedColor));

    const QStringList text = theme.DeviceColorToolSliderTextColor.split(QLatin1Char(','));
    for (SliderToolArea *slider : { m_brightnessSlider, m_speedSlider })
        slider->setSliderStyle(text.value(0).trimmed().toInt(), text.value(1).trimmed().toInt(),
            text.value(2).trimmed().toInt(), theme.DeviceColorToolSliderTopColor,
            theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}

void ColorWheelTool::updataAllUI()
{
    // retranslateUi resets only the form's own texts. The slider texts are set in code, so they
    // are set again here.
    ui->retranslateUi(this);
    setSliderTexts();
}

// The sliders' texts are shared with the LCD dialog's, hence their context.
void ColorWheelTool::setSliderTexts()
{
    m_brightnessSlider->setShowText(QCoreApplication::translate("QWidget", "Brightness"),
        QCoreApplication::translate("QWidget", "Dark"), QCoreApplication::translate("QWidget", "Bright"));
    m_speedSlider->setShowText(QCoreApplication::translate("QWidget", "Speed"),
        QCoreApplication::translate("QWidget", "Slow"), QCoreApplication::translate("QWidget", "Fast"));
}
