# Benchmarks of device communication: the HID channel.
zevrin_add_bench(bench_hidchannel bench_hidchannel.cpp)
zevrin_add_bench(bench_listinggap bench_listinggap.cpp)
