#include "winpp/base/heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "winpp/base/error_handler.h"

namespace {

enum HeapError { kOutOfMemory, kTooBig, kCorruptBefore, kCorruptAfter, kWrongCount, kWrongTotal, kNotInHeap };

constexpr const char* kMessages[] = {
    "out of memory",
    "size request %lu too big",
    "block %04x:%04x corrupt before",
    "block %04x:%04x corrupt after",
    "block count %u wrong, should be %u",
    "total size %ld wrong, should be %ld",
    "pointer %04x:%04x not in heap",
    "%u blocks which can't be freed",
};

constexpr ErrorHandler kErrors("HeapHdr", kMessages);

constexpr uint32_t kMagic = 0x4EF2;
constexpr unsigned char kGuard = 0xE1;

// The magic comes last, where a write before the data hits it first.
struct alignas(std::max_align_t) HeapHdr {
    HeapHdr* older;
    HeapHdr* newer;
    size_t size;
    uint64_t magic;

    unsigned char* Data() { return reinterpret_cast<unsigned char*>(this + 1); }
    static HeapHdr* Of(void* data) { return static_cast<HeapHdr*>(data) - 1; }
};

constexpr size_t kOverhead = sizeof(HeapHdr) + sizeof kGuard;

struct Heap {
    HeapHdr* newest = nullptr;
    size_t block_count = 0;
    size_t requested_bytes = 0;
    bool check_on_free = true;
    OutOfMemoryHandler out_of_memory = nullptr;
};

constinit Heap heap;

[[noreturn]] void fail_at(HeapError error, const void* data) {
    const auto [segment, offset] = address_halves(data);
    kErrors.Fatal(error, segment, offset);
}

void check_magic(HeapHdr* header) {
    if (header->magic != kMagic) fail_at(kCorruptBefore, header->Data());
}

// The link that points to the header, or null.
HeapHdr** heap_find_block(const HeapHdr* header) {
    for (HeapHdr** link = &heap.newest; *link; link = &(*link)->older) {
        check_magic(*link);
        if (*link == header) return link;
    }
    return nullptr;
}

// A sound header knows its link, so only a suspect one costs a walk.
HeapHdr** find_link(HeapHdr* header) {
    if (heap.check_on_free || header->magic != kMagic) return heap_find_block(header);
    HeapHdr** link = header->newer ? &header->newer->older : &heap.newest;
    return *link == header ? link : heap_find_block(header);
}

}  // namespace

void* heap_alloc(size_t size) {
    if (size > kMaxHeapRequest) kErrors.Fatal(kTooBig, size);
    if (size == 0) return nullptr;

    HeapHdr* header;
    while (!(header = static_cast<HeapHdr*>(std::calloc(1, size + kOverhead)))) {
        if (!heap.out_of_memory || !heap.out_of_memory(size + kOverhead)) throw std::bad_alloc();
    }
    *header = {heap.newest, nullptr, size, kMagic};
    header->Data()[size] = kGuard;
    if (heap.newest) heap.newest->newer = header;
    heap.newest = header;
    heap.requested_bytes += size;
    ++heap.block_count;
    return header->Data();
}

void* heap_alloc_array(size_t count, size_t size) {
    size_t product;
    return heap_alloc(__builtin_mul_overflow(count, size, &product) ? SIZE_MAX : product);
}

void* heap_realloc(void* block, size_t size) {
    void* moved = heap_alloc(size);
    if (moved && block) std::memcpy(moved, block, std::min(size, HeapHdr::Of(block)->size));
    heap_free(block);
    return moved;
}

void* heap_memdup(const void* bytes, size_t size) {
    return size == 0 ? nullptr : std::memcpy(heap_alloc(size), bytes, size);
}

char* heap_strdup(const char* text) {
    return static_cast<char*>(heap_memdup(text, std::strlen(text) + 1));
}

void heap_free(void* block) {
    if (!block) return;
    if (heap.check_on_free) heap_check();

    HeapHdr* header = HeapHdr::Of(block);
    HeapHdr** link = find_link(header);
    if (!link) fail_at(kNotInHeap, block);
    *link = header->older;
    if (header->older) header->older->newer = header->newer;
    heap.requested_bytes -= header->size;
    --heap.block_count;
    std::free(header);
}

void heap_check() {
    size_t count = 0;
    size_t total = 0;
    for (HeapHdr* header = heap.newest; header; header = header->older) {
        check_magic(header);
        if (header->Data()[header->size] != kGuard) fail_at(kCorruptAfter, header->Data());
        ++count;
        total += header->size + kOverhead;
    }
    if (count != heap.block_count) {
        kErrors.Fatal(kWrongCount, static_cast<unsigned>(heap.block_count), static_cast<unsigned>(count));
    }
    const size_t kept_total = heap.requested_bytes + heap.block_count * kOverhead;
    if (total != kept_total) kErrors.Fatal(kWrongTotal, kept_total, total);
}

void set_heap_check_on_free(bool check) {
    heap.check_on_free = check;
}

void set_out_of_memory_handler(OutOfMemoryHandler handler) {
    heap.out_of_memory = handler;
}

void heap_out_of_memory() {
    kErrors.Fatal(kOutOfMemory);
}

size_t heap_block_count() {
    return heap.block_count;
}

size_t heap_requested_bytes() {
    return heap.requested_bytes;
}

std::vector<std::span<const unsigned char>> heap_newest_blocks(size_t count) {
    std::vector<std::span<const unsigned char>> blocks;
    for (HeapHdr* header = heap.newest; header && blocks.size() < count; header = header->older) {
        blocks.emplace_back(header->Data(), header->size);
    }
    return blocks;
}

AddressHalves address_halves(const void* address) {
    const auto bits = reinterpret_cast<uintptr_t>(address);
    return {static_cast<unsigned>(bits >> 32), static_cast<unsigned>(bits)};
}
