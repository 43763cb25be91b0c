/*
 * Finds, creates and opens the record database of a sub-project, and keeps its field definitions,
 * next number and text store at hand. try_open_record_database builds the path from the project
 * and sub-project ids, creates missing files and calls Open, which has OnRead decode the header
 * bytes. The setters encode header_ again into the base class, whose Save writes it. The text
 * calls go to texts_, which OpenFileDatabase sets and CloseFileDatabase or OnDrop takes away.
 */
#include "dbase/store/record_database.h"

#include <algorithm>

#include "dbase/store/refusal.h"
#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "platform/os/directory.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr std::size_t kPathWidth = 128;
// Enough to make opening the file cheap, and few enough to stay in the processor's cache.
constexpr int kRecordsPerBatch = 128;

// OnRead reads these in the same order, so a change here needs the same change there.
std::string encode(const RecordDatabaseHeader& header) {
    ByteWriter out;
    out.Text(header.texts_path, kPathWidth);
    out.I32(header.next_number);
    for (const FieldDef& field : header.fields)
        write_field_def(out, field);
    return out.Take();
}

// Another workstation may be making the same file at the same moment.
os::Status unless_exists(os::Status created) {
    return created.error() == os::Error::Exists ? os::Status() : created;
}

// Writes a database with the default fields, and an empty text store unless there is one.
os::Status create_record_database(std::string_view path, std::string_view creator) {
    const RecordDatabaseHeader header{.texts_path = set_extension(path, kTextsExtension),
                                      .fields = default_fields()};
    // The texts come first because make_database_file looks only for the record file: had that
    // been made and the texts failed, later calls would find it and never make the texts.
    const os::Status texts = unless_exists(FileDatabase::Create(header.texts_path, creator));
    return texts ? RecordFile::Create(path, creator, RecordDatabase::kFormat, encode(header)) : texts;
}

// BadName unless the project's id is plain.
os::Result<std::string> project_directory(const ProjectRecord& project) {
    return path_for_id(session().team_settings.directory, project.id, kProjectExtension);
}

os::Result<std::string> database_path(const ProjectRecord& project, int sub_project) {
    const SubProjectEntry* entry = project.SubProjectAt(sub_project);
    if (!entry) return os::Error::NotFound;
    const os::Result<std::string> directory = project_directory(project);
    if (!directory) return directory;
    return path_for_id(*directory, entry->id, kRecordsExtension);
}

os::Result<std::string> make_database_file(const ProjectRecord& project, int sub_project) {
    const os::Result<std::string> path = database_path(project, sub_project);
    if (!path || os::file_info(*path)) return path;
    const os::Result<std::string> directory = project_directory(project);
    os::Status status = make_directories(*directory);
    if (status) status = unless_exists(create_record_database(*path, session().team_settings.user_id));
    if (!status) return status;
    return path;
}

}  // namespace

bool RecordDatabase::OnRead() {
    ByteReader in(HeaderData());
    // Braces evaluate from left to right, so the path is read before the number, as encode wrote
    // them; parentheses would not promise that.
    RecordDatabaseHeader header{in.Text(kPathWidth), in.I32()};
    for (FieldDef& field : header.fields) {
        const std::optional<FieldDef> read = read_field_def(in);
        if (!read) return false;
        field = *read;
    }
    // header_ changes only once every definition has been read, so a bad one leaves the old header
    // whole, and the false return makes Open fail with BadFormat.
    header_ = std::move(header);
    return true;
}

void RecordDatabase::SetFields(const FieldDefs& fields) {
    header_.fields = fields;
    SetHeaderData(encode(header_));
}

void RecordDatabase::SetNextNumber(int number) {
    header_.next_number = number;
    SetHeaderData(encode(header_));
}

os::Status RecordDatabase::ChangeFields(const FieldDefs& original, const FieldDefs& edited) {
    // Both are copied: either may be this object's own, which taking the lock reads afresh.
    return Change([this, original, edited] {
        FieldDefs fields = Fields();
        for (int i = 0; i < kFieldCount; ++i) {
            // If another user changed field 3 while this one edited field 5, only 5 differs from
            // the original here, and the change to 3 stays. When both changed the same field, this
            // edit replaces the other.
            if (edited[i] != original[i]) fields[i] = edited[i];
        }
        SetFields(fields);
        return os::Status();
    });
}

os::Result<ProblemRecord> RecordDatabase::ReadProblem(int index) {
    const os::Result<std::string> record = GetRecord(index);
    if (!record) return record.status();
    return ProblemRecordView(*record).Decode();
}

