#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> allocations{0};
std::atomic<int> openCounters{0};
} // namespace

void* operator new(size_t size) {
    if (openCounters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace TestSupport {

AllocationCounter::AllocationCounter() : start(allocations.load()) { ++openCounters; }
AllocationCounter::~AllocationCounter() { --openCounters; }
size_t AllocationCounter::Count() const { return allocations.load() - start; }

} // namespace TestSupport
