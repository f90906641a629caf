// One theme's colours and font family, as the theme files give them.
#pragma once

#include <QString>

#include <array>

// The keys of a theme file's [ThemeColor] group, in record order: 67 colours
// and the font family. Style-sheet templates of every page are filled from
// these fields by name, so the order here is the order of the files.
#define ZEVRIN_THEME_COLOR_KEYS(X)                                                                                     \
    X(TextDefaultColor) X(TextHoverColor) X(TextCheckedColor) X(AllBgColor) X(AllThemeColor) X(MainWidgetBgColor)      \
    X(MainWidgetBorderColor) X(MainWidgetTitleColorStart) X(MainWidgetTitleColorStop) X(HomeBgColor)                   \
    X(HomeScrollBarBgColor) X(HomeDeviceItemBgColor) X(HomeDeviceItemBorderColor) X(HomeDeviceItemProductTextColor)    \
    X(HomeDeviceItemNameTextColor) X(MacroBorderColor) X(MacroLeftBgColor) X(MacroCenterBgColor) X(MacroRightBgColor)  \
    X(MacroListItemTextColor) X(MacroListItemSelectedColor) X(MacroListItemHoverColor) X(DeviceBorderColor)            \
    X(DeviceLeftBgColor) X(DeviceCenterBgColor) X(DeviceRightBgColor) X(DeviceKeyClickedColor)                         \
    X(DeviceKeyHaveCustomColor) X(DeviceLeftAreaItemHoverColor) X(DeviceLeftAreaItemSelectedColor)                     \
    X(DeviceLeftAreaItemTextDefaultColor) X(DeviceLeftAreaItemTextSelectedColor) X(DeviceControlDefaultColor)          \
    X(DeviceControlHoverColor) X(DeviceListAreaDefaultBgColor) X(DeviceListItemHoverBgColor)                           \
    X(DeviceListItemHorizontalBgColor) X(DeviceColorToolSliderTextColor) X(DeviceColorToolSliderTopColor)              \
    X(DeviceColorToolSliderBottomColor) X(DeviceBottomBgColor) X(DeviceOnboardBgColor) X(DeviceOnboardButColor)        \
    X(DeviceOnboardButDefaultTextColor) X(DeviceSoftkeyboardButColor) X(DeviceSoftkeyboardButDefaultTextColor)         \
    X(DeviceMouseBgColor) X(DeviceMouseDrawLineColor) X(DeviceMouseDrawEllipseColor) X(DeviceMouseLeftKeyTextColor)    \
    X(DeviceMouseDrawLineLeftKeyColor) X(DeviceMouseDrawEllipseLeftKeyColor) X(DeviceMouseDpiConfigItemHoverColor)     \
    X(DeviceMouseDpiConfigItemSelectedColor) X(SettingsTitleColorStart) X(SettingsTitleColorStop) X(SettingsBgColor)   \
    X(SettingsBorderColor) X(SettingsControlBorderColor) X(SettingsControlDefaultColor) X(SettingsControlHoverBgColor) \
    X(SettingsControlSelectedBgColor) X(UpgradeBgColor) X(UpgradeBorderColor) X(UpgradeItemBorderColor)                \
    X(UpgradeProgressBarTopColor) X(UpgradeProgressBarBottomColor) X(TextFont)

// One theme: colours as "r,g,b" or "r,g,b,a" and the font family. A plain
// value; pages copy it before filling their style sheets.
struct ThemeColor
{
#define ZEVRIN_THEME_FIELD(name) QString name;
    ZEVRIN_THEME_COLOR_KEYS(ZEVRIN_THEME_FIELD)
#undef ZEVRIN_THEME_FIELD

    static constexpr int fieldCount = 68;

    // Key names in record order; the last one is the font family.
    static const std::array<const char *, fieldCount> &keys();
    // The field with record index i (0..67).
    QString &field(int i);
    const QString &field(int i) const;
};
