/*
 * A hash table with linear probing, whose slots point to Identifiers in the arena. Intern hashes a
 * text just as Scan does while reading, so both reach the same entry through Find, which calls Add
 * for a new spelling. Growth moves only the pointers, so references already handed out stay valid.
 */
#include "checker/preprocessor/identifier.h"

#include <algorithm>
#include <new>
#include <utility>

namespace checker {
namespace {

constexpr unsigned kHashBits = 32;
constexpr unsigned kFirstSlotBits = 11;

}  // namespace

IdentifierTable::IdentifierTable(std::pmr::memory_resource& arena, bool dollar_is_letter)
    : arena_(arena),
      slots_(std::size_t{1} << kFirstSlotBits),
      shift_(kHashBits - kFirstSlotBits),
      letter_classes_(dollar_is_letter ? kLetterClass | kDollarClass : kLetterClass) {}

Identifier& IdentifierTable::Intern(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char c : text)
        hash = Mix(hash, c);
    return Find(text, hash);
}

Identifier& IdentifierTable::Add(std::string_view text, std::uint32_t hash) {
    // Has to come before Place, whose probing ends only at an empty slot. The 1025th name turns
    // 2048 slots into 4096.
    if (++count_ > slots_.size() / 2) Grow();
    void* const memory = arena_.allocate(sizeof(Identifier), alignof(Identifier));
    Identifier& identifier = *new (memory) Identifier{keep_text(arena_, text), hash};
    Place(identifier);
    return identifier;
}

void IdentifierTable::Place(Identifier& identifier) {
    std::size_t slot = HomeSlot(identifier.hash);
    while (slots_[slot])
        slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = &identifier;
}

void IdentifierTable::Grow() {
    const auto old_slots = std::exchange(slots_, std::vector<Identifier*>(2 * slots_.size()));
    // Twice the slots take one more bit of the product in HomeSlot: a shift of 21 becomes 20.
    --shift_;
    for (Identifier* const identifier : old_slots) {
        if (identifier) Place(*identifier);
    }
}

std::string_view keep_text(std::pmr::memory_resource& arena, std::string_view text) {
    char* const copy = static_cast<char*>(arena.allocate(text.size() + 1, 1));
    *std::copy(text.begin(), text.end(), copy) = '\0';
    return {copy, text.size()};
}

}  // namespace checker
