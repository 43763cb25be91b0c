// Every operation changes the text first and journals afterwards, which TextChanger relies on to
// find the saved position.
#include "windoc/edit/text_editing.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/os/ascii.h"
#include "windoc/document/refresh_flags.h"
#include "windoc/document/text_document.h"
#include "windoc/edit/undo_player.h"
#include "windoc/text/word_runs.h"

namespace {

using Type = UndoRecord::Type;

// Names neither end of a group, for records that are part of a larger step.
constexpr EditKind kInGroup = EditKind::Journal;
// Marks both ends, for an edit that a single record describes.
constexpr EditKind kWholeGroup = EditKind::Journal | EditKind::GroupStart | EditKind::GroupEnd;

// The character at the offset in the other case. Only the letters of ASCII have one.
std::string changed_case(std::string_view line, std::size_t offset, Charset charset,
                         TextEditing::LetterCase letter_case) {
    // The offset must lie before the line's end, which ChangeCase sees to. A character of several
    // bytes is returned as it is.
    const std::size_t length = character_length(line.substr(offset), charset);
    if (length > 1) return std::string(line.substr(offset, length));
    const char c = line[offset];
    return std::string(1, letter_case == TextEditing::LetterCase::Upper ? os::to_upper(c) : os::to_lower(c));
}

}  // namespace

// One changer serves all the operations, because it remembers between a change and its journalling
// which character set the text had before.
TextEditing::TextEditing(WLTextDocument& document, TextCursor& cursor, WLWin* view)
    : document_(document), cursor_(cursor), changer_(document, view) {}

bool TextEditing::TypeChar(char c) {
    return TypeChar(std::string_view(&c, 1));
}

bool TextEditing::TypeChar(std::string_view character) {
    SnapCursor();
    // Asked before anything changes, so a refusal leaves the selection in place.
    if (!HasRoomToType()) return false;
    const UndoGroup group(document_.UndoBuffer());
    DeleteSelectionRange(Removal::Delete);
    WrapAtMargin();
    // Bytes that the text takes as more than one character go in one by one.
    const Charset charset = document_.InputCharset();
    for (std::size_t at = 0, length = 0; at < character.size(); at += length) {
        length = character_length(character.substr(at), charset);
        PutChar(character.substr(at, length), !cursor_.insert_mode, kInGroup);
    }
    return true;
}

bool TextEditing::BreakLine() {
    if (!changer_.HasRoomFor("\n")) return false;
    const UndoGroup group(document_.UndoBuffer());
    // This snaps the cursor even when nothing is selected, so the caret can be used as it is
    // below.
    DeleteSelectionRange(Removal::Delete);
    const TextPosition anchor = cursor_.caret;
    SplitLine();
    JournalMove(kInGroup, anchor);
    return true;
}

bool TextEditing::DeleteChar() {
    SnapCursor();
    if (cursor_.HasSelection()) {
        DeleteSelectionRange(Removal::Delete);
        return true;
    }
    const TextPosition caret = cursor_.caret;
    const TextSpot at = document_.SpotOf(caret);
    const std::string_view line = CaretLine();
    // Inside a line a character goes, an empty line goes whole, and at the end of any other line
    // the next one is joined to it. At the end of a last line that isn't empty, or without lines,
    // nothing is left to delete.
    if (at.offset < line.size()) {
        // Copied before the change, since the line is only a view of the document's text and the
        // record needs the character afterwards.
        std::string deleted(
            line.substr(at.offset, document_.Tabs().CharacterEnd(line, at.offset) - at.offset));
        changer_.Erase(at, {at.line, at.offset + deleted.size()});
        Journal(kWholeGroup, {Type::DeleteChar, {caret}, std::move(deleted)});
    } else if (line.empty() && document_.LineCount() > 0) {
        changer_.DeleteLine(at.line);
        Journal(kWholeGroup, {Type::DeleteEmptyLine, {caret}});
        // The line deleted was the last, so its number now equals the line count and the caret has
        // to be brought back onto the text that remains.
        if (at.line == document_.LineCount()) cursor_.caret = document_.Snapped({at.line, kLineEndColumn});
    } else if (at.line + 1 < document_.LineCount()) {
        changer_.Erase(at, {at.line + 1, 0});
        Journal(kWholeGroup, {Type::DeleteBreak, {caret}});
    } else {
        return false;
    }
    // The change may have turned the text from Latin-1 to UTF-8 or back, which counts the columns anew.
    if (at.line < document_.LineCount()) cursor_.caret = document_.PositionOf(at);
    // The caret was assigned directly above; this brings the desired column into step with it.
    cursor_.PlaceCaret(cursor_.caret);
    return true;
}

