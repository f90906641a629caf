# Tests of on-board editing: the on-board layout page and the generated layouts.
zevrin_add_test(tst_onboardpage tst_onboardpage.cpp)
