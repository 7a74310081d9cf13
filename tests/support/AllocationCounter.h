#pragma once
// Counts heap allocations made through operator new, for tests that show a hot path allocates
// nothing. Linking this file replaces the global operator new of the test binary with a counting
// one (plain malloc underneath).

#include <cstdint>

namespace testsupport {

class AllocationCounter {
public:
    AllocationCounter();
    // Allocations on any thread since construction.
    uint64_t Count() const;

private:
    uint64_t start_;
};

}  // namespace testsupport
