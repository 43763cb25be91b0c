/*
 * Reads and writes a file made of a header, a block of data for the derived class, and records of
 * one fixed length. The mode decides how: on disk, each record is read and written at its offset
 * and deleted ones form a chain for reuse; otherwise all records sit in an Editor, a line each,
 * and Save replaces the whole file. Open fills the header and clears the dirty flags, the calls
 * that write records check CheckWritable and set them, and Save acts on them. Change runs a whole
 * edit under the lock.
 */
#include "dbase/store/record_file.h"

#include <limits>

#include "dbase/store/date_text.h"
#include "dbase/store/retry.h"
#include "dbase/store/team_files.h"
#include "platform/os/directory.h"
#include "windoc/text/editor.h"
#include "winpp/base/path.h"

namespace dbase {
namespace {

constexpr os::Error kDamaged = os::Error::BadFormat;
constexpr std::size_t kTypeWidth = 4;
constexpr std::size_t kCreatorWidth = 9;

std::string encode(const RecordFormat& format, const RecordFileHeader& header, std::string_view data) {
    ByteWriter out;
    out.U32(kTeamFileMagic);
    out.Bytes(format.type, kTypeWidth);
    out.U16(format.header_length);
    out.U16(format.record_length);
    out.I32(header.count);
    out.I32(header.created);
    out.I32(header.saved);
    out.Text(header.creator, kCreatorWidth);
    out.Zeros(1);
    out.I32(header.free_head);
    out.Bytes(data, format.header_length);
    return out.Take();
}

std::optional<RecordFileHeader> decode_header(std::string_view bytes, const RecordFormat& format) {
    ByteReader in(bytes);
    // Both lengths must be the caller's, because Offset works out every position from them.
    if (in.U32() != kTeamFileMagic || in.Bytes(kTypeWidth) != format.type ||
        in.U16() != format.header_length || in.U16() != format.record_length) {
        return std::nullopt;
    }
    RecordFileHeader header{in.I32(), in.I32(), in.I32(), in.Text(kCreatorWidth)};
    in.Skip(1);
    header.free_head = in.I32();
    // The head must be kNoRecord or a record that exists. As it has to be below the count, a count
    // at or below kNoRecord is refused as well.
    if (header.free_head < RecordFileHeader::kNoRecord || header.free_head >= header.count)
        return std::nullopt;
    return header;
}

os::Status read_exactly(os::File& file, std::uint64_t offset, std::size_t length, std::string& bytes) {
    bytes.resize(length);
    const os::Result<std::size_t> read = file.ReadAt(offset, bytes.data(), length);
    if (!read) return read.status();
    // A file that ends too early is reported as damaged; bytes has the asked length even then.
    return *read == length ? os::Status() : kDamaged;
}

// Longer data is cut and shorter data filled up with zeros: the 4-byte link of a deleted 2328-byte
// record is followed by 2324 zeros, which ReuseFreeRecord checks.
std::string fitted(std::string_view data, std::size_t length) {
    std::string bytes(data);
    bytes.resize(length);
    return bytes;
}

os::Status status_of(Editor::Result result) {
    return result == Editor::Result::Ok ? os::Status() : os::Error::DiskFull;
}

os::Status keep_backup(const std::string& path) {
    const std::string backup = set_extension(path, kBackupExtension);
    const os::Status writable = os::set_read_only(backup, false);
    // Only its owner on the host can lift the attribute; that must not stop everyone else from saving.
    if (writable.error() == os::Error::AccessDenied) return {};
    // Any other trouble in lifting the attribute is left for the copy to show. The attribute goes
    // back on even when the copy fails, and then the copy's error is the one returned.
    const os::Status copied = retry_while_busy([&] { return os::copy_file(path, backup); });
    const os::Status guarded = os::set_read_only(backup, true);
    return copied ? guarded : copied;
}

}  // namespace

RecordFile::RecordFile(std::string path, std::string user_id, RecordFormat format, RecordMode mode)
    : path_(std::move(path)),
      user_id_(std::move(user_id)),
      format_(format),
      mode_(mode),
      header_data_(format.header_length, '\0') {}

RecordFile::~RecordFile() = default;

os::Status RecordFile::Create(std::string_view path, std::string_view creator, const RecordFormat& format,
                              std::string_view header_data) {
    const Time now = current_time();
    const RecordFileHeader header{.created = now, .saved = now, .creator = std::string(creator)};
    return create_whole_file(path, encode(format, header, header_data));
}

os::Status RecordFile::Open(KeepLock keep_lock) {
    os::Status status;
    // The lock comes before the read, so that a caller who keeps it goes on to edit what is still
    // current.
    if (mode_.uses_lock) status = retry_while_busy([&] { return lock_.Take(path_, user_id_); });
    if (status) status = WithFile(os::Access::Read, [&](os::File& file) { return Read(file); });
    if (status && !OnRead()) status = kDamaged;
    is_open_ = static_cast<bool>(status);
    // A kept file is open exclusively, so after a failed open it would go on shutting everyone
    // out.
    if (!status) kept_file_ = os::File();
    if (!status || keep_lock == KeepLock::No) Unlock();
    return status;
}

// Readers share the file with each other, but never with a writer.
os::Status RecordFile::WithFile(os::Access access, const FileAction& action) {
    if (kept_file_.IsOpen()) return action(kept_file_);
    // A kept file is opened for writing even when the first action only reads, since later writes
    // go through the same handle.
    const os::OpenMode open_mode = access == os::Access::Read && !mode_.keeps_open
                                       ? os::OpenMode{os::Access::Read, os::Share::DenyWrite}
                                       : os::OpenMode{os::Access::ReadWrite, os::Share::Exclusive};
    os::File passing_file;
    os::File& file = mode_.keeps_open ? kept_file_ : passing_file;
    // Only the opening is tried again; the action runs once, and passing_file closes when this
    // returns.
    const os::Status status = retry_while_busy([&] {
        os::Result<os::File> opened = os::File::Open(path_, open_mode);
        if (opened) file = std::move(*opened);
        return opened.status();
    });
    return status ? action(file) : status;
}

os::Status RecordFile::Read(os::File& file) {
    std::string bytes;
    if (const os::Status read = read_exactly(file, 0, Offset(0), bytes); !read) return read;
    const std::optional<RecordFileHeader> header = decode_header(bytes, format_);
    const os::Result<std::uint64_t> size = file.Size();
    if (!size) return size.status();
    // A longer file is accepted: added records are written before the header counts them, so a
    // writer that stopped before Save leaves some beyond the count, where later adds write over
    // them.
    if (!header || *size < Offset(header->count)) return kDamaged;
    // Loaded before any member is set, so a failure leaves the old header and records together.
    if (!mode_.on_disk) {
        if (const os::Status read = ReadAllRecords(file, header->count); !read) return read;
    }
    header_ = *header;
    header_data_ = bytes.substr(RecordFileHeader::kLength);
    header_dirty_ = records_dirty_ = false;
    return {};
}

os::Status RecordFile::ReadAllRecords(os::File& file, int count) {
    if (count > Editor::kMaxLines) return kDamaged;
    const std::size_t length = format_.record_length;
    std::string bytes;
    os::Status status = read_exactly(file, Offset(0), count * length, bytes);
    auto records = std::make_unique<Editor>();
    for (int i = 0; status && i < count; ++i) {
        status = status_of(records->InsertLine(i, std::string_view(bytes).substr(i * length, length)));
    }
    if (status) records_ = std::move(records);
    return status;
}

os::Status RecordFile::Save() {
    if (!header_dirty_ && !records_dirty_) return {};
    os::Status status = CheckWritable();
    if (!status) return status;
    status = mode_.on_disk ? WithFile(os::Access::ReadWrite, [&](os::File& file) { return SaveOnDisk(file); })
                           : SaveWhole();
    // After a failure the flags stay set, so another Save tries again.
    if (status) header_dirty_ = records_dirty_ = false;
    return status;
}

// The records reach the disk before the header that counts them.
os::Status RecordFile::SaveOnDisk(os::File& file) {
    os::Status status = records_dirty_ ? file.Flush() : os::Status();
    // Records changed in place need no new header, so its saved time stays as it was.
    if (!status || !header_dirty_) return status;
    header_.saved = current_time();
    status = file.WriteAt(0, encode(format_, header_, header_data_));
    return status ? file.Flush() : status;
}

os::Status RecordFile::SaveWhole() {
    header_.saved = current_time();
    // In this mode adding and deleting change only the Editor, not header_.count, so the count is
    // filled in on a copy.
    RecordFileHeader header = header_;
    header.count = Count();
    std::string bytes = encode(format_, header, header_data_);
    for (int i = 0; i < Count(); ++i)
        bytes += records_->LineText(i);
    if (mode_.uses_lock) {
        // A failed backup ends the save while the file itself is still untouched.
        if (const os::Status kept = keep_backup(path_); !kept) return kept;
    }
    return retry_while_busy([&] { return os::replace_file(path_, bytes); });
}

os::Status RecordFile::WriteHeader() {
    if (!mode_.on_disk) return {};
    if (const os::Status writable = CheckWritable(); !writable) return writable;
    header_.saved = current_time();
    const os::Status status = WithFile(os::Access::ReadWrite, [&](os::File& file) {
        return file.WriteAt(0, encode(format_, header_, header_data_));
    });
    // The header was written but not flushed. As header_dirty_ goes off, this flag is what makes
    // the next Save flush it.
    records_dirty_ = true;
    if (status) header_dirty_ = false;
    return status;
}

os::Status RecordFile::Change(const std::function<os::Status()>& change) {
    // A caller that already holds the lock keeps it, so Change can be one step of a longer edit;
    // after a failure its unsaved changes stay too.
    const bool was_held = HoldsLock();
    os::Status status = Lock();
    if (status) status = change();
    if (status) status = Save();
    if (was_held) return status;
    // What could not be saved must not go on showing as if it had been.
    if (!status && (header_dirty_ || records_dirty_)) static_cast<void>(Open());
    Unlock();
    return status;
}

void RecordFile::SetHeaderData(std::string_view data) {
    header_data_ = fitted(data, format_.header_length);
    header_dirty_ = true;
}

os::Result<std::string> RecordFile::GetRecord(int index) {
    std::string record;
    if (const os::Status read = GetRecords(index, 1, record); !read) return read;
    return record;
}

os::Status RecordFile::GetRecords(int first, int count, std::string& bytes) {
    // Subtracting avoids the overflow that first + count could have. With 7 records, first 5 and
    // count 3 fail because 3 > 2, while first 7 and count 0 pass.
    if (first < 0 || count < 0 || count > Count() - first) return os::Error::NotFound;
    if (mode_.on_disk) {
        return WithFile(os::Access::Read, [&](os::File& file) {
            return read_exactly(file, Offset(first), count * format_.record_length, bytes);
        });
    }
    bytes.clear();
    for (int i = first; i < first + count; ++i)
        bytes += records_->LineText(i);
    return {};
}

os::Status RecordFile::PutRecord(int index, std::string_view data) {
    const os::Status writable = CheckWritable(index);
    return writable ? WriteRecord(index, data) : writable;
}

os::Status RecordFile::WriteRecord(int index, std::string_view data) {
    const std::string record = fitted(data, format_.record_length);
    // Set before the write, since one that fails may have changed part of the record. The index
    // isn't checked here: AddRecord passes Count(), which PutRecord refuses.
    records_dirty_ = true;
    if (!mode_.on_disk) return status_of(records_->ReplaceLine(index, record));
    return WithFile(os::Access::ReadWrite,
                    [&](os::File& file) { return file.WriteAt(Offset(index), record); });
}

os::Status RecordFile::DeleteRecord(int index) {
    if (const os::Status writable = CheckWritable(index); !writable) return writable;
    if (mode_.on_disk) {
        // Other records must keep their numbers, so this one stays in place and takes the old head
        // as its link. Deleting 4 and then 7 leaves 7 linked to 4 and the head at 7; the next adds
        // fill 7, then 4. The count does not change.
        ByteWriter link;
        link.I32(header_.free_head);
        if (const os::Status written = WriteRecord(index, link.Take()); !written) return written;
        header_.free_head = index;
    } else {
        records_->DeleteLines(index, 1);
    }
    header_dirty_ = true;
    return {};
}

os::Result<int> RecordFile::AddRecord(std::string_view data) {
    if (const os::Status writable = CheckWritable(); !writable) return writable;
    if (mode_.on_disk && header_.free_head != RecordFileHeader::kNoRecord) return ReuseFreeRecord(data);
    const int index = Count();
    if (index == std::numeric_limits<int>::max()) return os::Error::DiskFull;
    if (const os::Status written = WriteRecord(index, data); !written) return written;
    header_dirty_ = true;
    // In memory the Editor counts its own lines, so only this mode has a count to raise.
    if (mode_.on_disk) ++header_.count;
    return index;
}

os::Status RecordFile::AddRecords(std::string_view records) {
    const std::size_t length = format_.record_length;
    if (const os::Status writable = CheckWritable(); !writable) return writable;
    if (records.size() % length != 0) return os::Error::BadFormat;
    const std::size_t count = records.size() / length;
    // Free records are used up first, one at a time: with two in the chain, five new ones fill
    // those two and three go to the end. If one fails, those before it stay added.
    if (!mode_.on_disk || header_.free_head != RecordFileHeader::kNoRecord) {
        for (std::size_t i = 0; i < count; ++i) {
            if (const os::Result<int> added = AddRecord(records.substr(i * length, length)); !added)
                return added.status();
        }
        return {};
    }
    if (count == 0) return {};
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max() - Count()))
        return os::Error::DiskFull;
    records_dirty_ = true;
    // The disk starts on each large write at once, so that it works while the next ones are being made
    // and the flush that saves them finds little left. Should it not start, that flush still writes all.
    const os::Status written = WithFile(os::Access::ReadWrite, [&](os::File& file) {
        const os::Status status = file.WriteAt(Offset(Count()), records);
        if (status) static_cast<void>(file.StartWriting(Offset(Count()), records.size()));
        return status;
    });
    if (!written) return written;
    header_dirty_ = true;
    header_.count += static_cast<int>(count);
    return {};
}