bool TextEditing::Backspace() {
    SnapCursor();
    if (cursor_.HasSelection()) return DeleteChar();
    const TextPosition caret = cursor_.caret;
    const TextSpot at = document_.SpotOf(caret);
    if (at == TextSpot{}) return false;

    const UndoGroup group(document_.UndoBuffer());
    // DeleteChar journals its own record and thereby uses up the character set that the changer
    // had noted. The old caret was counted under that set, so it is kept here for the Backspace
    // record.
    const Charset charset = document_.InputCharset();
    // Steps back over one character or line break, so that deleting forward from there removes it.
    // If the line before is empty, DeleteChar removes that line instead of a break, and the caret
    // ends up at the start of the same text.
    cursor_.caret =
        at.offset > 0
            ? document_.PositionOf({at.line, document_.Tabs().CharacterStart(CaretLine(), at.offset)})
            : document_.Snapped({at.line - 1, kLineEndColumn});
    DeleteChar();
    Journal(kInGroup, {Type::Backspace, {caret}}, charset);
    return true;
}

void TextEditing::DeleteLine() {
    const UndoGroup group(document_.UndoBuffer());
    DeleteSelectionRange(Removal::Delete);
    if (document_.LineCount() == 0) return;
    const TextPosition anchor = cursor_.caret;
    std::string line(CaretLine());
    changer_.DeleteLine(anchor.line);
    Journal(kInGroup, {Type::DeleteLine, {anchor}, std::move(line)});
    // The following line now has this number. If there is none, Snapped brings the caret back onto
    // the text.
    cursor_.PlaceCaret(document_.Snapped({anchor.line, 0}));
    JournalMove(kInGroup, anchor);
}

void TextEditing::DeleteSelectionRange(Removal removal) {
    SnapCursor();
    if (!cursor_.HasSelection()) return;
    const TextPosition anchor = cursor_.caret;
    const TextRange range = cursor_.selection.Normalized();
    const std::string text = SelectedText();
    // Kept as an offset rather than a column: the deletion may change the character set and with
    // it the columns, so the caret is worked out from this spot afterwards.
    const TextSpot start = document_.SpotOf(range.start);
    changer_.Erase(start, document_.SpotOf(range.end));

    const UndoGroup group(document_.UndoBuffer());
    const bool cut = removal == Removal::Cut;
    // The anchor and the start of the range are columns from before the deletion, which fits the
    // character set that JournalText gives to its records.
    JournalText({cut ? Type::CutBegin : Type::DeleteBegin, {anchor}}, text,
                {cut ? Type::CutEnd : Type::DeleteEnd, {range.start, anchor}});
    cursor_.PlaceCaret(document_.PositionOf(start));
    ClearSelection(kInGroup);
}

bool TextEditing::InsertLines(std::string_view text) {
    if (!changer_.HasRoomFor(text)) return false;
    if (text.empty()) return true;
    SnapCursor();
    const UndoGroup group(document_.UndoBuffer());
    ClearSelection(kInGroup);
    // Built before the insertion, which moves the caret and may make the document's first line.
    const UndoRecord begin{
        .type = Type::PasteBegin, .places = {cursor_.caret}, .made_first_line = document_.LineCount() == 0};
    cursor_.PlaceCaret(document_.PositionOf(changer_.Insert(document_.SpotOf(cursor_.caret), text)));
    JournalText(begin, text, {Type::PasteEnd, {cursor_.caret}});
    return true;
}

