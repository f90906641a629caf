# Tests of the device link, key engine and macro players.
zevrin_add_layer_test(tst_keyfunctionengine tst_keyfunctionengine.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_devicelink tst_devicelink.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_macroplayer tst_macroplayer.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_linkfuzz tst_linkfuzz.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_test(tst_deviceidentity tst_deviceidentity.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_test(tst_reportparsers tst_reportparsers.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_layer_test(tst_linkkeythread tst_linkkeythread.cpp linktestsupport.h hidtestsupport.h)
