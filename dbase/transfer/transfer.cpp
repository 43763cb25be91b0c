/*
 * Moves records between a record database and a delimited file. An export scans the database and
 * writes one line per record. An import reads up to kRecordsAtATime records through ImportReader,
 * which does the asking, and then hands them to store_batch, where one Change stores the texts,
 * the added choices, the records and the next record number. Results travel back as Verdicts, in
 * which an empty refusal means success.
 */
#include "dbase/transfer/transfer.h"

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "dbase/queries/record_scan.h"
#include "dbase/store/session.h"
#include "winpp/base/file.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr size_t kRecordsAtATime = 10000;
constexpr size_t kRecordsAtAWrite = 256;
// store_batch fills the project name into whichever message comes out of store_texts, so those
// messages need exactly one %s.
constexpr char kCantOpenTexts[] = "Can't open file database for '%s'.";
constexpr char kCantCreateRecord[] = "Can't create new record for '%s'.";

using Batch = std::span<ImportedRecord>;

// The texts of all records, each kind in one go. Null, or the message for what failed.
const char* store_texts(RecordDatabase& database, Batch batch) {
    if (!database.OpenFileDatabase()) return kCantOpenTexts;
    const Time now = current_time();
    const std::string log = format_text("Imported by %s on ", session().current_user.name.c_str()) +
                            format_date_time(now) + "\r\n";
    std::vector<std::string_view> descriptions;
    for (auto& [record, description] : batch) {
        // The time of the import replaces a modified time read from the file.
        record.modified = now;
        record.description.title = kDescriptionTitle;
        descriptions.push_back(description);
    }
    const std::vector<std::string_view> logs(batch.size(), log);
    std::vector<TextId> description_ids, log_ids;
    const char* failure = nullptr;
    if (!database.AddTexts(descriptions, description_ids)) {
        failure = "Can't save description text for '%s'.";
    } else if (!database.AddTexts(logs, log_ids)) {
        failure = "Can't save logfile text for '%s'.";
    } else {
        for (std::size_t i = 0; i < batch.size(); ++i) {
            batch[i].record.description.id = description_ids[i];
            batch[i].record.log.id = log_ids[i];
        }
    }
    // The database is closed whatever happened before. An earlier failure is the one reported, and
    // a failed close by itself gives kCantCreateRecord.
    return database.CloseFileDatabase() || failure ? failure : kCantCreateRecord;
}

// Returns the database's next record number once the record is stored.
int prepare_imported_record(ProblemRecord& record, int next_number) {
    const int number = leading_int(record.values[kRecordNumberField].text);
    // The next number doesn't go down. From 50, a record numbered 80 makes it 81, one numbered 20
    // leaves it at 50, and one without a number makes it 51.
    const int last_used = number > 0 ? std::max(number, next_number - 1) : next_number;
    // A closed record without a closing time takes the assigned time or, without that, the
    // originated one.
    if (record.closed == 0 &&
        equal_ignoring_case(record.values[kDispositionField].text, kClosedDisposition)) {
        record.closed = record.assigned != 0 ? record.assigned : record.originated;
    }
    // Capped before one is added, so that a record numbered INT_MAX doesn't overflow.
    return std::min(last_used, INT_MAX - 1) + 1;
}

// Into the definitions as they are now, which another workstation may have changed.
void add_choices(RecordDatabase& database, const std::vector<AddedChoice>& added) {
    FieldDefs fields = database.Fields();
    for (const auto& [field, text] : added) {
        std::vector<std::string> choices = split_choices(fields[field].choices);
        // The reader's list covers the whole import and comes along with each batch, so choices
        // from earlier batches may be here already. A field that is no longer a choice list is
        // left alone.
        if (fields[field].type != FieldType::ChoiceList || std::ranges::count(choices, text) > 0) continue;
        choices.push_back(text);
        fields[field].SetChoices(choices);
    }
    database.SetFields(fields);
}

Verdict store_batch(const Transfer& transfer, Batch batch, const std::vector<AddedChoice>& added) {
    const char* failure = nullptr;
    const os::Status stored = transfer.database.Change([&]() -> os::Status {
        // The texts come first because the records carry their ids.
        failure = store_texts(transfer.database, batch);
        if (failure) return os::Error::InputOutput;
        add_choices(transfer.database, added);
        int next_number = transfer.database.NextNumber();
        std::string records;
        records.reserve(kRecordsAtAWrite * kProblemRecordLength);
        for (size_t first = 0; first < batch.size(); first += kRecordsAtAWrite) {
            records.clear();
            for (size_t i = first; i < std::min(first + kRecordsAtAWrite, batch.size()); ++i) {
                next_number = prepare_imported_record(batch[i].record, next_number);
                append_encoded(records, batch[i].record);
            }
            if (const os::Status written = transfer.database.AddRecords(records); !written) return written;
        }
        transfer.database.SetNextNumber(next_number);
        return {};
    });
    if (stored) return {};
    return {format_text(failure ? failure : kCantCreateRecord, transfer.project_name.c_str())};
}

}  // namespace

Verdict export_records(const Transfer& transfer) {
    const char* project = transfer.project_name.c_str();
    // Opened and closed just to find out, before the output file is touched, whether the texts can
    // be reached.
    if (!transfer.database.OpenFileDatabase() || !transfer.database.CloseFileDatabase()) {
        return {format_text(kCantOpenTexts, project)};
    }
    FileBuff file;
    if (file.Replace(transfer.path)) {
        const FieldTable fields = build_field_table(transfer.database.Fields());
        const Descriptions descriptions = descriptions_if(has_field(transfer.columns, kDescriptionPosition));
        const os::Status read =
            scan_records(transfer.database, descriptions, [&](const ScannedRecord& record) {
                file.Puts(
                    format_record_line(record, fields, transfer.columns, transfer.users, transfer.format) +
                    "\r\n");
            });
        if (!read) return {format_text("Can't read the records of '%s': %s.", project, read.Text())};
    }
    const os::Status written = file.Close();
    return {written ? "" : format_text("Can't write '%s': %s.", transfer.path.c_str(), written.Text())};
}

Verdict import_records(const Transfer& transfer, AskImportError ask) {
    const auto text = os::read_file(transfer.path);
    if (!text) return {format_text("Can't read '%s': %s.", transfer.path.c_str(), text.status().Text())};

    // The reader holds a view of text, which is declared first and so outlives it.
    ImportReader reader(*text, build_field_table(transfer.database.Fields()), transfer.columns,
                        transfer.format, transfer.users, std::move(ask));
    // One batch's records serve them all, each read into the memory of the one before it.
    std::vector<ImportedRecord> records;
    records.reserve(kRecordsAtATime);
    for (size_t stored = 0;; stored += kRecordsAtATime) {
        size_t count = 0;
        for (; count < kRecordsAtATime; ++count) {
            if (count == records.size()) records.emplace_back();
            // False comes at the end of the text or when the user stops the import; the records
            // read so far are still stored.
            if (!reader.Next(records[count])) break;
        }
        // A short batch doesn't end the loop: the next round reads nothing and ends here. An empty
        // file ends here too, as a success.
        if (count == 0) return {};
        // Beyond count there may be leftovers of the batch before, or a record given up halfway.
        if (Verdict verdict = store_batch(transfer, Batch(records).first(count), reader.AddedChoices());
            !verdict) {
            // stored counts whole batches: a failure in the third one reports 20000.
            if (stored > 0) verdict.refusal += format_text("\nThe first %zu records were imported.", stored);
            return verdict;
        }
    }
}

}  // namespace dbase
