# Benchmarks of the XML store.
zevrin_add_bench(bench_xmlstore bench_xmlstore.cpp benchprofile.cpp)
# Grows the profile file of a data folder to a given size (bench/profile_home.sh).
zevrin_add_bench(profilehome profilehome.cpp benchprofile.cpp)
