// The shape that all the team's database files share: a fixed header, a block of header data, and records
// of one length (docs/file-formats.md). What they mean is up to the classes built on this one.
//
// Nothing here shows a message, and nothing is saved unless Save is called. A file that uses the lock can
// be changed only while the lock is held, and is read afresh whenever the lock is taken, so no change is
// ever made to a stale copy. A damaged or foreign file fails with BadFormat, and one that stays in use
// through all retries with SharingViolation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dbase/store/bytes.h"
#include "dbase/store/lock_file.h"
#include "platform/os/file.h"

class Editor;

namespace dbase {

inline constexpr std::uint32_t kTeamFileMagic = 0x2E001F37;

struct RecordFormat {
    std::string_view type;  // four digits
    std::size_t header_length;
    std::size_t record_length;
};

struct RecordMode {
    bool uses_lock = false;
    bool on_disk = false;     // else all records are held in memory, and saved together
    bool keeps_open = false;  // which keeps everyone else out
};
inline constexpr RecordMode kInMemory{};
inline constexpr RecordMode kInMemoryLocked{.uses_lock = true};
inline constexpr RecordMode kOnDiskLocked{.uses_lock = true, .on_disk = true};
inline constexpr RecordMode kKeptOpen{.on_disk = true, .keeps_open = true};
inline constexpr RecordMode kKeptOpenLocked{.uses_lock = true, .on_disk = true, .keeps_open = true};

enum class KeepLock { No, Yes };

struct RecordFileHeader {
    static constexpr std::size_t kLength = 38;
    static constexpr int kNoRecord = -1;

    int count = 0;  // as read or written; on disk, freed records are counted too
    Time created = 0;
    Time saved = 0;
    std::string creator;
    int free_head = kNoRecord;
};

class RecordFile {
public:
    RecordFile(std::string path, std::string user_id, RecordFormat format, RecordMode mode);
    RecordFile(const RecordFile&) = delete;
    virtual ~RecordFile();

    // Writes a file without records; Exists when there is one.
    static os::Status Create(std::string_view path, std::string_view creator, const RecordFormat& format,
                             std::string_view header_data);

    // Reads the file, dropping what was not saved. A failure leaves the lock released.
    os::Status Open(KeepLock keep_lock = KeepLock::No);
    // Returns once the disk has every change.
    os::Status Save();

    // Takes the lock and reads the file again, unless the lock is held already.
    os::Status Lock() { return HoldsLock() ? os::Status() : Open(KeepLock::Yes); }
    void Unlock() { lock_.Release(); }
    bool HoldsLock() const { return lock_.IsHeld(); }
    // Lock, change and Save in one; the lock is then as it was before.
    os::Status Change(const std::function<os::Status()>& change);

    const std::string& Path() const { return path_; }
    const RecordFileHeader& Header() const { return header_; }
    // Of records in memory, the lines that hold them.
    int Count() const;
    std::string_view HeaderData() const { return header_data_; }
    void SetHeaderData(std::string_view data);

    // An index outside the file fails with NotFound. Data is cut or filled to the record length. Records on
    // disk are written at once, but only Save makes an added or deleted one count.
    os::Result<std::string> GetRecord(int index);
    // Replaces `bytes` by `count` records in a row, read in one go.
    os::Status GetRecords(int first, int count, std::string& bytes);
    os::Status PutRecord(int index, std::string_view data);
    os::Status DeleteRecord(int index);
    os::Result<int> AddRecord(std::string_view data);
    // Whole records one after the other, each as AddRecord adds it; in one write when nothing freed is
    // reused.
    os::Status AddRecords(std::string_view records);
    // Only for records in memory.
    os::Status InsertFirst(std::string_view data);

protected:
    // Lets a subclass take in, or refuse, what was just read.
    virtual bool OnRead() { return true; }
    // Of a file on disk: writes the header and its data at once, without waiting for the disk.
    os::Status WriteHeader();

private:
    using FileAction = std::function<os::Status(os::File&)>;

    os::Status WithFile(os::Access access, const FileAction& action);
    os::Status Read(os::File& file);
    os::Status ReadAllRecords(os::File& file, int count);
    os::Status SaveOnDisk(os::File& file);
    os::Status SaveWhole();
    os::Status WriteRecord(int index, std::string_view data);
    os::Result<int> ReuseFreeRecord(std::string_view data);
    os::Status CheckWritable() const;
    os::Status CheckWritable(int index) const;
    std::uint64_t Offset(int index) const;

    std::string path_;
    std::string user_id_;
    RecordFormat format_;
    RecordMode mode_;
    RecordFileHeader header_;
    std::string header_data_;
    std::unique_ptr<Editor> records_;  // one to a line, when they are held in memory
    bool is_open_ = false;
    bool header_dirty_ = false;
    bool records_dirty_ = false;
    LockFile lock_;
    os::File kept_file_;
};

}  // namespace dbase
