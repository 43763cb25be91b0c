// Telling UTF-8 from Latin-1.
#include <gtest/gtest.h>

#include "windoc/text/text_encoding.h"

namespace {

// Besides stray and cut-off bytes, three kinds of sequence with the right shape are refused:
// overlong forms, surrogates and values above U+10FFFF.
TEST(TextEncoding, TakesOnlyWellFormedUtf8ForUtf8) {
    struct Case {
        const char* bytes;
        // True once a whole sequence was read, even when a bad byte follows.
        bool has_sequences;
        bool is_valid;
    };
    const Case kCases[] = {
        {"plain", false, true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true, true},
        {"caf\xE9", false, false},
        {"\xC3\xA9 then \xE9", true, false},
        {"cut \xE2\x82", false, false},
        {"overlong \xC0\xAF \xE0\x80\xAF", false, false},
        {"surrogate \xED\xA0\x80", false, false},
        {"past the last \xF4\x90\x80\x80", false, false},
    };
    for (const auto& [bytes, has_sequences, is_valid] : kCases) {
        const Utf8Reading reading = read_as_utf8(bytes);
        EXPECT_EQ(reading.has_sequences, has_sequences) << bytes;
        EXPECT_EQ(reading.is_valid, is_valid) << bytes;
    }
    // 0xE9 is 11 101001 in bits: the upper two go into 0xC3, the lower six into 0xA9.
    EXPECT_EQ(utf8_of_latin1(0xE9), "\xC3\xA9");
    EXPECT_EQ(utf8_of_latin1(0xA0), "\xC2\xA0");
    EXPECT_EQ(utf8_of_latin1('x'), "x");
    // Whole sequences stay, other high bytes are converted singly: the cut-off E2 82 becomes C3 A2
    // and C2 82.
    EXPECT_EQ(utf8_of_typed("th\xE9 caf\xC3\xA9 \xE2\x82"), "th\xC3\xA9 caf\xC3\xA9 \xC3\xA2\xC2\x82");
}

}  // namespace
