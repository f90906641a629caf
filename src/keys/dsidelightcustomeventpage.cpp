// The side-light actions of an on-board key.
#include "dsidelightcustomeventpage.h"

namespace {

// Closing the side light is Value 2, stopping it Value 0: the keyboard tells them by the mode.
const QVector<keyEventOption> kSideLightOptions {
    { "radioButton_OverallLightList", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Overall light"), 30, 0,
        kKeepSubValue, 1 },
    { "radioButton_InteractionLightList", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Interaction light"), 30, 1,
        kKeepSubValue, 1 },
    { "radioButton_AllLightList", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "All light"), 30, 2, kKeepSubValue,
        1 },
    { "radioButton_BrightnessUp", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Brightness +"), 31, 0, kKeepSubValue,
        2 },
    { "radioButton_BrightnessDown", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Brightness -"), 31, 1,
        kKeepSubValue, 2 },
    { "radioButton_SpeedAdd", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Speed +"), 32, 0, kKeepSubValue, 3 },
    { "radioButton_SpeedLessen", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Speed -"), 32, 1, kKeepSubValue, 3 },
    { "radioButton_FullColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Into full color"), 33, 0, kKeepSubValue,
        4 },
    { "radioButton_TopColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Top color changed"), 33, 1, kKeepSubValue,
        4 },
    { "radioButton_BottomColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Bottom color changed"), 33, 2,
        kKeepSubValue, 4 },
    { "radioButton_CloseSideLight", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Close side light"), 34, 2, 0, 5 },
    { "radioButton_StopSideLight", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Stop side light"), 34, 0, 1, 5 },
};

// The caption label's object name and its text, then the OK and Cancel texts, all marked under the
// same context string as the option table above, whose entries carry types 30 to 34: light list,
// brightness, speed, colour, then close or stop.
const keyEventTexts kSideLightTexts { "label_12", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Atmosphere light"),
    QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "OK"), QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Cancel") };
} // namespace

// The operate type and the context string go to the base; the string matches the one the tables
// mark their texts with.
DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DKeyEventPage(KeyOperateType::SideLightMode, "DSideLightCustomEventPage", parent)
{
    // The close operate type is set before setForm is called, so it is in place while the form is
    // built from the tables.
    m_closeType = static_cast<int>(KeyOperateType::SideLightClose);
    // Builds the form from the caption texts and the twelve side-light options; the close and stop
    // options share type 34 and differ in Value and in the fifth field (0 for close, 1 for stop).
    setForm(kSideLightTexts, kSideLightOptions, false);
}
