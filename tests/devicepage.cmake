# Tests of the DEVICE page.
zevrin_add_test(tst_devicepage tst_devicepage.cpp)
# The test reaches the page's widgets through the forms' generated classes.
set_target_properties(tst_devicepage PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)

# The device page's light tab against emulated devices: effects, the light
# switch, custom light lists and their slots, light synchronisation.
zevrin_add_test(tst_devicepagelight tst_devicepagelight.cpp fulldisktestsupport.h hidtestsupport.h)
set_target_properties(tst_devicepagelight PROPERTIES AUTOUIC_SEARCH_PATHS
    "${PROJECT_SOURCE_DIR}/src/devicepage;${PROJECT_SOURCE_DIR}/src/lighting")

# The special-key mode dialog and the drag rectangle over the keyboard picture.
zevrin_add_test(tst_devicepagewidgets tst_devicepagewidgets.cpp)

# The page's colour theme and language refresh.
zevrin_add_test(tst_devicepagetheme tst_devicepagetheme.cpp devicepagetestsupport.h)
set_target_properties(tst_devicepagetheme PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)

# The profile panel and its operations against emulated devices.
zevrin_add_test(tst_profilepanel tst_profilepanel.cpp hidtestsupport.h)
set_target_properties(tst_profilepanel PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
# Profile import of hostile files and of keys that start programs.
zevrin_add_test(tst_profileimport tst_profileimport.cpp hidtestsupport.h)
set_target_properties(tst_profileimport PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)

# The key-assignment driver of the device page against emulated devices.
zevrin_add_test(tst_keyassignmentdriver tst_keyassignmentdriver.cpp hidtestsupport.h)
set_target_properties(tst_keyassignmentdriver PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
# What a save sends to an emulated mouse, and the notice after it.
zevrin_add_test(tst_mousekeyupload tst_mousekeyupload.cpp linktestsupport.h hidtestsupport.h)

# The on-board key-event pages through the device page's on-board branch.
zevrin_add_test(tst_keyeventpages tst_keyeventpages.cpp hidtestsupport.h)

# The device page's mouse controls: zone links and effects, button clicks.
zevrin_add_test(tst_mousecontrol tst_mousecontrol.cpp hidtestsupport.h)
set_target_properties(tst_mousecontrol PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)

# Every text of the device page, the macro page, the settings and LCD dialogs
# fits its widget, in English, Simplified Chinese and Korean.
zevrin_add_test(tst_textfits tst_textfits.cpp textfitsupport.h hidtestsupport.h)
set_target_properties(tst_textfits PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
# Three languages, each through every page: more than the usual time.
set_tests_properties(tst_textfits PROPERTIES TIMEOUT 900)
zevrin_add_test(tst_savefailures tst_savefailures.cpp fulldisktestsupport.h hidtestsupport.h)
set_target_properties(tst_savefailures PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
