#include "dbase/records/record_changes.h"

#include "dbase/records/notifications.h"
#include "dbase/records/record_merge.h"
#include "dbase/records/record_rights.h"
#include "dbase/records/user_names.h"
#include "dbase/store/date_text.h"
#include "dbase/store/session.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

Verdict cant_read_record(const RecordContext& context, int index) {
    return {
        format_text("Can't read record %ld from database '%s'.", long{index}, context.project.name.c_str())};
}

std::string own_name(const RecordContext& context) {
    return user_display_name(context.users, session().team_settings.user_id);
}

bool disposition_differs(const ProblemRecord& a, const ProblemRecord& b) {
    return !equal_ignoring_case(a.values[kDispositionField].text, b.values[kDispositionField].text);
}

std::string log_line(const RecordContext& context, const ProblemRecord& old_record,
                     const ProblemRecord& record) {
    std::string line;
    if (disposition_differs(old_record, record)) {
        line = format_text("%s changed to '%s'",
                           context.database.Fields()[kDispositionField].PlainName().c_str(),
                           record.values[kDispositionField].text.c_str());
    }
    if (!equal_ignoring_case(old_record.assignee, record.assignee) && !is_nobody(record.assignee)) {
        line += format_text(line.empty() ? "Assigned to %s" : " and assigned to %s",
                            user_display_name(context.users, record.assignee).c_str());
    }
    if (line.empty()) line = "Modified";
    return line + format_text(" by %s on ", own_name(context).c_str()) + format_date_time(record.modified) +
           "\r\n";
}

// One attempt to store, made while the database is locked.
class RecordWriter {
public:
    RecordWriter(const RecordContext& context, const RecordEdit& edit)
        : context_(context), database_(context.database), edit_(edit), index_(edit.index) {}

    StoreOutcome Add() {
        record_ = edit_.edited;
        record_.modified = current_time();
        if (record_.originated == edit_.original.originated) record_.originated = record_.modified;
        // The number that the dialog offered may have gone to someone else's record by now.
        CustomValue& number = record_.values[kRecordNumberField];
        if (number.text == edit_.original.values[kRecordNumberField].text)
            number.text = std::to_string(database_.NextNumber());

        const std::string line = format_text("Originated by %s on ", own_name(context_).c_str()) +
                                 format_date_time(record_.modified) + "\r\n";
        Verdict verdict = StoreDescription(edit_.description.value_or(""));
        if (verdict) verdict = context_.Store(record_.log.id, line, kCantSaveLog);
        if (!verdict) return {verdict};

        database_.SetNextNumber(database_.NextNumber() + 1);
        index_ = database_.AddProblem(record_).value_or(kNewRecord);
        if (index_ == kNewRecord || !database_.Save())
            return {context_.Failure("Can't create new record for '%s'.")};
        return {};
    }

    StoreOutcome Change(OnConflict on_conflict) {
        const os::Result<ProblemRecord> stored = database_.ReadProblem(index_);
        if (!stored) return {cant_read_record(context_, index_)};
        old_record_ = *stored;
        MergedRecord merged = merge_record(edit_, *stored, database_.Fields());
        if (merged.verdict) merged.verdict = LoadOldTexts();
        if (!merged.verdict) return {merged.verdict};
        if (edit_.description && old_description_ != edit_.original_description &&
            old_description_ != edit_.description) {
            merged.conflicts.push_back(kDescriptionTitle);
        }
        if (!merged.conflicts.empty() && on_conflict == OnConflict::Refuse) {
            return {{"While you were editing this record, someone else changed: " +
                     join_texts(merged.conflicts, ", ") + "."},
                    merged.conflicts};
        }
        record_ = merged.record;
        const Verdict verdict = WriteChange();
        if (!verdict) TakeBack();
        return {verdict};
    }

    std::vector<std::string> Notify() const {
        return notify_record_change(context_, old_record_ ? &*old_record_ : nullptr, record_, index_);
    }

private:
    Verdict StoreDescription(const std::string& text) {
        record_.description.title = kDescriptionTitle;
        return context_.Store(record_.description.id, text, kCantSaveDescription);
    }

    Verdict LoadOldTexts() {
        const Verdict log = context_.Load(old_record_->log.id, old_log_, kCantReadLog);
        if (!log || !edit_.description) return log;
        return context_.Load(old_record_->description.id, old_description_, kCantReadDescription);
    }

    Verdict WriteChange() {
        record_.modified = current_time();
        if (disposition_differs(*old_record_, record_) && is_closed(record_))
            record_.closed = record_.modified;
        Verdict verdict = edit_.description ? StoreDescription(*edit_.description) : Verdict();
        if (verdict) {
            verdict = context_.Store(record_.log.id, log_line(context_, *old_record_, record_), kCantSaveLog,
                                     StoreMode::Append);
        }
        if (!verdict || (database_.PutProblem(index_, record_) && database_.Save())) return verdict;
        return {
            format_text("Can't change record %ld for '%s'.", long{index_}, context_.project.name.c_str())};
    }

    // The log must not tell of a change that was reported as failed. If this fails too, the user has
    // already been told all there is to tell.
    void TakeBack() {
        if (database_.PutProblem(index_, *old_record_)) static_cast<void>(database_.Save());
        const auto restore = [&](TextId id, const std::string& text) {
            if (id != kNoText) static_cast<void>(context_.Store(id, text, kCantSaveLog));
        };
        restore(old_record_->log.id, old_log_);
        if (edit_.description) restore(old_record_->description.id, old_description_);
    }

    const RecordContext& context_;
    RecordDatabase& database_;
    const RecordEdit& edit_;
    int index_;
    ProblemRecord record_;
    std::optional<ProblemRecord> old_record_;
    std::string old_description_;
    std::string old_log_;
};

}  // namespace

RecordEdit begin_new_record(const RecordContext& context) {
    ProblemRecord record;
    record.originated = record.modified = current_time();
    record.originator = session().team_settings.user_id;
    record.values[kDispositionField].text = "Open";
    record.values[kClassificationField].text = "Normal";
    record.values[kRecordNumberField].text = format_text("%ld", long{context.database.NextNumber()});
    return {kNewRecord, record, record};
}

Verdict begin_record_change(const RecordContext& context, int index, RecordEdit& edit) {
    const os::Result<ProblemRecord> record = context.database.ReadProblem(index);
    if (!record) return cant_read_record(context, index);
    edit = {index, *record, *record};
    return context.Load(record->description.id, edit.original_description, kCantReadDescription);
}

StoreOutcome store_record(const RecordContext& context, const RecordEdit& edit, OnConflict on_conflict) {
    if (!(edit.IsNew() ? rights_to_submit() : rights_to_change(edit.original)).store)
        return {context.Failure("You are not permitted to store this record in '%s'.")};
    if (!context.database.Lock()) return {context.Failure("Can't open database for '%s'.")};
    RecordWriter writer(context, edit);
    StoreOutcome outcome = edit.IsNew() ? writer.Add() : writer.Change(on_conflict);
    context.database.Unlock();
    if (outcome.verdict) outcome.unreached = writer.Notify();
    return outcome;
}

}  // namespace dbase
