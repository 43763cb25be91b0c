// The shape that all the team's database files share: a fixed header, a block of header data, and records
// of one length (docs/file-formats.md). What they mean is up to the classes built on this one.
//
// Nothing here shows a message. What reaches the disk at once and what waits for Save:
// - records held in memory, and their header, are written only by Save, the whole file in one replacement;
// - records of a file on disk are written at once by PutRecord, DeleteRecord and AddRecord, but an added one
//   counts only once the header that counts it is written, by Save;
// - the header of a file on disk waits for Save, except where WriteHeader writes it at once: when AddRecord
//   reuses a freed record, and in the text store, which so orders its own writes.
// A file that uses the lock can be changed only while the lock is held, and is read afresh whenever the
// lock is taken, so no change is ever made to a stale copy. Before a header or a record on disk is written,
// the lock is checked to be still this file's own, or that of the file whose lock covers this one; if it is
// not, nothing is written and the write fails with AccessDenied.
// A damaged or foreign file fails with BadFormat, and one that stays in use through all retries with
// SharingViolation.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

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

class RecordFile;

// The lock of a record file, held while this lives. Its end drops what was changed and not saved, by
// reading the file again, and then releases the lock; a hold on a lock that was already held does neither.
class [[nodiscard]] LockHold {
public:
    // A lock that could not be taken, for the reason given.
    explicit LockHold(os::Status failure) : LockHold(nullptr, failure) {}
    LockHold(LockHold&& other) noexcept
        : file_(std::exchange(other.file_, nullptr)),
          status_(other.status_),
          exceptions_(other.exceptions_) {}
    LockHold& operator=(LockHold&&) = delete;
    ~LockHold();

    explicit operator bool() const { return static_cast<bool>(status_); }
    os::Status status() const { return status_; }

private:
    friend class RecordFile;
    LockHold(RecordFile* file, os::Status status)
        : file_(file), status_(status), exceptions_(std::uncaught_exceptions()) {}

    RecordFile* file_;  // when this hold took the lock
    os::Status status_;
    int exceptions_;  // under way when it began: one more at its end is a change that was cut short
};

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
    [[nodiscard]] LockHold Lock();
    // Releases a lock that Open kept.
    void Unlock() noexcept { lock_.Release(); }
    bool HoldsLock() const { return lock_.IsHeld(); }
    // For a file without a lock of its own, whose writes another file's lock covers: while that one is held,
    // each write checks it as that file's own writes do.
    void CoverWithLockOf(RecordFile& other) { covering_ = &other; }
    // Lock, change and Save in one; the lock is then as it was before, and what failed is dropped.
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
    // A change was cut short, or could not be saved: what goes with the file and was not saved goes too.
    virtual void OnDrop() noexcept {}
    // Succeeds unless the file uses the lock, or is covered by one that is held, and the lock under its name
    // is no longer that file's.
    os::Status ConfirmLock();

private:
    friend class LockHold;
    using FileAction = std::function<os::Status(os::File&)>;

    os::Status WithFile(os::Access access, const FileAction& action);
    os::Status Read(os::File& file);
    os::Status ReadAllRecords(os::File& file, int count);
    os::Status SaveOnDisk(os::File& file);
    os::Status SaveWhole();
    os::Status WriteRecord(int index, std::string_view data);
    os::Result<int> ReuseFreeRecord(std::string_view data);
    void DropUnsaved(bool cut_short) noexcept;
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
    RecordFile* covering_ = nullptr;
    os::File kept_file_;
};

}  // namespace dbase