os::Status RecordDatabase::ForEachProblem(const Visitor& visitor) {
    std::string batch;
    for (int first = 0, count = 0; first < Count(); first += count) {
        // With 300 records the batches are 128, 128 and 44. Count is asked again each round, so
        // records that the visitor adds at the end are reached too.
        count = std::min(kRecordsPerBatch, Count() - first);
        if (const os::Status read = GetRecords(first, count, batch); !read) return read;
        for (int i = 0; i < count; ++i) {
            // The view points into batch, which the next read overwrites, so a visitor must copy
            // what it keeps. Deleted records come by as well, holding zeros after their first four
            // bytes.
            const ProblemRecordView record(
                std::string_view(batch).substr(i * kProblemRecordLength, kProblemRecordLength));
            if (!visitor(first + i, record)) return {};
        }
    }
    return {};
}

std::string RecordDatabase::TextsPath() const {
    return join_path(directory_part(canonical_path(Path())), file_name_part(header_.texts_path));
}

os::Status RecordDatabase::OpenFileDatabase(KeepLock keep_lock) {
    if (texts_) return {};
    // Only the name is taken from the header, so the team directory may move.
    const std::string name = file_name_part(header_.texts_path);
    if (!is_plain_file_name(name)) return os::Error::BadName;
    // Both files have the same lock file, so the lock on the records covers the texts too, while it is
    // still theirs.
    if (const os::Status own = HoldsLock() ? ConfirmLock() : os::Status(); !own) return own;
    // The store opens with a lock of its own only when the caller wants one kept and this object
    // holds none. Otherwise it opens without, and is told to go by this object's lock.
    const RecordMode mode = keep_lock == KeepLock::Yes && !HoldsLock() ? kKeptOpenLocked : kKeptOpen;
    auto texts = std::make_unique<FileDatabase>(TextsPath(), mode);
    if (!mode.uses_lock) texts->CoverWithLockOf(*this);
    const os::Status status = texts->Open(keep_lock);
    // Set only after a successful Open, so the text calls below can take a non-null texts_ for an
    // open store.
    if (status) texts_ = std::move(texts);
    return status;
}

os::Status RecordDatabase::CloseFileDatabase() {
    // Moved out first, so the store counts as closed even when the flush fails; it is destroyed on
    // return, after Flush has given its result.
    const std::unique_ptr<FileDatabase> texts = std::move(texts_);
    return texts ? texts->Flush() : os::Status();
}

os::Status RecordDatabase::StoreText(TextId& id, std::string_view text, StoreMode mode) {
    if (!texts_) return os::Error::NotOpen;
    return mode == StoreMode::Append ? texts_->AppendText(id, text) : texts_->ReplaceText(id, text);
}

os::Status RecordDatabase::StoreFile(TextId& id, std::string_view path) {
    const os::Result<std::string> contents = os::read_file(path);
    // The whole file is read before the store is touched, so one that can't be read leaves the id
    // and the old text as they were.
    return contents ? StoreText(id, *contents) : contents.status();
}

os::Status RecordDatabase::AddTexts(std::span<const std::string_view> texts, std::vector<TextId>& ids) {
    return texts_ ? texts_->AddTexts(texts, ids) : os::Error::NotOpen;
}

os::Result<std::string> RecordDatabase::LoadText(TextId id) {
    if (!texts_) return os::Error::NotOpen;
    return texts_->LoadText(id);
}

os::Result<std::unique_ptr<RecordDatabase>> try_open_record_database(const ProjectRecord& project,
                                                                     int sub_project, KeepLock keep_lock) {
    const os::Result<std::string> path = make_database_file(project, sub_project);
    if (!path) return path.status();
    auto database = std::make_unique<RecordDatabase>(*path, session().team_settings.user_id);
    if (const os::Status opened = database->Open(keep_lock); !opened) return opened;
    return database;
}

std::unique_ptr<RecordDatabase> open_record_database(const ProjectRecord& project, int sub_project,
                                                     const char* caption, KeepLock keep_lock) {
    os::Result<std::unique_ptr<RecordDatabase>> database =
        try_open_record_database(project, sub_project, keep_lock);
    if (database) return std::move(*database);
    const std::string message = format_text("Can't open database for '%s'.", project.name.c_str());
    // The message holds the project's name, so it is passed to %s: a percent sign in the name must
    // not be taken for a format. The path is empty when it could not be built.
    warning_box(
        caption, "%s",
        with_cause(message, database_path(project, sub_project).value_or(""), database.status()).c_str());
    return nullptr;
}

bool open_file_database(RecordDatabase& database, const ProjectRecord& project, const char* caption) {
    const os::Status opened = database.OpenFileDatabase();
    if (opened) return true;
    const std::string message = format_text("Can't open file database for '%s'.", project.name.c_str());
    warning_box(caption, "%s", with_cause(message, database.TextsPath(), opened).c_str());
    return false;
}

}  // namespace dbase
