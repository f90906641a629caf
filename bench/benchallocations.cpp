// Counting the heap allocations of a benchmark program: the C allocator's
// entry points, wrapped.
#include "benchallocations.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<long> g_allocations { 0 };
} // namespace

// Qt's containers and strings take their memory from malloc directly, so
// counting operator new alone would miss them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
void __libc_free(void *p);

void *malloc(std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void *realloc(void *p, std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void *p) noexcept
{
    __libc_free(p);
}
}
#endif

long heapAllocations()
{
    return g_allocations.load(std::memory_order_relaxed);
}

void reportHeapAllocations(benchmark::State &state, const char *name, long before)
{
    if (!kCountsAllocations) {
        state.counters[name] = -1;
        return;
    }
    state.counters[name]
        = benchmark::Counter(static_cast<double>(heapAllocations() - before), benchmark::Counter::kAvgIterations);
}
