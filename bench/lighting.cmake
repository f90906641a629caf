# Benchmarks of the lighting engines: the colour table.
zevrin_add_bench(bench_lightcolortable bench_lightcolortable.cpp)
target_link_libraries(bench_lightcolortable PRIVATE zevrin_lighting_core)
