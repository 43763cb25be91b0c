// Makes large allocations fail, to see that running out of memory ends only the operation that needed it.
#pragma once

#include <cstddef>

namespace test {

// While it exists, every request to operator new for at least that many bytes throws std::bad_alloc, as it
// would for a file too large for the memory that is left. Smaller ones go on as before.
class FailingAllocation {
public:
    explicit FailingAllocation(size_t bytes);
    FailingAllocation(const FailingAllocation&) = delete;
    ~FailingAllocation();

    bool Happened() const;
};

// While it exists, the allocation that comes after `allowed` others of this thread throws std::bad_alloc,
// and only that one: memory that runs out in the middle of an operation, and is there again for its
// unwinding.
class FailingNthAllocation {
public:
    explicit FailingNthAllocation(long allowed);
    FailingNthAllocation(const FailingNthAllocation&) = delete;
    ~FailingNthAllocation();

    bool Happened() const;
};

}  // namespace test
