# The colour table's benchmark links only the lighting library.
add_executable(bench_lightcolortable bench_lightcolortable.cpp)
set_target_properties(bench_lightcolortable PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(bench_lightcolortable PRIVATE zevrin_lighting_core benchmark::benchmark)
