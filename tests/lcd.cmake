# The LCD screen's pixels, packets and acknowledged sender, without widgets,
# over an emulated keyboard.
zevrin_add_layer_test(tst_lcdtransfer tst_lcdtransfer.cpp hidtestsupport.h)
target_link_libraries(tst_lcdtransfer PRIVATE zevrin_lcd_core)

# Pictures measured before they are decoded and GIFs split into frame files,
# without widgets; the hostile files are made by the tests (zlib for PNG).
find_package(ZLIB REQUIRED)
zevrin_add_layer_test(tst_lcdimagefiles tst_lcdimagefiles.cpp lcdpicturefixtures.h)
target_link_libraries(tst_lcdimagefiles PRIVATE zevrin_lcd_core ZLIB::ZLIB)
# Pictures are decoded in the worker the program starts, built beside it.
target_compile_definitions(tst_lcdimagefiles PRIVATE ZEVRIN_PICTURE_WORKER="$<TARGET_FILE:zevrin_picture_worker>")

# The crop editor and frame tiles, and the LCD dialog against an emulated
# keyboard with a screen.
zevrin_add_test(tst_lcdcropeditor tst_lcdcropeditor.cpp)
zevrin_add_test(tst_lcddialog tst_lcddialog.cpp hidtestsupport.h lcdpicturefixtures.h)
target_link_libraries(tst_lcddialog PRIVATE ZLIB::ZLIB)
# The program's application object quit while a picture is decoded.
add_executable(zevrin_lcdquitprobe programs/lcdquitprobe.cpp)
set_target_properties(zevrin_lcdquitprobe PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(zevrin_lcdquitprobe PRIVATE zevrin_gui zevrin_emulator)
target_compile_definitions(zevrin_lcdquitprobe PRIVATE ZEVRIN_PICTURE_WORKER="$<TARGET_FILE:zevrin_picture_worker>")
add_dependencies(tst_lcddialog zevrin_lcdquitprobe)
# Every picture it opens starts a picture worker, and a sanitized one takes
# a good part of a second to start on a busy machine.
set_tests_properties(tst_lcddialog PROPERTIES TIMEOUT 600)
target_compile_definitions(tst_lcddialog PRIVATE ZEVRIN_PICTURE_WORKER="$<TARGET_FILE:zevrin_picture_worker>"
    ZEVRIN_LCD_QUIT_PROBE="$<TARGET_FILE:zevrin_lcdquitprobe>")
# The LCD firmware upgrade through a device link, and the program's
# resources, which must hold no firmware image.
zevrin_add_test(tst_lcdfirmware tst_lcdfirmware.cpp hidtestsupport.h)
