// The checked heap: zero-filled blocks with a magic number before and a guard byte behind them, all on one
// list. It serves the library's own objects and fixed-size blocks; whatever grows with the user's data
// belongs in a standard container, because a request above kMaxHeapRequest ends the program, as does any
// damage that the heap finds.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

constexpr size_t kMaxHeapRequest = 65503;

// Null for a size of 0.
void* heap_alloc(size_t size);
void* heap_alloc_array(size_t count, size_t size);
// The block always moves. A size of 0 frees it.
void* heap_realloc(void* block, size_t size);
void* heap_memdup(const void* bytes, size_t size);
char* heap_strdup(const char* text);
void heap_free(void* block);

// Verifies every block and the totals.
void heap_check();
// On at the start, and slow: a program that cares for speed turns it off, and a free takes constant time.
void set_heap_check_on_free(bool check);

// Called with the number of bytes that could not be had; true asks for another attempt. When it gives up,
// or there is none, the allocation throws std::bad_alloc, as a standard container's does, and so ends the
// operation that needed the memory (operation.h).
using OutOfMemoryHandler = bool (*)(size_t bytes);
void set_out_of_memory_handler(OutOfMemoryHandler handler);

// Says "out of memory" as the heap's error and ends the program: for a failure that no operation holds.
[[noreturn]] void heap_out_of_memory();

size_t heap_block_count();
size_t heap_requested_bytes();
// At most that many live blocks, newest first.
std::vector<std::span<const unsigned char>> heap_newest_blocks(size_t count);

// An address as messages show it with "%04x:%04x": its upper and its lower half.
struct AddressHalves {
    unsigned segment;
    unsigned offset;
};
AddressHalves address_halves(const void* address);

// A base for classes whose objects live in the checked heap.
struct HeapObject {
    static void* operator new(size_t size) { return heap_alloc(size); }
    static void operator delete(void* block) { heap_free(block); }
};
