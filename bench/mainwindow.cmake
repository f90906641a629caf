# Benchmarks of the whole program: start-up time and memory.
zevrin_add_bench(bench_startup bench_startup.cpp)
add_dependencies(bench_startup zevrin zevrin_translations)
target_compile_definitions(bench_startup PRIVATE
    ZEVRIN_EXECUTABLE="$<TARGET_FILE:zevrin>"
    ZEVRIN_RESOURCES_BUILD_DIR="${ZEVRIN_RESOURCES_DIR}")
