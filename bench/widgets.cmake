# Benchmarks of the common widgets.
zevrin_add_bench(bench_flowlayout bench_flowlayout.cpp)
target_link_libraries(bench_flowlayout PRIVATE zevrin_gui)
