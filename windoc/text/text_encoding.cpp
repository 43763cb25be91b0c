#include "windoc/text/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace {

// Where the first byte above 127 lies at or after `from`, eight bytes at a time: a document's count of what
// it holds reads every line that comes and goes, and nearly all of them are ASCII.
std::size_t next_high_byte(std::string_view bytes, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    for (; from + 8 <= bytes.size(); from += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + from, sizeof word);
        if (word & kHighBits) break;
    }
    while (from < bytes.size() && static_cast<unsigned char>(bytes[from]) < 0x80)
        ++from;
    return from;
}

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence that begins the bytes, or 0. Overlong forms, surrogates and
// characters past U+10FFFF are not UTF-8.
std::size_t sequence_length(std::string_view bytes) {
    const auto at = [&bytes](std::size_t n) { return static_cast<unsigned char>(bytes[n]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    if (length == 0 || bytes.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t n = 2; n < length; ++n) {
        if (!is_continuation(at(n))) return 0;
    }
    return length;
}

}  // namespace

Utf8Reading read_as_utf8(std::string_view bytes) {
    Utf8Reading reading;
    for (std::size_t n = next_high_byte(bytes, 0); n < bytes.size(); n = next_high_byte(bytes, n)) {
        const std::size_t length = sequence_length(bytes.substr(n));
        if (length == 0) return {reading.has_sequences, false};
        reading.has_sequences = true;
        n += length;
    }
    return reading;
}

std::string utf8_of_latin1(unsigned char byte) {
    if (byte < 0x80) return std::string(1, static_cast<char>(byte));
    return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

std::string utf8_of_typed(std::string_view text) {
    std::string utf8;
    for (std::size_t n = 0; n < text.size();) {
        const auto byte = static_cast<unsigned char>(text[n]);
        const std::size_t length = byte < 0x80 ? 0 : sequence_length(text.substr(n));
        if (length == 0) {
            utf8 += utf8_of_latin1(byte);
            ++n;
        } else {
            utf8 += text.substr(n, length);
            n += length;
        }
    }
    return utf8;
}

std::size_t character_length(std::string_view bytes, Charset charset) {
    if (charset == Charset::Latin1 || static_cast<unsigned char>(bytes.front()) < 0x80) return 1;
    const std::size_t length = sequence_length(bytes);
    return length > 0 ? length : 1;
}

// A sequence has at most three bytes behind its first, and none of them can begin a sequence, so the
// one that ends at the offset is found from there as the walk from the line's start finds it.
std::size_t character_start(std::string_view bytes, std::size_t offset, Charset charset) {
    std::size_t start = offset - 1;
    if (charset == Charset::Latin1) return start;
    while (start > 0 && offset - start < 4 && is_continuation(static_cast<unsigned char>(bytes[start])))
        --start;
    return sequence_length(bytes.substr(start, offset - start)) == offset - start ? start : offset - 1;
}

char32_t code_point(std::string_view bytes, Charset charset) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    if (charset == Charset::Latin1 || byte < 0x80) return byte;
    const std::size_t length = sequence_length(bytes);
    if (length == 0) return kNotACharacter;
    char32_t c = byte & (0x7F >> length);
    for (std::size_t n = 1; n < length; ++n)
        c = (c << 6) | (static_cast<unsigned char>(bytes[n]) & 0x3F);
    return c;
}

int cell_width(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
    };
    if (c < kWide[0].first) return 1;
    for (const Range& range : kWide) {
        if (c >= range.first && c <= range.last) return 2;
    }
    return 1;
}

void append_utf8(char32_t c, std::string& out) {
    const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string beyond_latin1(std::string_view utf8) {
    std::string beyond;
    for (std::size_t n = 0; n < utf8.size(); n += character_length(utf8.substr(n), Charset::Utf8)) {
        const std::string_view character = utf8.substr(n, character_length(utf8.substr(n), Charset::Utf8));
        if (code_point(character, Charset::Utf8) > 0xFF && beyond.find(character) == std::string::npos)
            beyond.append(beyond.empty() ? "" : " ").append(character);
    }
    return beyond;
}

// A byte that begins no sequence stays the byte it is.
std::string latin1_of_utf8(std::string_view utf8) {
    std::string latin1;
    for (std::size_t n = 0; n < utf8.size(); n += character_length(utf8.substr(n), Charset::Utf8)) {
        const char32_t c = code_point(utf8.substr(n), Charset::Utf8);
        latin1 += c == kNotACharacter ? utf8[n] : static_cast<char>(c);
    }
    return latin1;
}
