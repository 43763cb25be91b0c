// The replacement of every plain form of operator new and delete. They all take their memory from malloc,
// so that the sanitizers see blocks that are handed out and given back in matching ways.
#include "tests/support/memory/failing_allocation.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Qt's threads allocate too.
std::atomic<size_t> smallest_failing{SIZE_MAX};
std::atomic<int> failures{0};

void* allocate(size_t size) {
    if (size >= smallest_failing.load(std::memory_order_relaxed)) {
        failures.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* allocate_or_null(size_t size) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

namespace test {

FailingAllocation::FailingAllocation(size_t bytes) {
    failures = 0;
    smallest_failing = bytes;
}

FailingAllocation::~FailingAllocation() {
    smallest_failing = SIZE_MAX;
}

bool FailingAllocation::Happened() const {
    return failures > 0;
}

}  // namespace test

void* operator new(size_t size) {
    return allocate(size);
}

void* operator new[](size_t size) {
    return allocate(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return allocate_or_null(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return allocate_or_null(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
