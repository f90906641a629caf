// The key-light actions of an on-board key.
#include "dkeyboardlightcustomeventpage.h"

namespace {

// "Light recording" stands above the custom lights although its type is the higher one.
const QVector<keyEventOption> kKeyboardLightOptions {
    { "radioButton_OverallLightList", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Overall light"), 20, 0,
        kKeepSubValue, 1 },
    { "radioButton_InteractionLightList", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Interaction light"), 20,
        1, kKeepSubValue, 1 },
    { "radioButton_AllLightList", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "All light"), 20, 2, kKeepSubValue,
        1 },
    { "radioButton_StaticMode", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Static"), 20, 3, kKeepSubValue, 1 },
    { "radioButton_BrightnessUp", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Brightness +"), 21, 0,
        kKeepSubValue, 2 },
    { "radioButton_BrightnessDown", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Brightness -"), 21, 1,
        kKeepSubValue, 2 },
    { "radioButton_SpeedAdd", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Speed +"), 22, 0, kKeepSubValue, 3 },
    { "radioButton_SpeedLessen", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Speed -"), 22, 1, kKeepSubValue,
        3 },
    { "radioButton_DirectionAddOne", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction +1"), 23, 0,
        kKeepSubValue, 4 },
    { "radioButton_DirectionLessenOne", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction -1"), 23, 1,
        kKeepSubValue, 4 },
    { "radioButton_DirectionLoop", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction Loop"), 23, 2,
        kKeepSubValue, 4 },
    { "radioButton_FullColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Into full color"), 24, 0,
        kKeepSubValue, 5 },
    { "radioButton_TopColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Top color changed"), 24, 1,
        kKeepSubValue, 5 },
    { "radioButton_BottomColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Bottom color changed"), 24, 2,
        kKeepSubValue, 5 },
    { "radioButton_CloseAll", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Close all"), 26, 0, 0, 6 },
    { "radioButton_CloseBackLight", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Close back light"), 26, 1, 0,
        6 },
    { "radioButton_StopBackLight", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Stop back light"), 26, 0, 1, 6 },
    { "radioButton_LightRecording", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Light recording"), 27, 0, 0,
        7 },
    { "radioButton_IntoCustomLight01", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Custom 1"), 25, 0,
        kKeepSubValue, 7 },
    { "radioButton_IntoCustomLight02", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Custom 2"), 25, 1,
        kKeepSubValue, 7 },
};

// The captions are only marked by QT_TRANSLATE_NOOP, which leaves the strings as they are, under
// the context "DKeyboardLightCustomEventPage", the same context the constructor hands to
// DKeyEventPage; the two must change together. label_4 is the object name of the title label.
const keyEventTexts kKeyboardLightTexts { "label_4", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "KB light"),
    QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "OK"),
    QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Cancel") };
} // namespace

// Each option row carries its own number in the third field, 20 to 27; rows that share one differ
// in the fourth or fifth field, as Close all (26, 0, 0) and Stop back light (26, 0, 1) differ only
// in the fifth.
DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DKeyEventPage(KeyOperateType::KeyboardLightMode, "DKeyboardLightCustomEventPage", parent)
{
    // Set before setForm, so the page already holds KeyboardLightClose as its close type, beside
    // the KeyboardLightMode given to the base, when the form is built.
    m_closeType = static_cast<int>(KeyOperateType::KeyboardLightClose);
    // The form is the twenty rows of kKeyboardLightOptions and the texts above; the last field of
    // the rows runs 1 to 7 in table order, with Light recording taking the same 7 as the two
    // custom lights below it.
    setForm(kKeyboardLightTexts, kKeyboardLightOptions, true);
}
