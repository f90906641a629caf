# Benchmark of the LCD firmware stream through the acknowledged sender.
zevrin_add_bench(bench_lcdfirmware bench_lcdfirmware.cpp)
target_link_libraries(bench_lcdfirmware PRIVATE zevrin_lcd_core)
