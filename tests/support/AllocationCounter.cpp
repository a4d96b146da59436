/*
 * Replaces the global operator new and delete with malloc and free, and adds to a running total
 * while at least one AllocationCounter is open. A counter notes the total when it opens and
 * Count() returns the growth since, so counters can overlap. The total is shared by all threads.
 */
#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> allocations{0};
std::atomic<int> openCounters{0};
} // namespace

namespace {
void* CountedAllocation(size_t size) noexcept {
    // Relaxed order is enough, as these numbers guard no other memory.
    if (openCounters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failed allocation, so an empty request
    // asks for one byte.
    return std::malloc(size ? size : 1);
}
void* CountedAllocationOrThrow(size_t size) {
    if (void* p = CountedAllocation(size)) return p;
    throw std::bad_alloc();
}
} // namespace

// Every plain form is replaced together, so each allocation meets its own deallocation.
void* operator new(size_t size) { return CountedAllocationOrThrow(size); }
void* operator new[](size_t size) { return CountedAllocationOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace TestSupport {

// The total is noted before counting is switched on: starting at 7, three allocations make 10 and
// Count() gives 3.
AllocationCounter::AllocationCounter() : start(allocations.load()) { ++openCounters; }
AllocationCounter::~AllocationCounter() { --openCounters; }
size_t AllocationCounter::Count() const { return allocations.load() - start; }

} // namespace TestSupport
