// Files with formatted output: File, unbuffered, and FileBuff, which reads lines or collects output.
//
// A file remembers its first failure, refuses to write after it and reports it again from Close, so a
// writer may print freely and check once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"
#include "winpp/base/resizable_buffer.h"

class File {
public:
    File() = default;
    File(const File&) = delete;
    virtual ~File() = default;

    os::Status Open(std::string_view path, os::OpenMode mode = os::kOpenRead);
    // Opens for writing new contents, which take the old file's place only when Close succeeds.
    os::Status Replace(std::string_view path, os::LinkAtName link = os::LinkAtName::Follow);
    virtual os::Status Close();

    bool IsOpen() const { return replacement_ || file_.IsOpen(); }
    // After reading, tells an error from the end of the file.
    os::Status status() const { return status_; }

    virtual os::Status Write(std::string_view bytes);
    bool Puts(std::string_view text) { return static_cast<bool>(Write(text)); }
    [[gnu::format(printf, 2, 3)]] bool Printf(const char* format, ...);

    // Fewer bytes than asked for only at the end of the file or after an error.
    virtual size_t Read(char* buffer, size_t size);

protected:
    bool IsWriting() const { return writing_; }

private:
    os::File& Handle() { return replacement_ ? replacement_->file() : file_; }

    os::File file_;
    std::optional<os::Replacement> replacement_;
    bool writing_ = false;
    os::Status status_;
};

struct LineRules {
    bool strip = true;           // remove the line end
    bool lf_only = true;         // a LF ends the line without a CR before it too
    size_t limit = SIZE_MAX;     // the rest of a longer line comes as the next one
    bool ends_at_ctrl_z = true;  // a ^Z ends the line, and a line of a ^Z alone ends the file
};

// Either reads or writes, as the open mode says.
class FileBuff : public File {
public:
    static constexpr size_t kDefaultBufferSize = 16384;

    FileBuff() = default;
    // Writes what is pending as well as it can, and abandons a replacement: only Close can report.
    ~FileBuff() override;

    // Drops what the buffer holds, so it belongs before the first read or write.
    void SetBufferSize(size_t size);
    os::Status Close() override;

    os::Status Write(std::string_view bytes) override;
    // Goes on right behind the last line that was read.
    size_t Read(char* buffer, size_t size) override;

    // A line ends with CR LF, with ^Z (unless the rules say otherwise) or at the end of the file. False at
    // the end of the file, for a line that is only a ^Z, and after an error.
    bool GetLine(std::string& line, LineRules rules = {});
    // As GetLine, but the line keeps its end.
    bool ReadLine(std::string& line, bool lf_only = true) { return GetLine(line, {false, lf_only}); }

private:
    void EnsureBuffer();
    bool Refill();
    os::Status WritePending();

    ResizableBuffer buffer_;
    size_t next_ = 0;  // reading: the first byte not handed out yet
    size_t end_ = 0;   // the bytes that the buffer holds
};

// A file, not a directory. The last name may hold wildcards.
bool file_exists(std::string_view path);
// A directory, or a file of that name.
bool directory_exists(std::string_view path);
