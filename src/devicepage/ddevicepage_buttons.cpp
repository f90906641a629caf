// The device page's selector buttons (key functions and light effects):
// their pictures and captions in the current language.
#include "ddevicepage.h"
#include "ui_ddevicepage.h"

#include "widgets/custombutton.h"

#include <QButtonGroup>

namespace {
// One selector button's default look: the button, the resource path of its picture, and its
// caption as untranslated source text marked with QT_TR_NOOP.
struct SelectorLook
{
    CustomButton *button;
    const char *image;
    // Kept untranslated so each reset looks it up in the current language; QT_TR_NOOP inside
    // DDevicePage members files these texts under the DDevicePage context that DDevicePage::tr
    // searches.
    const char *caption;
};

// Captions are looked up when the list is reset, so a reset after a
// language change shows the new language.
void resetSelectors(const QList<SelectorLook> &looks)
{
    // Every button first gets its picture and translated caption; a caption with no translation
    // comes back as its source text.
    for (const SelectorLook &look : looks)
        look.button->setImageAndText(look.image, DDevicePage::tr(look.caption));
    // Deselecting is a second pass over the list, so once the reset returns no button of that
    // group is left selected, whatever was chosen before.
    for (const SelectorLook &look : looks)
        look.button->setSelected(false);
}
} // namespace

// Fourteen key-function buttons; the last three get pictures and captions here as well, although
// initButtonTexts hides them, so calling this alone leaves their visibility unchanged.
void DDevicePage::resetKeyButtons()
{
    // The braced list becomes a temporary QList that lives until resetSelectors returns.
    resetSelectors({
        { ui->toolButton_Default, ":/images/device/defaultDef.png", QT_TR_NOOP("Default") },
        { ui->toolButton_Macro, ":/images/device/macroDef.png", QT_TR_NOOP("Macro") },
        { ui->toolButton_RemapKey, ":/images/device/RemapKeyDef.png", QT_TR_NOOP("Remap key") },
        { ui->toolButton_Mouse, ":/images/device/mouseDef.png", QT_TR_NOOP("Mouse") },
        { ui->toolButton_Text, ":/images/device/textDef.png", QT_TR_NOOP("Text") },
        { ui->toolButton_Disable, ":/images/device/disableDef.png", QT_TR_NOOP("Disable") },
        { ui->toolButton_Multimedia, ":/images/device/multimediaDef.png", QT_TR_NOOP("Multimedia") },
        { ui->toolButton_CombinationKey, ":/images/device/combinationKeyDef.png", QT_TR_NOOP("key combination") },
        { ui->toolButton_OpenApp, ":/images/device/openAppDef.png", QT_TR_NOOP("Launch application") },
        { ui->toolButton_Shortcuts, ":/images/device/ShortcutsDef.png", QT_TR_NOOP("Shortcuts") },
        { ui->toolButton_SwitchProfile, ":/images/device/SwitchProfileDef.png", QT_TR_NOOP("Switch profile") },
        { ui->toolButton_KeyConfigFunction, ":/images/device/onboardLight/keyConfigDef.png", QT_TR_NOOP("Key config") },
        { ui->toolButton_KBLightAbout, ":/images/device/onboardLight/KBLightModeChangedDef.png",
            QT_TR_NOOP("KB light") },
        { ui->toolButton_SideLightAbout, ":/images/device/onboardLight/SideLightModeChangedDef.png",
            QT_TR_NOOP("Atmosphere light") },
    });
}

