// A source file in the form that the scanners rely on: one block of text that begins and ends with a line
// feed, has a NUL only as its terminator, and whose trigraphs and line splices are already resolved.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace checker {

// What was resolved at a place, so that lines can still be counted and trigraphs reported.
struct TextNote {
    static constexpr char kSplice = '\n';

    std::size_t offset;
    char kind;  // kSplice: a new physical line begins at the offset; else a trigraph's third character
};

// What ??c stands for, or 0 when it is no trigraph.
char replace_trigraph(char third);

struct FileText {
    // Takes a line feed followed by the file's bytes.
    explicit FileText(std::string bytes);

    std::string text;
    std::vector<TextNote> notes;  // in order of offset
};

}  // namespace checker
