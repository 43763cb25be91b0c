// Telling UTF-8 text from Latin-1 text. Both are bytes to the editor, which shows every byte as Latin-1.
#pragma once

#include <string>
#include <string_view>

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
