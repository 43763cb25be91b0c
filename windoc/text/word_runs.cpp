/*
 * Finds the ends of character runs by stepping from an offset until the test's answer changes or
 * the text ends. The four public functions differ only in direction and in the answer they step
 * over.
 */
#include "windoc/text/word_runs.h"

namespace {

// Reads the byte before the offset, which therefore must not exceed the text's size. From offset 4
// of "ab  ", blanks lead back to 2.
std::size_t skip_back(std::string_view text, std::size_t offset, CharTest test, bool wanted) {
    while (offset > 0 && test(text[offset - 1]) == wanted)
        --offset;
    return offset;
}

std::size_t skip_forward(std::string_view text, std::size_t offset, CharTest test, bool wanted) {
    while (offset < text.size() && test(text[offset]) == wanted)
        ++offset;
    return offset;
}

}  // namespace

std::size_t run_start(std::string_view text, std::size_t offset, CharTest test) {
    return skip_back(text, offset, test, true);
}

std::size_t run_end(std::string_view text, std::size_t offset, CharTest test) {
    return skip_forward(text, offset, test, true);
}

std::size_t run_start_not(std::string_view text, std::size_t offset, CharTest test) {
    return skip_back(text, offset, test, false);
}

std::size_t run_end_not(std::string_view text, std::size_t offset, CharTest test) {
    return skip_forward(text, offset, test, false);
}
