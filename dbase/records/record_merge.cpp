/*
 * Starts from a copy of the stored record and goes through its parts one by one, so a part that
 * the edit left alone keeps what others made of it. Conflicts are only collected here; refusing or
 * overruling is left to the caller.
 */
#include "dbase/records/record_merge.h"

#include "dbase/mail/attachment_files.h"

namespace dbase {
namespace {

// Returns whether the edit changed this part.
template <class T>
bool merge_part(const T& original, const T& edited, T& merged, const std::string& name,
                std::vector<std::string>& conflicts) {
    if (edited == original) return false;
    // With A as the original and B as the edit, a stored A or B is no conflict, but a stored C is.
    if (merged != original && merged != edited) conflicts.push_back(name);
    merged = edited;
    return true;
}

// Notes and attachments are only ever added.
bool add_new_entries(std::span<const TextRef> original, std::span<const TextRef> edited,
                     std::span<TextRef> merged) {
    // With two entries at the start and three now, only the third is added. The edited list must
    // never be the shorter one, or subspan would start past its end.
    for (const TextRef& entry : in_use(edited).subspan(in_use(original).size())) {
        const std::size_t count = in_use(merged).size();
        if (count == merged.size()) return false;
        const auto is_taken = [&](const std::string& title) { return has_title(merged, title); };
        merged[count] = {entry.id, unique_name(entry.title, kTitleWidth - 1, is_taken)};
    }
    return true;
}

}  // namespace

MergedRecord merge_record(const RecordEdit& edit, const ProblemRecord& stored, const FieldDefs& fields) {
    const ProblemRecord& original = edit.original;
    const ProblemRecord& edited = edit.edited;
    MergedRecord merged{stored};
    ProblemRecord& record = merged.record;
    std::vector<std::string>& conflicts = merged.conflicts;

    merge_part(original.originator, edited.originator, record.originator, "Originator", conflicts);
    merge_part(original.originated, edited.originated, record.originated, "Origination date", conflicts);
    // The stamp follows the assignee. It is also taken when the same user was assigned again,
    // unless the stored record has gone to someone else.
    if (merge_part(original.assignee, edited.assignee, record.assignee, "Assignee", conflicts) ||
        (edited.assigned != original.assigned && record.assignee == edited.assignee)) {
        record.assigner = edited.assigner;
        record.assigned = edited.assigned;
    }
    for (int i = 0; i < kFieldCount; ++i)
        merge_part(original.values[i], edited.values[i], record.values[i], fields[i].PlainName(), conflicts);

    if (!add_new_entries(original.notes, edited.notes, record.notes)) merged.verdict = {kTooManyNotes};
    if (!add_new_entries(original.attachments, edited.attachments, record.attachments))
        merged.verdict = {kTooManyAttachments};
    return merged;
}

}  // namespace dbase
