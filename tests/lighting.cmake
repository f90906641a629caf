# The colour table and its readers link alone: no widgets, no store.
add_executable(tst_lightcolortable tst_lightcolortable.cpp)
set_target_properties(tst_lightcolortable PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(tst_lightcolortable PRIVATE zevrin_lighting_core Qt5::Test)
add_test(NAME tst_lightcolortable COMMAND tst_lightcolortable)
set_tests_properties(tst_lightcolortable PROPERTIES TIMEOUT 300)

# The side strips of the built-in key layouts against the side palettes;
# built once the key-layout reader and the built-in layouts are in.
if(EXISTS ${PROJECT_SOURCE_DIR}/src/keys/keylayout.h AND EXISTS ${PROJECT_SOURCE_DIR}/images/keylayouts.qrc)
    zevrin_add_test(tst_lightsidecells tst_lightsidecells.cpp)
    target_link_libraries(tst_lightsidecells PRIVATE zevrin_lighting_core)
endif()
