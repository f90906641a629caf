# Tests of the device page's road: device strip, links, loading, switching, applying.
zevrin_add_test(tst_deviceroad tst_deviceroad.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_test(tst_devicelistitem tst_devicelistitem.cpp)
