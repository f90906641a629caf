# The LCD screen's pixels, packets and acknowledged sender, without widgets,
# over an emulated keyboard.
zevrin_add_layer_test(tst_lcdtransfer tst_lcdtransfer.cpp hidtestsupport.h)
target_link_libraries(tst_lcdtransfer PRIVATE zevrin_lcd_core)

# The crop editor and frame tiles, and the LCD dialog against an emulated
# keyboard with a screen.
zevrin_add_test(tst_lcdcropeditor tst_lcdcropeditor.cpp)
zevrin_add_test(tst_lcddialog tst_lcddialog.cpp hidtestsupport.h)
# The LCD firmware upgrade through a device link, and the program's
# resources, which must hold no firmware image.
zevrin_add_test(tst_lcdfirmware tst_lcdfirmware.cpp hidtestsupport.h)