bool TextEditing::ReplaceSelection(std::string_view text) {
    // Checked before the deletion, so that text which doesn't fit leaves the selection untouched.
    if (!changer_.HasRoomFor(text)) return false;
    const UndoGroup group(document_.UndoBuffer());
    DeleteSelectionRange(Removal::Delete);
    // For an empty text this does nothing more, and the selection has simply been deleted.
    return InsertLines(text);
}

void TextEditing::ChangeCase(LetterCase letter_case) {
    SnapCursor();
    const TextPosition anchor = cursor_.caret;
    const TextRange range = cursor_.HasSelection() ? cursor_.selection.Normalized()
                                                   : TextRange{anchor, {anchor.line, anchor.column + 1}};
    // Only the last step ends a group, so that a long selection doesn't push its own start out of the log.
    for (cursor_.caret = range.start; cursor_.caret < range.end;) {
        const std::size_t offset = document_.SpotOf(cursor_.caret).offset;
        if (offset == CaretLine().size()) {
            cursor_.caret = {cursor_.caret.line + 1, 0};
            continue;
        }
        const std::string changed =
            changed_case(CaretLine(), offset, document_.Tabs().CharacterSet(), letter_case);
        // Overtyping puts the caret behind the character, which is what moves the loop on.
        PutChar(changed, true, kInGroup | EditKind::GroupStart);
    }
    if (document_.UndoBuffer().Mask() == UndoLog::kFullMask) document_.UndoBuffer().SetUndoGroupEnd(true);
    // Only single ASCII letters were exchanged for each other, so the anchor's column still fits.
    cursor_.PlaceCaret(anchor);
}

bool TextEditing::Undo() {
    const bool done = UndoPlayer(document_, cursor_, changer_).UndoGroupOfRecords();
    // Playing records back changes the text without going through Journal, so the noted character
    // set would be left over. Dropped here, it can't be given to the record of the next edit.
    changer_.TakeCharsetBefore();
    SnapCursor();
    return done;
}

bool TextEditing::Redo() {
    const bool done = UndoPlayer(document_, cursor_, changer_).RedoGroupOfRecords();
    changer_.TakeCharsetBefore();
    SnapCursor();
    return done;
}

void TextEditing::SetSelection(EditKind kind, TextRange selection) {
    // The new selection is stored in any case, but going from one empty selection to another is
    // neither journalled nor shown.
    const TextRange old = std::exchange(cursor_.selection, selection);
    if (old.IsEmpty() && selection.IsEmpty()) return;
    Journal(kind, {Type::Select, {selection.start, selection.end, old.start, old.end}});
    bar_refresh_flag = true;
}

void TextEditing::ClearSelection(EditKind kind) {
    SetSelection(kind, {});
}

// Writes nothing when the caret is back at the anchor, and then adds no GroupEnd either.
void TextEditing::JournalMove(EditKind kind, TextPosition anchor) {
    if (cursor_.caret != anchor) Journal(kind | EditKind::GroupEnd, {Type::Move, {cursor_.caret, anchor}});
}

std::string TextEditing::SelectedText() const {
    const TextRange range = document_.SnappedRange(cursor_.selection).Normalized();
    return changer_.Text(document_.SpotOf(range.start), document_.SpotOf(range.end));
}

// Columns may point into the middle of a character or beyond the line, and the offsets derived
// from them must not.
void TextEditing::SnapCursor() {
    cursor_.caret = document_.Snapped(cursor_.caret);
    if (cursor_.HasSelection()) cursor_.selection = document_.SnappedRange(cursor_.selection);
}

