#pragma once

#include <cstddef>

namespace TestSupport {

// Counts operator new calls made while a scope is open (the test binary replaces the global operator new).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    size_t Count() const;

private:
    size_t start;
};

} // namespace TestSupport
