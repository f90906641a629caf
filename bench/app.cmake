# Benchmarks of the application data: the day log.
zevrin_add_bench(bench_daylog bench_daylog.cpp)
