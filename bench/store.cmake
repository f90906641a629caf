# Benchmarks of the XML store.
zevrin_add_bench(bench_xmlstore bench_xmlstore.cpp benchprofile.cpp)
