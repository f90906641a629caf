# Benchmarks of the device link: key latency through the key engine.
zevrin_add_bench(bench_keylatency bench_keylatency.cpp benchprofile.cpp)
# Benchmarks of the device page: applying a profile.
zevrin_add_bench(bench_deviceroad bench_deviceroad.cpp benchprofile.cpp)
target_link_libraries(bench_deviceroad PRIVATE zevrin_gui)
# The same key latency through the HID library, on a scripted device behind a
# pseudo-terminal (the shim lets the library open it; the benchmark preloads
# it into itself).
add_library(ptyhidshim MODULE ptyhidshim.cpp)
target_link_libraries(ptyhidshim PRIVATE ${CMAKE_DL_LIBS})
zevrin_add_bench(bench_keylatency_hidapi bench_keylatency_hidapi.cpp benchprofile.cpp)
add_dependencies(bench_keylatency_hidapi ptyhidshim)
target_compile_definitions(bench_keylatency_hidapi PRIVATE ZEVRIN_PTY_SHIM="$<TARGET_FILE:ptyhidshim>")
