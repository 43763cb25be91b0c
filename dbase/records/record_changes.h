// Storing a new or a changed problem record: its texts, its line in the log, and the notifications.
//
// Nothing is locked while a record is being edited. The change is therefore given as the record that the
// editor began with and what became of it, and only the differences are applied to the record as it is
// under the lock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dbase/records/record_context.h"

namespace dbase {

inline constexpr char kTooManyNotes[] = "Can't have more than 16 notes.";

struct RecordEdit {
    int index = kNewRecord;
    ProblemRecord original;
    ProblemRecord edited;
    std::string original_description;
    std::optional<std::string> description;  // when it was edited

    bool IsNew() const { return index == kNewRecord; }
    bool HasChanges() const { return description || edited != original; }
};

RecordEdit begin_new_record(const RecordContext& context);
Verdict begin_record_change(const RecordContext& context, int index, RecordEdit& edit);

// What to do when someone else has changed the same part of the record in another way.
enum class OnConflict { Refuse, Overrule };

struct [[nodiscard]] StoreOutcome {
    Verdict verdict;
    // The parts that stood in the way, by name. The verdict is then a refusal.
    std::vector<std::string> conflicts;
    // The record is stored, but these users could not be told.
    std::vector<std::string> unreached;
};

StoreOutcome store_record(const RecordContext& context, const RecordEdit& edit,
                          OnConflict on_conflict = OnConflict::Refuse);

}  // namespace dbase
