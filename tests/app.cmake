# Tests of the application data: data manager, day log, translations, program start.
zevrin_add_layer_test(tst_datamanager tst_datamanager.cpp)
zevrin_add_layer_test(tst_daylog tst_daylog.cpp)
zevrin_add_layer_test(tst_messagelog tst_messagelog.cpp)
zevrin_add_layer_test(tst_settledsave tst_settledsave.cpp storetestsupport.h)
zevrin_add_layer_test(tst_staletemporaries tst_staletemporaries.cpp storetestsupport.h)
zevrin_add_layer_test(tst_linguist tst_linguist.cpp)
zevrin_add_test(tst_application tst_application.cpp)
# The menu entry the running program must match.
target_compile_definitions(tst_application PRIVATE
    ZEVRIN_DESKTOP_FILE="${PROJECT_SOURCE_DIR}/dist/${ZEVRIN_APP_ID}.desktop")
zevrin_add_layer_test(tst_programstart tst_programstart.cpp)
# Plays another local user who listens on the instance socket.
target_link_libraries(tst_programstart PRIVATE Qt5::Network)
# The version the program must print and the manual page that must say
# what its help says.
target_compile_definitions(tst_programstart PRIVATE
    ZEVRIN_DEFAULTS_INI="${ZEVRIN_DEFAULTS_INI}"
    ZEVRIN_MANUAL_PAGE="${PROJECT_SOURCE_DIR}/dist/zevrin.1")
# Some forty starts of the real program: on a loaded machine (the whole
# suite at -j4) they take longer than the usual limit.
set_tests_properties(tst_programstart PROPERTIES TIMEOUT 600)
zevrin_add_layer_test(tst_instancefolder tst_instancefolder.cpp)
