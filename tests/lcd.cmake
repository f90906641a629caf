# The LCD screen's pixels, packets and acknowledged sender, without widgets,
# over an emulated keyboard.
zevrin_add_layer_test(tst_lcdtransfer tst_lcdtransfer.cpp hidtestsupport.h)
target_link_libraries(tst_lcdtransfer PRIVATE zevrin_lcd_core)