// Taking the noted character set clears it, so only the first record after a change gets it this
// way. Operations that write several records for one change take it once and pass it to the other
// overload.
void TextEditing::Journal(EditKind kind, UndoRecord record) {
    Journal(kind, std::move(record), changer_.TakeCharsetBefore());
}

void TextEditing::Journal(EditKind kind, UndoRecord record, Charset charset) {
    record.tab_width = document_.TabWidth();
    record.charset = charset;
    document_.UndoBuffer().WriteUndo(kind, std::move(record));
}

// Pasted text is journalled in order and deleted text from its end, a record for each line's piece. All of
// them count as the text did before the change.
void TextEditing::JournalText(UndoRecord begin, std::string_view text, UndoRecord end) {
    const Charset charset = changer_.TakeCharsetBefore();
    constexpr int kRecordsBesidesBreaks = 3;
    // Begin, end and the last piece come on top of one record for each break: two breaks make
    // three pieces and five records. Without room nothing is written, rather than a part of the
    // group.
    if (!document_.UndoBuffer().MakeRoom(end_of_text({}, text).line + kRecordsBesidesBreaks)) return;
    const bool pasted = begin.type == Type::PasteBegin;
    // The text's start is the first place of the begin record when pasting, but of the end record
    // when deleting, where begin holds the caret.
    const bool from_line_start = (pasted ? begin : end).places[0].column == 0;
    const auto journal_piece = [&](std::size_t start, std::size_t stop) {
        // Deleting "ab", "cd" and "ef" on three lines, from column 4 on, gives LineTail, WholeLine
        // and InlineText. The break isn't in the piece; the type stands for it.
        const Type type = stop == text.size()            ? Type::InlineText
                          : start > 0 || from_line_start ? Type::WholeLine
                                                         : Type::LineTail;
        // An empty piece before a break is a blank line and has to be kept. Only an empty last
        // piece of pasted text, as after a closing break, is left out.
        if (start < stop || type != Type::InlineText || !pasted)
            Journal(kInGroup, {type, {}, std::string(text.substr(start, stop - start))}, charset);
    };

    try {
        Journal(kInGroup, std::move(begin), charset);
        if (pasted) {
            // Going as far as the text's size gives a text that ends in a break its empty last
            // piece.
            for (std::size_t start = 0, stop = 0; start <= text.size(); start = stop + 1)
                journal_piece(start, stop = std::min(text.find('\n', start), text.size()));
        } else {
            // Starts as if a break followed the text. For "ab", a break and "cd", stop is 5 and
            // start 3, giving "cd"; then stop is 2, rfind finds nothing, and adding 1 to npos
            // makes start 0, giving "ab" and ending the loop.
            for (std::size_t start = text.size() + 1; start > 0;) {
                const std::size_t stop = start - 1;
                start = text.substr(0, stop).rfind('\n') + 1;
                journal_piece(start, stop);
            }
        }
        Journal(kInGroup, std::move(end), charset);
    } catch (const std::bad_alloc&) {
        // Records without their end would let Undo take the text apart.
        document_.UndoBuffer().Clear();
        throw;
    }
}

// A view into the document, so it has to be fetched again after each change.
std::string_view TextEditing::CaretLine() const {
    return document_.LineText(cursor_.caret.line);
}

// What counts is the line that remains when the selection is gone.
bool TextEditing::HasRoomToType() const {
    const TextRange range =
        cursor_.HasSelection() ? cursor_.selection.Normalized() : TextRange{cursor_.caret, cursor_.caret};
    // With "cd" selected in "abcdef", the line measured is "abef". The limit is compared with
    // columns, so a tab counts with its full width.
    std::string line(document_.LineText(range.start.line).substr(0, document_.SpotOf(range.start).offset));
    line += document_.LineText(range.end.line).substr(document_.SpotOf(range.end).offset);
    return document_.Tabs().ColumnOfOffset(line, line.size()) < kMaxTypedLength;
}

