// The undo log of a text document: one line of text for every change, caret move and change of the
// selection. Undo and Redo walk through it by groups of records; the last 1000 groups are kept.
#pragma once

#include <optional>
#include <string>

#include "windoc/document/undo_record.h"
#include "windoc/text/editor.h"

class UndoLog {
public:
    static constexpr int kMaxGroups = 1000;
    static constexpr EditKind kFullMask = EditKind::GroupStart | EditKind::GroupEnd;

    // The records before the position are done; those from it on can be redone.
    int Position() const { return position_; }
    void SetPosition(int position);
    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < lines_.LineCount(); }

    UndoRecord Record(int index) const;
    EditKind GroupBits(int index) const { return group_bits_of(lines_.LineText(index)); }
    // The records as they are written to a file.
    const Editor& Lines() const { return lines_; }

    // Drops the undone records and appends this one, if the kind asks for that.
    void WriteUndo(EditKind kind, UndoRecord record);
    // Before records that make sense only together. A log without room for them is emptied,
    // since a gap would let Undo damage the text. False if they wouldn't fit even then.
    [[nodiscard]] bool MakeRoom(int records);
    // Sets or clears the group-end bit of the last record done.
    void SetUndoGroupEnd(bool end);
    void Clear();

    // The group bits that records may carry. See UndoGroup.
    EditKind Mask() const { return mask_; }
    void SetMask(EditKind mask) { mask_ = mask & kFullMask; }

    // The position at which the text is the same as its file, as long as there is one.
    void MarkSaved() { saved_position_ = position_; }
    void ForgetSaved() { saved_position_.reset(); }
    bool IsAtSavedPosition() const { return saved_position_ == position_; }

private:
    void Write(EditKind kind, UndoRecord record);
    friend class UndoGroup;

    void DropUndoneRecords();
    void DropOldestGroups();

    Editor lines_;
    int position_ = 0;
    std::optional<int> saved_position_ = 0;
    int group_count_ = 0;
    EditKind mask_ = kFullMask;
    bool group_start_owed_ = false;
    std::string line_;  // reused, to spare an allocation for each record
};

// Makes whatever is journalled during its life one step of Undo. Groups nest; the outermost counts.
class UndoGroup {
public:
    explicit UndoGroup(UndoLog& log);
    ~UndoGroup();
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;

private:
    UndoLog& log_;
    EditKind outer_mask_;
};
