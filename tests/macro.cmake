# Macro recording without widgets: marks, delays, pairing, limits, key tables.
zevrin_add_layer_test(tst_macrorecorder tst_macrorecorder.cpp)
target_link_libraries(tst_macrorecorder PRIVATE zevrin_macro_core)

# The MACRO page: recording into the macro file, key entry and the event rows.
zevrin_add_test(tst_macropage tst_macropage.cpp)
