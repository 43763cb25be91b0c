// Places in a text, and the other values that the editing operations of a window exchange.
#pragma once

#include <compare>
#include <string>

// Both count from 0. The column is a display column: a tab spans several.
struct TextPosition {
    int line = 0;
    int column = 0;

    auto operator<=>(const TextPosition&) const = default;
};

// As a selection, `start` is where it was begun and may lie after `end`.
struct TextRange {
    TextPosition start;
    TextPosition end;

    bool IsEmpty() const { return start == end; }
    TextRange Normalized() const { return end < start ? TextRange{end, start} : *this; }
    bool operator==(const TextRange&) const = default;
};

// How an editing operation is entered in the undo log, and whether the window follows it at once.
enum class EditKind : unsigned {
    Silent = 0,
    GroupStart = 1,
    GroupEnd = 2,
    Journal = 4,
    Visible = 8,
    Command = Journal | Visible,  // what keys and menu commands pass
};

constexpr EditKind operator|(EditKind a, EditKind b) {
    return static_cast<EditKind>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr EditKind operator&(EditKind a, EditKind b) {
    return static_cast<EditKind>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool has(EditKind kind, EditKind bits) {
    return (kind & bits) == bits;
}

struct FindRequest {
    std::string pattern;
    bool match_case = true;
    bool replace_mode = false;  // start at the selection's start, so that a selected match is found again
    bool backward = false;
    bool regex = false;
};

struct FindResult {
    enum class Status { NotFound, Found, BadExpression };

    Status status = Status::NotFound;
    TextRange match;    // an empty range at the caret when nothing was found
    std::string error;  // what is wrong with the expression

    bool Found() const { return status == Status::Found; }
};
