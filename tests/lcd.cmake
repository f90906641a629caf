# The LCD screen's pixels, packets and acknowledged sender, without widgets,
# over an emulated keyboard.
zevrin_add_layer_test(tst_lcdtransfer tst_lcdtransfer.cpp hidtestsupport.h)
target_link_libraries(tst_lcdtransfer PRIVATE zevrin_lcd_core)

# Pictures measured before they are decoded and GIFs split into frame files,
# without widgets; the hostile files are made by the tests (zlib for PNG).
find_package(ZLIB REQUIRED)
zevrin_add_layer_test(tst_lcdimagefiles tst_lcdimagefiles.cpp lcdpicturefixtures.h)
target_link_libraries(tst_lcdimagefiles PRIVATE zevrin_lcd_core ZLIB::ZLIB)

# The crop editor and frame tiles, and the LCD dialog against an emulated
# keyboard with a screen.
zevrin_add_test(tst_lcdcropeditor tst_lcdcropeditor.cpp)
zevrin_add_test(tst_lcddialog tst_lcddialog.cpp hidtestsupport.h lcdpicturefixtures.h)
target_link_libraries(tst_lcddialog PRIVATE ZLIB::ZLIB)
# The LCD firmware upgrade through a device link, and the program's
# resources, which must hold no firmware image.
zevrin_add_test(tst_lcdfirmware tst_lcdfirmware.cpp hidtestsupport.h)
