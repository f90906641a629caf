# Benchmarks of the lighting engines: the colour table.
zevrin_add_bench(bench_lightcolortable bench_lightcolortable.cpp benchallocations.cpp)
target_link_libraries(bench_lightcolortable PRIVATE zevrin_lighting_core)

# The keyboard and mouse lighting engines: ticks, frames, allocations of a
# tick and synchronised CPU time.
zevrin_add_bench(bench_lighting bench_lighting.cpp benchallocations.cpp)
target_link_libraries(bench_lighting PRIVATE zevrin_lighting_core zevrin_mouse_core)