// Eighteen effect buttons for the main light, each with the same-named picture from the deviceLed
// resources.
void DDevicePage::resetLedButtons()
{
    resetSelectors({
        { ui->toolButton_Static, ":/images/deviceLed/StaticDef.png", QT_TR_NOOP("Static") },
        { ui->toolButton_Neon, ":/images/deviceLed/NeonDef.png", QT_TR_NOOP("Neon") },
        { ui->toolButton_Breath, ":/images/deviceLed/BreathDef.png", QT_TR_NOOP("Breath") },
        { ui->toolButton_Wave, ":/images/deviceLed/WaveDef.png", QT_TR_NOOP("Wave") },
        { ui->toolButton_Twinkle, ":/images/deviceLed/TwinkleDef.png", QT_TR_NOOP("Twinkle") },
        { ui->toolButton_Snack, ":/images/deviceLed/SnackDef.png", QT_TR_NOOP("Snack") },
        { ui->toolButton_Radar, ":/images/deviceLed/RadarDef.png", QT_TR_NOOP("Radar") },
        { ui->toolButton_Aurora, ":/images/deviceLed/AuroraDef.png", QT_TR_NOOP("Aurora") },
        { ui->toolButton_Ripple, ":/images/deviceLed/RippleDef.png", QT_TR_NOOP("Ripple") },
        { ui->toolButton_SpeedRespond, ":/images/deviceLed/SpeedRespondDef.png", QT_TR_NOOP("Speed Respond") },
        { ui->toolButton_MusicalRhythm, ":/images/deviceLed/MusicalRhythmDef.png", QT_TR_NOOP("Musical Rhythm") },
        { ui->toolButton_MouseDPI, ":/images/deviceLed/DpiDef.png", QT_TR_NOOP("DPI") },
        { ui->toolButton_Cross, ":/images/deviceLed/CrossDef.png", QT_TR_NOOP("Cross") },
        { ui->toolButton_Reactive, ":/images/deviceLed/ReactiveDef.png", QT_TR_NOOP("Reactive") },
        { ui->toolButton_CustomLed, ":/images/deviceLed/CustomLedDef.png", QT_TR_NOOP("Custom") },
        { ui->toolButton_AutoRipple, ":/images/deviceLed/AutoRippleDef.png", QT_TR_NOOP("Auto Ripple") },
        { ui->toolButton_Striation, ":/images/deviceLed/StriationDef.png", QT_TR_NOOP("Striation") },
        { ui->toolButton_Fireworks, ":/images/deviceLed/FireworksDef.png", QT_TR_NOOP("Fireworks") },
    });
}

// Six side-light buttons; four of them share picture files and caption source texts with the main
// effects, so one translation serves both groups.
void DDevicePage::resetSideLedButtons()
{
    resetSelectors({
        { ui->toolButton_SideStatic, ":/images/deviceLed/StaticDef.png", QT_TR_NOOP("Static") },
        { ui->toolButton_SideBreath, ":/images/deviceLed/BreathDef.png", QT_TR_NOOP("Breath") },
        { ui->toolButton_SideWave, ":/images/deviceLed/WaveDef.png", QT_TR_NOOP("Wave") },
        { ui->toolButton_SideNeon, ":/images/deviceLed/NeonDef.png", QT_TR_NOOP("Neon") },
        { ui->toolButton_SideCollision, ":/images/deviceLed/CollisionDef.png", QT_TR_NOOP("Collision") },
        { ui->toolButton_SideClose, ":/images/deviceLed/CloseDef.png", QT_TR_NOOP("Close") },
    });
}

// Four effects for the MouseScrollAndLogo buttons, again reusing the main effects' pictures and
// texts.
void DDevicePage::resetScrollAndLogoLedButtons()
{
    resetSelectors({
        { ui->toolButton_MouseScrollAndLogoStatic, ":/images/deviceLed/StaticDef.png", QT_TR_NOOP("Static") },
        { ui->toolButton_MouseScrollAndLogoNeon, ":/images/deviceLed/NeonDef.png", QT_TR_NOOP("Neon") },
        { ui->toolButton_MouseScrollAndLogoBreath, ":/images/deviceLed/BreathDef.png", QT_TR_NOOP("Breath") },
        { ui->toolButton_MouseScrollAndLogoDPI, ":/images/deviceLed/DpiDef.png", QT_TR_NOOP("DPI") },
    });
}

// Sets all four selector groups and the import and add tooltips, then hides three key buttons;
// running it again after a language change retranslates everything it sets, since each tr call is
// made afresh.
void DDevicePage::initButtonTexts()
{
    resetKeyButtons();
    resetLedButtons();
    resetSideLedButtons();
    resetScrollAndLogoLedButtons();
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
    // Hiding comes after the key reset, which sets these buttons' captions but does not hide them.
    ui->toolButton_KBLightAbout->hide();
    ui->toolButton_SideLightAbout->hide();
    ui->toolButton_KeyConfigFunction->hide();
}
