// Counting the heap allocations a benchmark makes, for the loops that must
// make none.
#pragma once

#include <benchmark/benchmark.h>

// Every malloc, calloc and realloc of the process so far (operator new and
// Qt's containers included, as they end in malloc).
long heapAllocations();

// Sets counter name to the allocations since before, per iteration; -1 in
// sanitizer builds, which keep their own allocator and are not counted.
void reportHeapAllocations(benchmark::State &state, const char *name, long before);
