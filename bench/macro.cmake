# Benchmarks of the MACRO page.
zevrin_add_bench(bench_macropage bench_macropage.cpp)
target_link_libraries(bench_macropage PRIVATE zevrin_gui)
