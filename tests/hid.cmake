# Tests of device communication and the emulated devices.
zevrin_add_layer_test(tst_hidchannel tst_hidchannel.cpp hidtestsupport.h)
zevrin_add_layer_test(tst_hidlisting tst_hidlisting.cpp hidtestsupport.h)
zevrin_add_layer_test(tst_hotplug tst_hotplug.cpp hidtestsupport.h)
zevrin_add_layer_test(tst_reportbuilders tst_reportbuilders.cpp hidtestsupport.h)
zevrin_add_layer_test(tst_hidfuzz tst_hidfuzz.cpp hidtestsupport.h)
zevrin_add_layer_test(tst_emulator tst_emulator.cpp hidtestsupport.h)
