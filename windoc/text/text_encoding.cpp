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
