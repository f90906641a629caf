# Tests of on-board editing: the on-board layout page and the generated layouts.
zevrin_add_test(tst_onboardpage tst_onboardpage.cpp)
zevrin_add_test(tst_onboardmode tst_onboardmode.cpp hidtestsupport.h)
set_target_properties(tst_onboardmode PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
# The on-board area's menus and explanation panel, and the operations on
# configurations and layers against emulated keyboards.
zevrin_add_test(tst_onboardconfig tst_onboardconfig.cpp hidtestsupport.h)
set_target_properties(tst_onboardconfig PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
# Creating, exporting, importing, deleting and renaming configurations,
# clearing layers, the FN1 key and the factory restore on emulated keyboards.
zevrin_add_test(tst_onboardoperations tst_onboardoperations.cpp hidtestsupport.h)
set_target_properties(tst_onboardoperations PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
# Its operations killed before each file change, one copy of the process per
# kill: long, so run on their own.
add_test(NAME tst_onboardoperations_kills COMMAND tst_onboardoperations killedOperationIsUndoneAtNextStart)
set_tests_properties(tst_onboardoperations_kills PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZEVRIN_RESOURCES=${ZEVRIN_RESOURCES_DIR};ZEVRIN_RUN_KILL_TESTS=1"
    TIMEOUT 900)

# A download to an on-board keyboard without widgets: entries, reports, plan and run.
zevrin_add_layer_test(tst_onboarddownload tst_onboarddownload.cpp)
target_link_libraries(tst_onboarddownload PRIVATE zevrin_onboard_core)

# The device page's download to emulated on-board keyboards.
zevrin_add_test(tst_onboarddownloadpage tst_onboarddownloadpage.cpp)
set_target_properties(tst_onboarddownloadpage PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
