# Tests of the device link, key engine and macro players.
zevrin_add_layer_test(tst_keyfunctionengine tst_keyfunctionengine.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_devicelink tst_devicelink.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_macroplayer tst_macroplayer.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_linkfuzz tst_linkfuzz.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_test(tst_deviceidentity tst_deviceidentity.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_test(tst_reportparsers tst_reportparsers.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_linkkeythread tst_linkkeythread.cpp linktestsupport.h hidtestsupport.h)
# What an import's check, the key engine and the on-board encoder read of one key item.
zevrin_add_layer_test(tst_importreading tst_importreading.cpp linktestsupport.h hidtestsupport.h)
target_link_libraries(tst_importreading PRIVATE zevrin_onboard_core)
target_compile_definitions(tst_importreading PRIVATE ZEVRIN_CONFIG_DIR="${PROJECT_SOURCE_DIR}/images/configDir")
# What device input leaves in the day log.
zevrin_add_layer_test(tst_inputlog tst_inputlog.cpp linktestsupport.h hidtestsupport.h)
