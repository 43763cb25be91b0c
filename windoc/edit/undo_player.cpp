/*
 * Walks the undo log backward or forward from its current position and applies what it reads.
 * ReadStep collects one record, or a bracketed run of them, into a Step; UndoStep or RedoStep
 * carries it out through the changer and the cursor; ArriveAt then moves the log position. This
 * repeats while the group bits of the neighbouring records say that the group goes on. Records
 * hold columns, whereas the changer wants byte offsets, so each place is converted against the
 * text as it stands at that moment, and the order of converting and changing matters.
 */
#include "windoc/edit/undo_player.h"

#include <optional>
#include <utility>

#include "windoc/document/text_document.h"

namespace {

using Type = UndoRecord::Type;

// Relies on the order of the enumerators: the begin and end types of deletions, cuts and pastes
// must stay between DeleteBegin and PasteEnd.
bool brackets_text(Type type) {
    return type >= Type::DeleteBegin && type <= Type::PasteEnd;
}

TextSpot behind(TextSpot spot, std::size_t bytes) {
    return {spot.line, spot.offset + bytes};
}

}  // namespace

UndoPlayer::UndoPlayer(WLTextDocument& document, TextCursor& cursor, TextChanger& changer)
    : document_(document), log_(document.UndoBuffer()), cursor_(cursor), changer_(changer) {}

bool UndoPlayer::UndoGroupOfRecords() {
    if (!log_.CanUndo()) return false;
    // The Backspace record, once the deletion that it follows has been undone too.
    UndoRecord backspace;
    bool after_backspace = false;
    Step step;
    do {
        // The log position is the index of the next record to redo, so the one to undo lies just
        // before it.
        step = ReadStep(log_.Position() - 1, UndoDirection::Backward);
        UndoStep(step);
        // The Backspace record itself changes nothing. Its caret place can be measured only after
        // the next step back has restored the deleted text, so it waits one round. The exchange
        // clears the flag, which keeps further steps of the group from moving the caret there
        // again.
        if (std::exchange(after_backspace, false)) cursor_.PlaceCaret(PositionOf(backspace, 0));
        if (step.first.type == Type::Backspace) {
            backspace = step.first;
            after_backspace = true;
        }
        // Must precede the loop condition, which reads the log at the new position.
        ArriveAt(step.first_index);
    } while (log_.CanUndo() &&
             undo_group_continues(step.first.group_bits, log_.GroupBits(log_.Position() - 1),
                                  UndoDirection::Backward));
    return true;
}

bool UndoPlayer::RedoGroupOfRecords() {
    if (!log_.CanRedo()) return false;
    Step step;
    do {
        step = ReadStep(log_.Position(), UndoDirection::Forward);
        RedoStep(step);
        ArriveAt(step.last_index + 1);
    } while (log_.CanRedo() && undo_group_continues(step.last.group_bits, log_.GroupBits(log_.Position()),
                                                    UndoDirection::Forward));
    return true;
}

// Going backward, the index is that of the end record; going forward, that of the begin record.
// The other end is the first record beyond it that isn't text.
UndoPlayer::Step UndoPlayer::ReadStep(int index, UndoDirection direction) const {
    Step step{index, index, log_.Record(index)};
    step.last = step.first;
    if (!brackets_text(step.first.type)) return step;

    const bool forward = direction == UndoDirection::Forward;
    int& far_index = forward ? step.last_index : step.first_index;
    UndoRecord& far_end = forward ? step.last : step.first;
    do {
        far_index += forward ? 1 : -1;
        far_end = log_.Record(far_index);
    } while (far_end.IsText());

    // A deletion has its text records in reverse order, a paste in reading order. With the ends at
    // 5 and 8, a paste is read as 6, 7 and a deletion as 7, 6. Every piece but an InlineText one
    // ends its line.
    const bool pasted = step.first.type == Type::PasteBegin;
    for (int n = 1; step.first_index + n < step.last_index; ++n) {
        const UndoRecord piece = log_.Record(pasted ? step.first_index + n : step.last_index - n);
        step.text += piece.text;
        if (piece.type != Type::InlineText) step.text += '\n';
    }
    return step;
}

