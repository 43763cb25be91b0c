// Every spelling of a name exists once per module. What it stands for hangs on it, so that finding a
// keyword, macro or symbol takes one hash lookup in the lexer and a pointer read everywhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

#include "checker/preprocessor/char_class.h"
#include "checker/preprocessor/token.h"

namespace checker {

struct MacroEntry;
struct Symbol;

struct Identifier {
    std::string_view text;  // lives as long as the module
    std::uint32_t hash = 0;
    TokenKind kind = TokenKind::Name;    // or the keyword that it spells
    bool is_unreserved_keyword = false;  // such as far: standard C leaves the word to the program
    MacroEntry* macro = nullptr;

    // The parser's: the innermost declaration in each of C's name spaces.
    Symbol* symbol = nullptr;
    Symbol* tag = nullptr;
    Symbol* label = nullptr;
};

class IdentifierTable {
public:
    IdentifierTable(std::pmr::memory_resource& arena, bool dollar_is_letter);

    Identifier& Intern(std::string_view text);

    bool IsLetter(char c) const { return has_class(c, letter_classes_); }
    bool IsLetterOrDigit(char c) const { return has_class(c, letter_classes_ | kDigitClass); }

    // Interns the letters and digits at `cursor`, and moves it past them.
    Identifier& Scan(const char*& cursor) {
        const char* const start = cursor;
        const char* end = start;
        std::uint32_t hash = 0;
        while (IsLetterOrDigit(*end))
            hash = Mix(hash, *end++);
        cursor = end;
        return Find({start, static_cast<std::size_t>(end - start)}, hash);
    }

private:
    static std::uint32_t Mix(std::uint32_t hash, char c) { return hash * 33 + static_cast<unsigned char>(c); }

    // Fibonacci hashing spreads names that differ only in a trailing number.
    std::size_t HomeSlot(std::uint32_t hash) const { return (hash * 0x9E3779B1u) >> shift_; }

    Identifier& Find(std::string_view text, std::uint32_t hash) {
        for (std::size_t slot = HomeSlot(hash);; slot = (slot + 1) & (slots_.size() - 1)) {
            Identifier* const found = slots_[slot];
            if (!found) return Add(text, hash);
            if (found->hash == hash && found->text == text) return *found;
        }
    }

    Identifier& Add(std::string_view text, std::uint32_t hash);
    void Place(Identifier& identifier);
    void Grow();

    std::pmr::memory_resource& arena_;
    std::vector<Identifier*> slots_;  // open addressing; a power of two, at most half full
    unsigned shift_;
    std::size_t count_ = 0;
    std::uint8_t letter_classes_;
};

// Copies a text into the arena, with a terminator after it.
std::string_view keep_text(std::pmr::memory_resource& arena, std::string_view text);

}  // namespace checker
