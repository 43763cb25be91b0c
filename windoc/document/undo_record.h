// One record of the undo log, and its form as a line of text (see docs/file-formats.md).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "windoc/text/text_encoding.h"
#include "winpp/base/text_position.h"

struct UndoRecord {
    // With the places, in order, and the text that each type holds.
    enum class Type {
        Move,             // new caret, old caret
        MoveAfterWrap,    // likewise
        MoveBeforeWrap,   // likewise
        Select,           // new start, new end, old start, old end
        Insert,           // place; the character
        Overtype,         // place; the new character and, unless typed at the line's end, the old one
        DeleteChar,       // place; the character
        DeleteBreak,      // the end of the line that the next one joined
        DeleteEmptyLine,  // place
        Backspace,        // the caret before it; follows the record of the deletion
        Break,            // place, the end of the new line's indent; the blanks dropped behind the caret
        DeleteLine,       // the caret; the line
        DeleteBegin,      // the caret. The deleted text follows, last piece first, up to DeleteEnd
        CutBegin,         // likewise, up to CutEnd
        DeleteEnd,        // where the text started, the caret
        CutEnd,           // likewise
        PasteBegin,       // place. The pasted text follows, up to PasteEnd
        PasteEnd,         // where the text ends
        WholeLine,        // text: a line with its line break
        LineTail,         // text: the end of a line with its line break
        InlineText,       // text: a piece without a line break
    };

    Type type = Type::Move;
    std::array<TextPosition, 4> places{};
    std::string text;
    EditKind group_bits = EditKind::Silent;

    // Kept beside the line, not in it.
    int tab_width = 0;                  // under which the columns were counted
    Charset charset = Charset::Latin1;  // likewise, and the characters of the text
    bool made_first_line = false;       // the document had no line before this change

    bool IsText() const { return type >= Type::WholeLine; }
    // Of the text's first character: the one typed, of an Insert or Overtype.
    std::size_t FirstCharacterLength() const { return text.empty() ? 0 : character_length(text, charset); }
};

void format_undo_record(const UndoRecord& record, std::string& line);
// The character set tells how long the characters of the text are.
UndoRecord parse_undo_record(std::string_view line, Charset charset = Charset::Latin1);

// The first character of a record's line holds its group bits.
constexpr EditKind group_bits_of(std::string_view line) {
    return static_cast<EditKind>(line.front() - '0');
}
constexpr char group_character(EditKind bits) {
    return static_cast<char>('0' + static_cast<unsigned>(bits));
}

enum class UndoDirection { Backward, Forward };

// Whether a walk that has just applied one record goes on to the next in its direction.
bool undo_group_continues(EditKind applied, EditKind next, UndoDirection direction);
