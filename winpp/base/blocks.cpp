/*
 * Chains heap blocks into arenas and pools. An arena hands out the next unused elements of its
 * newest block, and MakeRoom supplies another block when a request doesn't fit. A pool threads the
 * elements of a new block onto a free list, from which new_elem takes and to which free_elem
 * returns. In both, the newest block heads the chain, so deleting it releases the rest. Walks
 * along a chain check a block's magic before they follow its link.
 */
#include "winpp/base/blocks.h"

#include <algorithm>
#include <cstring>

#include "winpp/base/error_handler.h"

namespace {

enum ChainError { kChainBadMagic };
constexpr const char* kChainMessages[] = {"~Glist: block has bad magic marker"};
constexpr ErrorHandler kChainErrors("Glist", kChainMessages);

enum ArenaError { kTooManyElements };
constexpr const char* kArenaMessages[] = {"new_elem: too many elements = %lx bytes"};
constexpr ErrorHandler kArenaErrors("BlockHeader", kArenaMessages);

enum PoolError { kForeignElement, kPoolBadMagic };
constexpr const char* kPoolMessages[] = {
    "free_elem: block not from list",
    "free_elem: block has bad magic marker",
};
constexpr ErrorHandler kPoolErrors("BlockFreeHeader", kPoolMessages);

constexpr size_t kArenaRequestLimit = 0xFFFF;

void check_magic(const Glist* block) {
    if (block->magic != Glist::kMagic) kChainErrors.Fatal(kChainBadMagic);
}

size_t arena_block_bytes(size_t count, size_t element_size) {
    const size_t bytes = count * element_size + sizeof(Block);
    // The count is tested as well as the size because the product can wrap: with 64-bit sizes,
    // 2^63 elements of 2 bytes come to 0 plus the head.
    if (count >= kArenaRequestLimit || bytes >= kArenaRequestLimit)
        kArenaErrors.Fatal(kTooManyElements, bytes);
    return bytes;
}

}  // namespace

// Each block is detached before it is deleted, so that a long chain doesn't recurse.
Glist::~Glist() {
    check_magic(this);
    while (Glist* older = next) {
        check_magic(older);
        next = std::exchange(older->next, nullptr);
        delete older;
    }
}

Block* Block::Make(Glist* older, size_t capacity, size_t element_size) {
    Block* block = ::new (heap_alloc(arena_block_bytes(capacity, element_size))) Block(older);
    block->capacity = capacity;
    block->element_size = element_size;
    return block;
}

Block* Block::resize_block(size_t new_capacity) {
    // The older blocks move to the new head first; otherwise deleting this block would delete them
    // too.
    Block* moved = Make(std::exchange(next, nullptr), new_capacity, element_size);
    moved->used = std::min(used, new_capacity);
    std::memcpy(moved->Elements(), Elements(), moved->used * element_size);
    delete this;
    return moved;
}

void BlockHeader::MakeRoom(size_t count) {
    if (current_ && current_->used == 0) {
        current_ = current_->resize_block(count);
    } else {
        // The elements of one request are contiguous, so what is left of the current block stays
        // unused. At 100 elements to a block, a request for 250 gets a block of 250.
        current_ = Block::Make(current_, std::max(count, elements_per_block_), element_size_);
    }
}

// A free element holds a link, so every element has the room and the alignment for one.
BlockFreeHeader::BlockFreeHeader(size_t elements_per_block, size_t element_size)
    : elements_per_block_(elements_per_block),
      element_size_((element_size + sizeof(FreeElement) - 1) / sizeof(FreeElement) * sizeof(FreeElement)) {}

void BlockFreeHeader::AddBlock() {
    blocks_ = ::new (heap_alloc(sizeof(Glist) + elements_per_block_ * element_size_)) Glist(blocks_);
    char* elements = reinterpret_cast<char*>(blocks_ + 1);
    for (size_t index = 0; index < elements_per_block_; ++index) {
        // Each element becomes the new head, so the last one of the block is handed out first.
        free_ = ::new (elements + index * element_size_) FreeElement{free_};
    }
}

void* BlockFreeHeader::new_elem() {
    if (!free_) AddBlock();
    ++in_use_;
    // The link must be read before memset clears it with the rest of the element.
    void* element = std::exchange(free_, free_->next);
    return std::memset(element, 0, element_size_);
}

bool BlockFreeHeader::Holds(const void* element) const {
    for (const Glist* block = blocks_; block; block = block->next) {
        if (block->magic != Glist::kMagic) kPoolErrors.Fatal(kPoolBadMagic);
        // An address below the block wraps round to a huge offset, so one comparison checks both
        // ends. With 100 elements of 16 bytes, offsets 0 to 1599 are inside.
        const uintptr_t offset =
            reinterpret_cast<uintptr_t>(element) - reinterpret_cast<uintptr_t>(block + 1);
        if (offset < elements_per_block_ * element_size_) return true;
    }
    return false;
}

bool BlockFreeHeader::free_elem(void* element, bool quiet) {
    if (!Holds(element)) {
        if (quiet) return false;
        kPoolErrors.Fatal(kForeignElement);
    }
    // The link overwrites the start of the element, which is why Pool::Delete runs the destructor
    // first.
    free_ = ::new (element) FreeElement{free_};
    --in_use_;
    return true;
}
