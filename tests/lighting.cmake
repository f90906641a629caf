# The colour table and its readers, without widgets.
zevrin_add_layer_test(tst_lightcolortable tst_lightcolortable.cpp)
target_link_libraries(tst_lightcolortable PRIVATE zevrin_lighting_core)

# The side strips of the built-in key layouts against the side palettes;
# built once the key-layout reader and the built-in layouts are in.
if(EXISTS ${PROJECT_SOURCE_DIR}/src/keys/keylayout.h AND EXISTS ${PROJECT_SOURCE_DIR}/images/keylayouts.qrc)
    zevrin_add_test(tst_lightsidecells tst_lightsidecells.cpp)
endif()

# The colour tools' arithmetic, without widgets.
zevrin_add_layer_test(tst_colortoolmath tst_colortoolmath.cpp)
target_link_libraries(tst_colortoolmath PRIVATE zevrin_lighting_core)

# The colour tool widgets: wheel, swatches, level slider, gradient editor.
zevrin_add_test(tst_colortools tst_colortools.cpp)

# The keyboard lighting engine on ticks the tests step by hand.
zevrin_add_layer_test(tst_keylightengine tst_keylightengine.cpp keylighttestsupport.h)
target_link_libraries(tst_keylightengine PRIVATE zevrin_lighting_core)

# The key drop effects and their press queue on hand-stepped ticks.
zevrin_add_layer_test(tst_keydropeffects tst_keydropeffects.cpp keylighttestsupport.h)
target_link_libraries(tst_keydropeffects PRIVATE zevrin_lighting_core)

# The side light's effects on the same hand-stepped ticks.
zevrin_add_layer_test(tst_sidelighteffects tst_sidelighteffects.cpp keylighttestsupport.h)
target_link_libraries(tst_sidelighteffects PRIVATE zevrin_lighting_core)

# Light synchronisation against emulated keyboards.
zevrin_add_layer_test(tst_lightsync tst_lightsync.cpp hidtestsupport.h keylighttestsupport.h)
target_link_libraries(tst_lightsync PRIVATE zevrin_lighting_core)

# The light settings panel on a real profile file.
zevrin_add_test(tst_colorwheeltool tst_colorwheeltool.cpp storetestsupport.h)

# The side-light cell's painting.
zevrin_add_test(tst_sidelightcell tst_sidelightcell.cpp)

# The wheel's pick on a screen scaled by two reads the pixel the user sees.
add_test(NAME tst_colortools_scaled COMMAND tst_colortools wheelPickIsThePicturesPixel wheelPress)
set_tests_properties(tst_colortools_scaled PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;ZEVRIN_RESOURCES=${ZEVRIN_RESOURCES_DIR}"
    TIMEOUT 300)

# The key trail effects and the Wave and Radar effects on hand-stepped ticks.
zevrin_add_layer_test(tst_keytraileffects tst_keytraileffects.cpp keylighttestsupport.h)
target_link_libraries(tst_keytraileffects PRIVATE zevrin_lighting_core)
zevrin_add_layer_test(tst_keywaveeffects tst_keywaveeffects.cpp keylighttestsupport.h)
target_link_libraries(tst_keywaveeffects PRIVATE zevrin_lighting_core)

# A key pressed on an emulated keyboard lights its key through the link.
zevrin_add_layer_test(tst_keylightpress tst_keylightpress.cpp keylighttestsupport.h linktestsupport.h hidtestsupport.h)
target_link_libraries(tst_keylightpress PRIVATE zevrin_lighting_core zevrin_keys_core)

# One custom light list row on a real profile file.
zevrin_add_test(tst_customlightlistitem tst_customlightlistitem.cpp)
set_target_properties(tst_customlightlistitem PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/lighting)
