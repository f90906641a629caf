# Benchmarks of the LCD screen: a picture download through the acknowledged sender.
zevrin_add_bench(bench_lcdtransfer bench_lcdtransfer.cpp)
target_link_libraries(bench_lcdtransfer PRIVATE zevrin_lcd_core)

# Pictures and GIFs opened in the LCD dialog: peak memory and frame files.
# The hostile files are made by the benchmark, with the tests' fixtures.
find_package(ZLIB REQUIRED)
zevrin_add_bench(bench_lcdpictures bench_lcdpictures.cpp)
target_include_directories(bench_lcdpictures PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_lcdpictures PRIVATE zevrin_gui ZLIB::ZLIB)
# The files are decoded in the picture worker, built beside the program.
add_dependencies(bench_lcdpictures zevrin_picture_worker)
target_compile_definitions(bench_lcdpictures PRIVATE ZEVRIN_PICTURE_WORKER="$<TARGET_FILE:zevrin_picture_worker>")
