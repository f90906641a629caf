# The mouse layout reader, without widgets.
zevrin_add_layer_test(tst_mouselayout tst_mouselayout.cpp)
target_link_libraries(tst_mouselayout PRIVATE zevrin_mouse_core)

# The mouse lighting engine and its effects on ticks the tests step by hand,
# and its frames to an emulated mouse.
zevrin_add_layer_test(tst_mouselightengine tst_mouselightengine.cpp keylighttestsupport.h hidtestsupport.h)
target_link_libraries(tst_mouselightengine PRIVATE zevrin_mouse_core)

# The mouse lighting page: its cells, zone and link buttons.
zevrin_add_test(tst_mouselightpage tst_mouselightpage.cpp storetestsupport.h)

# The DPI view and its rows on a profile file.
zevrin_add_test(tst_dpiview tst_dpiview.cpp)

# The mouse picture of the key tab: button texts, labels, leader lines.
zevrin_add_test(tst_mousepage tst_mousepage.cpp)
