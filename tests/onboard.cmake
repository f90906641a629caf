# Tests of on-board editing: the on-board layout page and the generated layouts.
zevrin_add_test(tst_onboardpage tst_onboardpage.cpp)
zevrin_add_test(tst_onboardmode tst_onboardmode.cpp hidtestsupport.h)
set_target_properties(tst_onboardmode PROPERTIES AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/src/devicepage)
