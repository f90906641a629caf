zevrin_add_bench(bench_daylog bench_daylog.cpp)
