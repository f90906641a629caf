# Benchmarks of the device link: key latency through the key engine.
zevrin_add_bench(bench_keylatency bench_keylatency.cpp benchprofile.cpp)