// Takes the blanks, or else the word, before the caret to a new line. A word that has only the indent
// before it would leave nothing behind, so it stays where it is.
void TextEditing::WrapAtMargin() {
    const DocumentOptions& options = document_.Options();
    const TextPosition anchor = cursor_.caret;
    // Only the exact column wraps: with a margin of 80, a caret at column 79.
    if (!options.wrap || options.wrap_margin != anchor.column + 1) return;
    const std::size_t offset = document_.SpotOf(anchor).offset;
    // Counted from the line's end, because the split changes what lies before the caret but the
    // end of the line moves down intact.
    const std::size_t behind_caret = CaretLine().size() - offset;
    std::size_t start = run_start(CaretLine(), offset, is_blank_char);
    if (start == offset) start = run_start_not(CaretLine(), offset, is_blank_char);
    // With "    word" both the word and the end of the indent are at 4, so it stays. Room is asked
    // for last, so the user hears of a full document only when a wrap is really due.
    if (start <= run_end(CaretLine(), 0, is_blank_char) || !changer_.HasRoomFor("\n")) return;

    cursor_.caret = document_.PositionOf({anchor.line, start});
    Journal(kInGroup, {Type::MoveBeforeWrap, {cursor_.caret, anchor}});
    SplitLine();
    const TextPosition indent = cursor_.caret;
    const std::size_t length = CaretLine().size();
    // In "foo bar" with the caret at the end, "bar" moves down and the caret goes behind it again.
    // Autoindent may have dropped blanks on both sides of the caret, hence the limit to the line's
    // length; the caret is also kept from falling inside the indent.
    cursor_.caret =
        std::max(indent, document_.PositionOf({indent.line, length - std::min(behind_caret, length)}));
    Journal(kInGroup, {Type::MoveAfterWrap, {cursor_.caret, indent}});
}

// The record counts the columns and characters as the text did before the change.
void TextEditing::PutChar(std::string_view character, bool overtype, EditKind kind) {
    const TextSpot at = document_.SpotOf(cursor_.caret);
    UndoRecord record{.type = overtype ? Type::Overtype : Type::Insert,
                      .places = {cursor_.caret},
                      .text = std::string(character),
                      .made_first_line = document_.LineCount() == 0};
    // The old character goes behind the new one, in the order of the Overtype format. At the
    // line's end there is none to replace, and the new one is merely inserted.
    if (overtype && at.offset < CaretLine().size()) {
        const std::size_t end = document_.Tabs().CharacterEnd(CaretLine(), at.offset);
        record.text += CaretLine().substr(at.offset, end - at.offset);
        changer_.Erase(at, {at.line, end});
    }
    cursor_.PlaceCaret(document_.PositionOf(changer_.Insert(at, character)));
    Journal(kind, std::move(record));
}

void TextEditing::SplitLine() {
    const TextPosition caret = cursor_.caret;
    const TextSpot at = document_.SpotOf(caret);
    const bool was_empty = document_.LineCount() == 0;
    std::string line_break = "\n";
    std::string dropped;
    if (document_.Options().autoindent) {
        const std::string_view line = CaretLine();
        // With the caret behind "foo" in "  foo bar", the break brings two blanks along and the
        // one before "bar" is dropped, leaving "  foo" and "  bar". Dropping it keeps the rest of
        // the line at the indent.
        line_break += line.substr(0, run_end(line, 0, is_blank_char));
        dropped = line.substr(at.offset, run_end(line, at.offset, is_blank_char) - at.offset);
    }
    // Without blanks to drop the range is empty, and Erase returns without touching the text.
    changer_.Erase(at, {at.line, at.offset + dropped.size()});
    // The inserted text ends behind the indent, so that is where the caret lands and what the
    // record's second place holds.
    cursor_.PlaceCaret(document_.PositionOf(changer_.Insert(at, line_break)));
    Journal(kInGroup, {.type = Type::Break,
                       .places = {caret, cursor_.caret},
                       .text = std::move(dropped),
                       .made_first_line = was_empty});
}