void UndoPlayer::UndoStep(const Step& step) {
    const UndoRecord& record = step.last;
    // A paste keeps its place in the begin record, a deletion in the end record. For a single
    // record, first and last are the same.
    const TextSpot at = SpotOf(record.type == Type::PasteEnd ? step.first : record);
    switch (record.type) {
    case Type::Move:
    case Type::MoveAfterWrap:
    // Place 0 is where the caret went and place 1 where it came from. A Select record likewise has
    // the new selection in places 0 and 1 and the old one in 2 and 3.
    case Type::MoveBeforeWrap: cursor_.PlaceCaret(record.places[1]); return;
    case Type::Select: cursor_.selection = {record.places[2], record.places[3]}; return;
    case Type::Insert:
    case Type::Overtype:
        // The text holds the typed character followed by what it replaced. For "xa", undo erases x
        // and puts a back; redo does the reverse.
        changer_.Erase(at, behind(at, record.FirstCharacterLength()));
        changer_.Insert(at, record.text.substr(record.FirstCharacterLength()));
        break;
    case Type::DeleteChar: changer_.Insert(at, record.text); break;
    case Type::DeleteBreak: changer_.Insert(at, "\n"); break;
    case Type::DeleteEmptyLine:
    case Type::DeleteLine:
        changer_.InsertLine(at.line, record.text);
        cursor_.PlaceCaret(PositionOf(record, 0));
        return;
    case Type::Break:
        // Place 1 is the end of the new line's indent, so this removes the break and the indent
        // together. The record's text is what the break had taken out at that spot.
        changer_.Erase(at, SpotOf(record, 1));
        changer_.Insert(at, record.text);
        break;
    case Type::DeleteEnd:
    case Type::CutEnd:
        changer_.Insert(at, step.text);
        // Place 1 is measured after the insertion, as it may lie within the restored text.
        cursor_.PlaceCaret(PositionOf(record, 1));
        return;
    case Type::PasteEnd: changer_.Erase(at, end_of_text(at, step.text)); break;
    default: return;
    }
    if (step.first.made_first_line) changer_.DeleteLine(0);
    PlaceCaret(at);
}

void UndoPlayer::RedoStep(const Step& step) {
    const UndoRecord& record = step.last;
    // Insertions move this spot behind the new text, which is where the caret ends up. Deletions
    // leave it at their start.
    TextSpot at = SpotOf(record.type == Type::PasteEnd ? step.first : record);
    switch (record.type) {
    case Type::Move:
    case Type::MoveAfterWrap:
    case Type::MoveBeforeWrap: cursor_.PlaceCaret(record.places[0]); return;
    case Type::Select: cursor_.selection = {record.places[0], record.places[1]}; return;
    case Type::Insert:
    case Type::Overtype:
        changer_.Erase(at, behind(at, record.text.size() - record.FirstCharacterLength()));
        at = changer_.Insert(at, record.text.substr(0, record.FirstCharacterLength()));
        break;
    case Type::DeleteChar: changer_.Erase(at, behind(at, record.text.size())); break;
    case Type::DeleteBreak: changer_.Erase(at, {at.line + 1, 0}); break;
    case Type::DeleteEmptyLine:
    case Type::DeleteLine:
        changer_.DeleteLine(at.line);
        // The column belonged to the line just deleted, so the caret goes to the start of the line
        // that takes its place.
        at.offset = 0;
        break;
    case Type::Break: return RedoBreak(record);
    case Type::DeleteEnd:
    case Type::CutEnd: changer_.Erase(at, end_of_text(at, step.text)); break;
    case Type::PasteEnd: at = changer_.Insert(at, step.text); break;
    default: return;
    }
    PlaceCaret(at);
}

// The indent was a copy of the start of the line, so its width tells what it was.
void UndoPlayer::RedoBreak(const UndoRecord& record) {
    const TextSpot at = SpotOf(record);
    const std::string_view line = document_.LineText(at.line);
    // With a tab width of 4 and a line that starts with one tab, an indent of 4 columns is 1 byte,
    // and the break becomes a LF and a tab.
    const std::size_t indent =
        TabStops(record.tab_width, record.charset).OffsetOfColumn(line, record.places[1].column);
    // Copied before the erasure, because the view refers to the line that is about to change.
    const std::string line_break = '\n' + std::string(line.substr(0, indent));
    changer_.Erase(at, behind(at, record.text.size()));
    PlaceCaret(changer_.Insert(at, line_break));
}

// Called after the edits of a step, so that reaching the saved position has the last word on the
// modified state.
void UndoPlayer::ArriveAt(int position) {
    log_.SetPosition(position);
    if (log_.IsAtSavedPosition()) document_.SetModified(ModifiedState::Clean);
}

// Uses the tab width of the record, not today's. In a tab followed by "ab", column 9 at width 8 is
// byte 2; if the width is now 4, PositionOf makes that column 5.
TextSpot UndoPlayer::SpotOf(const UndoRecord& record, int place) const {
    const TextPosition position = record.places[place];
    return {position.line, TabStops(record.tab_width, record.charset)
                               .OffsetOfColumn(document_.LineText(position.line), position.column)};
}

// Of a record whose text is back as it was when the record was written.
TextPosition UndoPlayer::PositionOf(const UndoRecord& record, int place) const {
    return document_.PositionOf(SpotOf(record, place));
}

void UndoPlayer::PlaceCaret(TextSpot spot) {
    cursor_.PlaceCaret(document_.PositionOf(spot));
}
