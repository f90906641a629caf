// The light settings panel of the device page: colour wheel, RGB edits,
// swatches, brightness and speed, direction, OK and Cancel for one light
// zone of the shown keyboard or mouse.
#pragma once

#include "colorbuilduptoolarea.h"
#include "store/profilerecords.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QWidget>

class QButtonGroup;
class QLineEdit;
class SVColorArea;
class SliderToolArea;
class xmlInterface;

namespace Ui {
class ColorWheelTool;
}

// The device page tells the panel the device kind, profile, zone and effect;
// the panel loads that effect's item from the profile, shows the controls the
// effect needs and reports every change the user makes at once: it overwrites
// the effect's stored item and emits sigLightConfigHaveChanged. OK stores the
// item (appending it when missing), records the effect as the zone's
// usingIndex and asks the page to send it. The page reads m_colorInfoData
// after setLedSelMode and setLedType and writes it when it applies a profile.
//
// Loading an effect shows its values without applying them, so a load never
// rewrites the profile or restarts the running effect. Nothing is applied
// before the first setLedSelMode, for the keyboard's side light while the page
// does not have it selected, or while a button is held on the wheel (a drag
// across the disc is applied once, on release).
//
// Thread: GUI thread only; every store call loads and saves the whole file.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    void setCurrentProfile(const QByteArray &profileXmlPath, xmlInterface *store, int profileIndex);
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    // Keyboard zones: 0 keys, 1 side light; mouse: 0 around, 1 scroll, 2 logo.
    void setLedSelMode(int zone, int ledType, int lightOpenOrClose);
    void setLedType(int ledType, int lightOpenOrClose);
    void saveCurrentLightMode();
    void storeLightConfig();
    void clearBasicColor();
    void changAppTheme();
    void updataAllUI();

    SVColorArea *colorWheel() const { return m_colorWheel; }
    SliderToolArea *brightnessSlider() const { return m_brightnessSlider; }
    SliderToolArea *speedSlider() const { return m_speedSlider; }
    ColorBuildUpToolArea *colorBuildUp() const { return m_colorBuildUp; }

    int m_deviceType = 0; // 0 keyboard, 1 mouse
    bool m_isSideLightSelected = false;
    colorInfoData m_colorInfoData;
    // Working value of the record's on/off field; the page writes it with the
    // record when it applies a profile.
    int m_ledOpenOrClose = 0;

signals:
    void sigSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void sigSelectKeyboardLightType(int selLedType);
    void sigSelectSideLightType(int selLedType);
    void sigLightOpenOrCloseType(int ledOpenOrClose);
    void sigSetLightEffectSuccessful();
    // Emitted right before the panel stores a light of that zone for the
    // user: the page settles what the device reported for the zone first.
    void sigAboutToStoreLight(int zone);
    void sigLightCancelSettings(int ledSelMode);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(
        int keyboardSpeedMax, int keyboardBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void sigSelectightTypeMouseAround(int selLedType);
    void sigSelectightTypeMouseScroll(int selLedType);
    void sigSelectightTypeMouseLogo(int selLedType);
    void sigSendSetMouseColorData(int ligetType);
    // A swatch added or deleted, or the effect OK stores, did not reach the
    // profile; reason: the system's words for the failed save, or empty.
    void sigSaveFailed(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSvChangedSlot(int hue, int saturation, int value);
    void onGetRGB(int r, int g, int b);
    void onGetHexRGB(QString strHexRGB);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onSpeedSliderValueChanged(int valueSpeed);
    void onCurIndexChanged_LedBeforeOrAfterColor(int selIndex);
    void onColorItemSelcSignal(QColor color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(QString arg1);
    void on_lineEdit_G_textChanged(QString arg1);
    void on_lineEdit_B_textChanged(QString arg1);
    void onRedValueChangedSlot(int redNum);
    void onGreenValueChangedSlot(int greenNum);
    void onBlueValueChangedSlot(int blueNum);

private:
    void buildColorTools();
    void buildSliders();
    void buildButtonGroups();
    void setSliderTexts();
    bool zoneMaxima(int zone, int *speedMax, int *brightnessMax) const;
    bool isDeviceZone(int zone) const;
    bool canStoreZone() const;
    void loadLightMode(int zone);
    void resetLightMode();
    void showKeyboardEffectControls(int ledType);
    void showMouseEffectControls(int zone, int ledType);
    void setColourModeGroupVisible(bool visible);
    void setColourRowsVisible(bool visible);
    void selectDirection(int direction);
    void emitSelection(int zone, int ledType);
    void applyLightConfigChange(int code);
    colorInfoData workingRecord() const;
    void setWorkingValues(const colorInfoData &record);
    QByteArray profileText() const;
    bool hasStore() const;
    template <typename Write> bool storeSwatches(Write write);
    // Colour editing.
    void styleColorButton(int target, const QColor &color);
    // Shows a colour in the RGB edits without running their handlers: the
    // panel's own updates must not come back as three half-changed colours.
    void showEditValues(const QColor &color);
    QColor targetColor() const;
    void setTargetColor(const QColor &color);
    void onEditTextChanged(QLineEdit *edit, const QString &text, void (ColorWheelTool::*valueSlot)(int));
    int editValue(const QLineEdit *edit) const;
    void loadCustomColors();

    Ui::ColorWheelTool *ui;
    QList<colorBuildUpInfo> m_buildUpStops;
    SVColorArea *m_colorWheel = nullptr;
    ColorBuildUpToolArea *m_colorBuildUp = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_colorTargetGroup = nullptr;

    QColor m_editColor { 0, 0, 0 };
    bool m_isWheelPressed = false;
    int m_lastEditValue = 0;
    bool m_isColorFromEdits = false;
    int m_colorTarget = 0; // 0 effect colour, 1 background colour

    QByteArray m_profileXmlPath;
    xmlInterface *m_xmlInterface = nullptr;
    int m_currentProfileIndex = 1;
    // Keys, side light, mouse around, scroll, logo.
    int m_speedMax[5] = {};
    int m_brightnessMax[5] = {};
    int m_ledType = 0;

    // Working values of the effect being edited.
    int m_ledBrightness = 0;
    int m_ledSpeed = 0;
    QColor m_ledModeColor { 255, 0, 0 };
    QColor m_ledBgColor { 0, 0, 0 };
    int m_ledDirection = 0;
    int m_ledModeType = 1;
    int m_ledUpdate = 0;

    int m_ledSelMode = -1;
    int m_lightOpenOrClose = 0;
    bool m_isSliderReady = false;
    bool m_isLoading = false;
    QString m_themeCheckedColor;
};
