// Telling UTF-8 text from Latin-1 text, and the characters that the bytes of each stand for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the bytes of a text make characters: one to a byte, or UTF-8 sequences. In UTF-8, a byte that
// begins no sequence is a character of its own, so that it stays visible and can be deleted.
enum class Charset { Latin1, Utf8 };

struct Utf8Reading {
    bool has_sequences = false;  // of more than one byte
    bool is_valid = true;        // nothing in it that UTF-8 can't be
};

Utf8Reading read_as_utf8(std::string_view bytes);

// The character that a Latin-1 byte stands for, in UTF-8.
std::string utf8_of_latin1(unsigned char byte);
// Typed text, whose bytes are Latin-1 characters, as a UTF-8 text holds it. The UTF-8 in it, taken from
// such a text, stays as it is.
std::string utf8_of_typed(std::string_view text);

// The bytes of the character that begins the bytes, which are not empty.
std::size_t character_length(std::string_view bytes, Charset charset);
// Where the character that ends at the offset begins; the offset is above 0.
std::size_t character_start(std::string_view bytes, std::size_t offset, Charset charset);

// What a UTF-8 text holds in place of a byte that begins no sequence.
constexpr char32_t kNotACharacter = 0xFFFD;
// The character that begins the bytes.
char32_t code_point(std::string_view bytes, Charset charset);
// How many cells of the grid a character takes: two for the wide characters of East Asian scripts.
int cell_width(char32_t c);
void append_utf8(char32_t c, std::string& out);

// The characters of the text that don't fit in Latin-1, once each, as UTF-8 with a blank between them.
std::string beyond_latin1(std::string_view utf8);
// The text in Latin-1, when it holds nothing beyond it.
std::string latin1_of_utf8(std::string_view utf8);
