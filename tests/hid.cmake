zevrin_add_test(tst_hidchannel tst_hidchannel.cpp hidtestsupport.h)