// The record leaves the chain on disk before its link is overwritten.
os::Result<int> RecordFile::ReuseFreeRecord(std::string_view data) {
    const int index = header_.free_head;
    const os::Result<std::string> freed = GetRecord(index);
    if (!freed) return freed.status();
    const int next = i32_at(*freed, 0);
    // A deleted record is zeros after its link. Anything else there means that the chain leads to
    // a record in use, which must not be overwritten.
    const bool is_blank = freed->find_first_not_of('\0', sizeof(std::int32_t)) == std::string::npos;
    if (!is_blank || next == index || next < RecordFileHeader::kNoRecord || next >= Count()) return kDamaged;
    header_.free_head = next;
    header_dirty_ = true;
    // Should the work stop between the two writes, the record is lost space. The other way round,
    // the chain would lead to a record in use, and its first bytes would be taken for a link.
    os::Status status = WriteHeader();
    if (status) status = WriteRecord(index, data);
    if (!status) return status;
    return index;
}

os::Status RecordFile::InsertFirst(std::string_view data) {
    // On disk, inserting at the front would mean moving every record.
    os::Status status = mode_.on_disk ? os::Error::AccessDenied : CheckWritable();
    if (status) status = status_of(records_->InsertLine(0, fitted(data, format_.record_length)));
    if (status) header_dirty_ = true;
    return status;
}

os::Status RecordFile::CheckWritable() const {
    if (!is_open_) return os::Error::NotOpen;
    return mode_.uses_lock && !HoldsLock() ? os::Error::AccessDenied : os::Error::None;
}

os::Status RecordFile::CheckWritable(int index) const {
    // The index is looked at first, so a bad one gives NotFound even when the file is not open.
    return index >= 0 && index < Count() ? CheckWritable() : os::Error::NotFound;
}

int RecordFile::Count() const {
    return mode_.on_disk || !records_ ? header_.count : records_->LineCount();
}

std::uint64_t RecordFile::Offset(int index) const {
    // The index is widened before multiplying: record 2,000,000 of 2328 bytes each lies beyond 4
    // GB. Count() as the index gives the end of the counted records, where AddRecord writes.
    return RecordFileHeader::kLength + format_.header_length +
           static_cast<std::uint64_t>(index) * format_.record_length;
}

}  // namespace dbase
