# Benchmarks of on-board editing: a download to an emulated on-board keyboard.
zevrin_add_bench(bench_onboarddownload bench_onboarddownload.cpp)
target_link_libraries(bench_onboarddownload PRIVATE zevrin_gui)
