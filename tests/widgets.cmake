# Tests of the common widgets and the pages on them.
zevrin_add_test(tst_flowlayout tst_flowlayout.cpp)
zevrin_add_test(tst_toast tst_toast.cpp)
zevrin_add_test(tst_paintedwidgets tst_paintedwidgets.cpp)
zevrin_add_test(tst_commonwidgets tst_commonwidgets.cpp)
zevrin_add_test(tst_firmwareinfo tst_firmwareinfo.cpp)
zevrin_add_test(tst_homepage tst_homepage.cpp)
zevrin_add_test(tst_settingsdia tst_settingsdia.cpp)
zevrin_add_test(tst_devicepagepictures tst_devicepagepictures.cpp)
