// The problem records of one sub-project, with their field definitions and the text store beside them.
//
// Open it without the lock to read and show. To write, use Change, or Lock and Save: both see the file as
// it is by then. PutProblem, AddProblem and the texts are written at once, but the fields, the next number
// and an added record wait for the header that Save writes, as record_file.h tells. Take the lock before
// opening the text store, as everyone does, so that no two wait for each other.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "dbase/store/file_database.h"
#include "dbase/store/problem_record.h"
#include "dbase/store/record_file.h"
#include "dbase/store/user_records.h"

namespace dbase {

struct RecordDatabaseHeader {
    std::string texts_path;
    int next_number = 1;
    FieldDefs fields;
};

enum class StoreMode { Replace, Append };

class RecordDatabase : public RecordFile {
public:
    static constexpr RecordFormat kFormat{"5037", 5060, kProblemRecordLength};

    RecordDatabase(std::string path, std::string user_id)
        : RecordFile(std::move(path), std::move(user_id), kFormat, kOnDiskLocked) {}

    const FieldDefs& Fields() const { return header_.fields; }
    int NextNumber() const { return header_.next_number; }
    // For a holder of the lock, who goes on to Save.
    void SetFields(const FieldDefs& fields);
    void SetNextNumber(int number);
    // Saves the definitions in which `edited` differs from `original`, and nothing else.
    os::Status ChangeFields(const FieldDefs& original, const FieldDefs& edited);

    os::Result<ProblemRecord> ReadProblem(int index);
    os::Status PutProblem(int index, const ProblemRecord& record) { return PutRecord(index, encode(record)); }
    os::Result<int> AddProblem(const ProblemRecord& record) { return AddRecord(encode(record)); }

    // Visits the records in order, until the visitor returns false; fails when one can't be read. They are
    // read a batch at a time, and the file is free for others while the visitor runs.
    using Visitor = std::function<bool(int index, const ProblemRecordView& record)>;
    os::Status ForEachProblem(const Visitor& visitor);

    // An open text store keeps every other workstation from the texts, so close it soon. Closing flushes
    // it: the texts are safe, and their ids may go into a record, when that has succeeded.
    os::Status OpenFileDatabase(KeepLock keep_lock = KeepLock::No);
    // Beside the records, whatever directory the header names.
    std::string TextsPath() const;
    os::Status CloseFileDatabase();

    // These fail with NotOpen without the text store. For kNoText a new text is made and its id put in place.
    os::Status StoreText(TextId& id, std::string_view text, StoreMode mode = StoreMode::Replace);
    os::Status StoreFile(TextId& id, std::string_view path);
    // New texts, as FileDatabase::AddTexts makes them.
    os::Status AddTexts(std::span<const std::string_view> texts, std::vector<TextId>& ids);
    os::Result<std::string> LoadText(TextId id);

private:
    bool OnRead() override;
    // The text store is closed without being flushed: what it took and didn't link is lost space at worst.
    void OnDrop() noexcept override { texts_.reset(); }

    RecordDatabaseHeader header_;
    std::unique_ptr<FileDatabase> texts_;
};

// Opens a sub-project's database as the session's user, making it first when it is missing.
os::Result<std::unique_ptr<RecordDatabase>> try_open_record_database(const ProjectRecord& project,
                                                                     int sub_project,
                                                                     KeepLock keep_lock = KeepLock::No);
// The same for a command: a failure is reported under its caption, and gives null.
std::unique_ptr<RecordDatabase> open_record_database(const ProjectRecord& project, int sub_project,
                                                     const char* caption, KeepLock keep_lock = KeepLock::No);
[[nodiscard]] bool open_file_database(RecordDatabase& database, const ProjectRecord& project,
                                      const char* caption);

}  // namespace dbase
