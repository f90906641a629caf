# Tests of the device page's road: device strip, links, loading, switching, applying.
zevrin_add_test(tst_deviceroad tst_deviceroad.cpp linktestsupport.h hidtestsupport.h)
zevrin_add_test(tst_devicelistitem tst_devicelistitem.cpp)

# Devices that come and go: arrivals and removals, status, a receiver's keyboard, the devices' own keys.
zevrin_add_test(tst_devicechanges tst_devicechanges.cpp hidtestsupport.h)
set_target_properties(tst_devicechanges PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
