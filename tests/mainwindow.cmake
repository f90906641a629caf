# Tests of the main window and its dialogs.
zevrin_add_test(tst_mainwindowlogic tst_mainwindowlogic.cpp)

add_executable(zevrin_quitprobe programs/quitprobe.cpp)
set_target_properties(zevrin_quitprobe PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(zevrin_quitprobe PRIVATE zevrin_gui zevrin_emulator)

zevrin_add_test(tst_mainwindow tst_mainwindow.cpp)
add_dependencies(tst_mainwindow zevrin_quitprobe)
target_compile_definitions(tst_mainwindow PRIVATE ZEVRIN_QUIT_PROBE="$<TARGET_FILE:zevrin_quitprobe>")
zevrin_add_test(tst_livelanguage tst_livelanguage.cpp)
zevrin_add_test(tst_startfailure tst_startfailure.cpp hidtestsupport.h)
