# Benchmarks of the LCD screen: a picture download through the acknowledged sender.
zevrin_add_bench(bench_lcdtransfer bench_lcdtransfer.cpp)
target_link_libraries(bench_lcdtransfer PRIVATE zevrin_lcd_core)
