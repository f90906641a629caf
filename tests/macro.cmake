# Macro recording without widgets: marks, delays, pairing, limits, key tables.
zevrin_add_layer_test(tst_macrorecorder tst_macrorecorder.cpp)
target_link_libraries(tst_macrorecorder PRIVATE zevrin_macro_core)

# The MACRO page: recording into the macro file, key entry and the event rows.
zevrin_add_test(tst_macropage tst_macropage.cpp)

# The rules of the macro list and macro files without widgets.
zevrin_add_layer_test(tst_macrofiles tst_macrofiles.cpp storetestsupport.h)
target_link_libraries(tst_macrofiles PRIVATE zevrin_macro_core)

# The macro list, its rows and menu, and the macro files of the MACRO page.
zevrin_add_test(tst_macrolist tst_macrolist.cpp macrotestsupport.h storetestsupport.h)

# Inserting, changing, deleting and moving the events of the shown macro.
zevrin_add_test(tst_macroediting tst_macroediting.cpp macrotestsupport.h storetestsupport.h)

# One reading of a macro event: the imports' checks, the player and the device encoders.
zevrin_add_layer_test(tst_macroeventreading tst_macroeventreading.cpp storetestsupport.h)
target_link_libraries(tst_macroeventreading PRIVATE zevrin_macro_core zevrin_onboard_core)
