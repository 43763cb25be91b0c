// Small records taken many at a time from the checked heap: arenas, whose elements are only released all
// together, and pools, which take single elements back. Arena<T> and Pool<T> are their typed faces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "winpp/base/heap.h"

// The head of a heap block in a chain. Deleting a block deletes all those behind it.
struct alignas(std::max_align_t) Glist {
    static constexpr uint32_t kMagic = 0x1E7F05FE;

    explicit Glist(Glist* older) : next(older) {}
    Glist(const Glist&) = delete;
    virtual ~Glist();
    static void operator delete(void* block) { heap_free(block); }

    Glist* next;
    uint32_t magic = kMagic;
};

// A block of an arena; its elements follow it.
struct Block : Glist {
    static Block* Make(Glist* older, size_t capacity, size_t element_size);

    // Returns the block in its new place; the old one is gone.
    [[nodiscard]] Block* resize_block(size_t new_capacity);
    char* Elements() { return reinterpret_cast<char*>(this + 1); }

    size_t capacity = 0;
    size_t used = 0;
    size_t element_size = 0;

private:
    using Glist::Glist;
};

// An arena. One request must fit one heap block.
class BlockHeader {
public:
    BlockHeader(size_t elements_per_block, size_t element_size)
        : elements_per_block_(elements_per_block), element_size_(element_size) {}
    BlockHeader(const BlockHeader&) = delete;
    ~BlockHeader() { delete current_; }

    // That many contiguous zeroed elements.
    void* new_elem(size_t count) {
        if (!current_ || count > current_->capacity - current_->used) MakeRoom(count);
        char* elements = current_->Elements() + current_->used * element_size_;
        current_->used += count;
        return elements;
    }

    void Clear() { delete std::exchange(current_, nullptr); }

private:
    void MakeRoom(size_t count);

    Block* current_ = nullptr;
    size_t elements_per_block_;
    size_t element_size_;
};

// A pool.
class BlockFreeHeader {
public:
    BlockFreeHeader(size_t elements_per_block, size_t element_size);
    BlockFreeHeader(const BlockFreeHeader&) = delete;
    ~BlockFreeHeader() { delete blocks_; }

    // One zeroed element.
    void* new_elem();
    // Takes time in proportion to the number of blocks. An element of another pool is fatal, unless
    // `quiet` asks for false.
    bool free_elem(void* element, bool quiet = false);

    size_t InUse() const { return in_use_; }

private:
    struct FreeElement {
        FreeElement* next;
    };
    void AddBlock();
    bool Holds(const void* element) const;

    Glist* blocks_ = nullptr;
    FreeElement* free_ = nullptr;
    size_t elements_per_block_;
    size_t element_size_;
    size_t in_use_ = 0;
};

template <class T>
constexpr size_t kElementsPerBlock = 16000 / sizeof(T) + 1;

template <class T>
class Arena {
public:
    explicit Arena(size_t elements_per_block = kElementsPerBlock<T>)
        : blocks_(elements_per_block, sizeof(T)) {}

    template <class... Arguments>
    T* New(Arguments&&... arguments) {
        static_assert(std::is_trivially_destructible_v<T>, "an arena runs no destructors");
        return ::new (blocks_.new_elem(1)) T{std::forward<Arguments>(arguments)...};
    }
    T* NewArray(size_t count) {
        static_assert(std::is_trivial_v<T>, "the elements are only zeroed");
        return static_cast<T*>(blocks_.new_elem(count));
    }
    void Clear() { blocks_.Clear(); }

private:
    BlockHeader blocks_;
};

// Elements that are still in use when the pool dies are released without their destructors.
template <class T>
class Pool {
public:
    explicit Pool(size_t elements_per_block = kElementsPerBlock<T>)
        : blocks_(elements_per_block, sizeof(T)) {}

    template <class... Arguments>
    T* New(Arguments&&... arguments) {
        return ::new (blocks_.new_elem()) T(std::forward<Arguments>(arguments)...);
    }
    void Delete(T* element) {
        element->~T();
        blocks_.free_elem(element);
    }

private:
    BlockFreeHeader blocks_;
};
