# The key library's tests link it alone, without widgets.
add_executable(tst_keyassignment tst_keyassignment.cpp)
set_target_properties(tst_keyassignment PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(tst_keyassignment PRIVATE zevrin_keys_core Qt5::Test)
target_compile_definitions(tst_keyassignment PRIVATE ZEVRIN_TRANSLATION_DIR="${PROJECT_SOURCE_DIR}/translation")
add_test(NAME tst_keyassignment COMMAND tst_keyassignment)

# The mouse button function report, byte for byte.
add_executable(tst_mousekeyreport tst_mousekeyreport.cpp)
set_target_properties(tst_mousekeyreport PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(tst_mousekeyreport PRIVATE zevrin_keys_core Qt5::Test)
add_test(NAME tst_mousekeyreport COMMAND tst_mousekeyreport)

add_executable(tst_keylayout tst_keylayout.cpp)
set_target_properties(tst_keylayout PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(tst_keylayout PRIVATE zevrin_keys_core Qt5::Test)
add_test(NAME tst_keylayout COMMAND tst_keylayout)

# The built-in layouts against the device list; reads the texts as written,
# member order included.
zevrin_add_test(tst_keylayoutdata tst_keylayoutdata.cpp)
target_link_libraries(tst_keylayoutdata PRIVATE PkgConfig::CJSON)

# The key pages on a real store, and the engine on what they saved.
zevrin_add_test(tst_keypages tst_keypages.cpp linktestsupport.h)
zevrin_add_test(tst_keyboardpage tst_keyboardpage.cpp)

# The on-screen keyboard and its key buttons.
zevrin_add_test(tst_softkeyboard tst_softkeyboard.cpp)

# The remap and key-combination pages, with the soft keyboard forwarding clicks.
zevrin_add_test(tst_keycapturepages tst_keycapturepages.cpp linktestsupport.h)

# The macro-binding and default pages: key items, the profile's macro copies, and playing a bound key.
zevrin_add_test(tst_macrobinding tst_macrobinding.cpp linktestsupport.h)

# The custom-event list under the keyboard picture.
zevrin_add_test(tst_customeventlist tst_customeventlist.cpp)
set_target_properties(tst_customeventlist PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/keys)
