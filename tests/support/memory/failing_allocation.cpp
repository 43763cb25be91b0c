// The replacement of every plain form of operator new and delete. They all take their memory from malloc,
// so that the sanitizers see blocks that are handed out and given back in matching ways.
#include "tests/support/memory/failing_allocation.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

// Qt's threads allocate too.
std::atomic<size_t> smallest_failing{SIZE_MAX};
std::atomic<int> failures{0};
// Below zero when no allocation is counted; only the thread that counts takes part.
std::atomic<long> allocations_before_failure{-1};
std::atomic<std::thread::id> counting_thread;

bool is_the_one_to_fail() {
    if (allocations_before_failure.load(std::memory_order_relaxed) < 0 ||
        counting_thread.load(std::memory_order_relaxed) != std::this_thread::get_id())
        return false;
    return allocations_before_failure.fetch_sub(1, std::memory_order_relaxed) == 0;
}

void* allocate(size_t size) {
    if (size >= smallest_failing.load(std::memory_order_relaxed) || is_the_one_to_fail()) {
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

FailingNthAllocation::FailingNthAllocation(long allowed) {
    failures = 0;
    counting_thread = std::this_thread::get_id();
    allocations_before_failure = allowed;
}

FailingNthAllocation::~FailingNthAllocation() {
    allocations_before_failure = -1;
}

bool FailingNthAllocation::Happened() const {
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
