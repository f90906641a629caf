# Benchmarks of the device link: key latency through the key engine.
zevrin_add_bench(bench_keylatency bench_keylatency.cpp benchprofile.cpp)
# Benchmarks of the device page: applying a profile.
zevrin_add_bench(bench_deviceroad bench_deviceroad.cpp benchprofile.cpp)
target_link_libraries(bench_deviceroad PRIVATE zevrin_gui)
