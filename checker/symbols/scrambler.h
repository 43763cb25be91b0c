// The running exclusive-or that hides symbol files and stored passwords from a casual look.
// Doing it again with the same key from the same position restores the text.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace checker {

// Scrambles all of the text, starting at `position` in the key, and returns the position after it: lines
// scrambled one after the other form one stream. ASCII always becomes bytes above 127, so never a line
// end or a NUL; a byte above 127 may become anything.
inline std::size_t scramble_text(std::span<char> text, std::string_view key, std::size_t position = 0) {
    constexpr int kKeyBits = 0x3F;
    constexpr int kHighBit = 0x80;
    for (char& c : text) {
        // The cycle is one longer than the key: its terminator takes part.
        const bool at_end = position >= key.size();
        c = static_cast<char>(c ^ (((at_end ? 0 : key[position]) & kKeyBits) | kHighBit));
        position = at_end ? 0 : position + 1;
    }
    return position;
}

}  // namespace checker
