# Checks of the source tree and of what the program needs from the system.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_FOUND)
    # The device access rule in udev/ must list every supported device.
    add_test(NAME udev_rules_match_support_list
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/gen_udev_rules.py --check)
    # Layers stay layers: no src/ folder includes one that includes it back.
    add_test(NAME src_folders_without_cycles
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_folder_cycles.py)
    # The package's copyright file names files of this tree, so that its
    # last matching stanza gives each the right licence.
    add_test(NAME copyright_names_source_files
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_copyright.py)
endif()

# The shell screenshot tool runs to its end and cleans up after itself.
set(_shots home_3_pink settings_about_pink tipquestion_pink firmware_pink light_drop_autoripple_nuc121
    light_drop_ripple_gd32f350 light_side_close lightpanel_logo_static_pink lightpanel_deletepopup_pink
    softkeyboard_light keypage_default_light keyeventpage_sidelight_light specialkey_mode drag_overlay
    upgrade_failed_light main_macro_pink light_sync_breath device_unplugged keyeffect_BX459_radar_single_b
    mouseeffect_scroll_linked mouseconfig_rate_blue profiles_menu_mouse macro_recorded_pink onboard_BX404_light
    onboard_BX415_light_fnlayer lcd_gif onboard_downloaded_light)
string(REPLACE ";" "," _shots "${_shots}")
add_test(NAME shellshots_run_to_the_end
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:zevrin_shellshots>
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/shellshots_run -DEXPECTED=${_shots}
        -P ${PROJECT_SOURCE_DIR}/tools/shellshots/check_run.cmake)
set_tests_properties(shellshots_run_to_the_end PROPERTIES
    ENVIRONMENT "ZEVRIN_RESOURCES=${ZEVRIN_RESOURCES_DIR}" TIMEOUT 600)
