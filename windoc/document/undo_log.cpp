/*
 * Stores each undo record as a line of text, with its tab width and two flags packed into the
 * line's value. A new record first drops those that could be redone, then goes in at the position;
 * one that ends a group may push the oldest groups out. UndoGroup silences the group bits during
 * its life, so that its first record gets the start bit and its last the end bit.
 */
#include "windoc/document/undo_log.h"

#include <new>
#include <utility>

#include "windoc/document/refresh_flags.h"

namespace {

// The value of a record's line.
constexpr Editor::Value kTabWidthMask = 0xFF;
constexpr Editor::Value kMadeFirstLine = 0x100;
constexpr Editor::Value kUtf8 = 0x200;

}  // namespace

void UndoLog::SetPosition(int position) {
    position_ = position;
    bar_refresh_flag = true;
}

UndoRecord UndoLog::Record(int index) const {
    const Editor::Value value = lines_.LineValue(index);
    UndoRecord record =
        parse_undo_record(lines_.LineText(index), (value & kUtf8) != 0 ? Charset::Utf8 : Charset::Latin1);
    record.tab_width = value & kTabWidthMask;
    record.made_first_line = (value & kMadeFirstLine) != 0;
    return record;
}

void UndoLog::WriteUndo(EditKind kind, UndoRecord record) {
    try {
        Write(kind, std::move(record));
    } catch (const std::bad_alloc&) {
        // The change that the record was for has been made: the log no longer leads back from the text.
        Clear();
        throw;
    }
}

void UndoLog::Write(EditKind kind, UndoRecord record) {
    // A log that is full is emptied by MakeRoom, and this record then becomes its first.
    if (!has(kind, EditKind::Journal) || !MakeRoom(1)) return;
    record.group_bits = kind & mask_;
    // The start bit waits for the first record really written, so a group that journals nothing
    // leaves no trace.
    if (std::exchange(group_start_owed_, false)) record.group_bits = record.group_bits | EditKind::GroupStart;

    format_undo_record(record, line_);
    const auto value =
        static_cast<Editor::Value>(record.tab_width | (record.made_first_line ? kMadeFirstLine : 0) |
                                   (record.charset == Charset::Utf8 ? kUtf8 : 0));
    if (lines_.InsertLine(position_, line_, value) != Editor::Result::Ok) return;
    if (position_++ == 0) bar_refresh_flag = true;
    if (has(record.group_bits, EditKind::GroupEnd)) {
        ++group_count_;
        DropOldestGroups();
    }
}

bool UndoLog::MakeRoom(int records) {
    DropUndoneRecords();
    // With 5 lines of room left, a request for 6 empties the log.
    if (records > Editor::kMaxLines - position_) Clear();
    return records <= Editor::kMaxLines;
}

void UndoLog::SetUndoGroupEnd(bool end) {
    if (position_ == 0 || has(GroupBits(position_ - 1), EditKind::GroupEnd) == end) return;
    line_ = lines_.LineText(position_ - 1);
    const EditKind start = group_bits_of(line_) & EditKind::GroupStart;
    // Only the first character holds the group bits, so the rest of the record stays as it was.
    // The start bit must be carried over.
    line_.front() = group_character(end ? start | EditKind::GroupEnd : start);
    if (lines_.ReplaceLine(position_ - 1, line_) != Editor::Result::Ok) return;
    group_count_ += end ? 1 : -1;
    DropOldestGroups();
}

void UndoLog::Clear() {
    lines_.Clear();
    SetPosition(0);
    group_count_ = 0;
    ForgetSaved();
}

void UndoLog::DropUndoneRecords() {
    if (!CanRedo()) return;
    for (int index = position_; index < lines_.LineCount(); ++index)
        group_count_ -= has(GroupBits(index), EditKind::GroupEnd);
    lines_.DeleteLines(position_, lines_.LineCount() - position_);
    // If the text was saved at 8 and undone to 5, a new change makes the saved state unreachable.
    if (saved_position_ > position_) ForgetSaved();
    bar_refresh_flag = true;
}

void UndoLog::DropOldestGroups() {
    int dropped = 0;
    // Stops only after a record with an end bit, so whole groups go. If the oldest of 1001 groups
    // has 3 records, dropped ends at 3.
    while (group_count_ > kMaxGroups && dropped < position_)
        group_count_ -= has(GroupBits(dropped++), EditKind::GroupEnd);
    lines_.DeleteLines(0, dropped);
    position_ -= dropped;
    // An empty optional compares less than any number, so the dereference below happens only with
    // a value. With 3 dropped, a saved position of 10 becomes 7, and one of 2 is forgotten.
    if (saved_position_ < dropped)
        ForgetSaved();
    else
        *saved_position_ -= dropped;
}

// A nested group finds the mask already Silent, so it neither owes a start nor sets an end.
UndoGroup::UndoGroup(UndoLog& log) : log_(log), outer_mask_(std::exchange(log.mask_, EditKind::Silent)) {
    if (has(outer_mask_, EditKind::GroupStart)) log_.group_start_owed_ = true;
}

UndoGroup::~UndoGroup() {
    log_.mask_ = outer_mask_;
    // If the start is still owed, nothing was written, and the end bit would fall on a record of
    // the group before.
    const bool stayed_empty =
        has(outer_mask_, EditKind::GroupStart) && std::exchange(log_.group_start_owed_, false);
    if (stayed_empty || !has(outer_mask_, EditKind::GroupEnd)) return;
    try {
        log_.SetUndoGroupEnd(true);
    } catch (const std::bad_alloc&) {
        // A group without its end would be undone together with the one before it.
        log_.Clear();
    }
}
