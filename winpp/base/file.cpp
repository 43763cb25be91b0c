/*
 * Reads and writes files, directly or through a buffer, under one remembered status. FileBuff's
 * buffer serves one direction at a time: when writing, end_ counts the bytes still to go out; when
 * reading, those from next_ to end_ are still to be handed out. Refill fills it for GetLine, and
 * WritePending empties it when it is full, before a Read and at Close. Once status_ holds a
 * failure, reads and writes do nothing more until a new Open or Replace sets it afresh.
 */
#include "winpp/base/file.h"

#include <algorithm>
#include <cstring>

#include "platform/os/directory.h"
#include "winpp/base/text.h"

namespace {

constexpr char kEndOfText = '\x1A';

// Tests the line put together so far, not the buffer, so a CR LF split between two refills is
// still recognized.
bool is_complete(const std::string& line, LineRules rules) {
    return (rules.ends_at_ctrl_z && line.ends_with(kEndOfText)) ||
           line.ends_with(rules.lf_only ? "\n" : "\r\n") || line.size() >= rules.limit;
}

void strip_line_end(std::string& line, LineRules rules) {
    if (line.ends_with('\n') || (rules.ends_at_ctrl_z && line.ends_with(kEndOfText))) line.pop_back();
    if (line.ends_with('\r')) line.pop_back();
}

// The length of the text up to and including its first line end. Each end is looked for on its own: a
// search for a set of characters goes a character at a time, which a load of a large file would feel.
size_t length_to_line_end(std::string_view text, LineRules rules) {
    if (const size_t at = text.find('\n'); at != std::string_view::npos) text = text.substr(0, at + 1);
    if (!rules.ends_at_ctrl_z) return text.size();
    // The text was already cut behind its first LF, so the earlier end wins: in "ab^Zcd" with a LF
    // behind it, the length is 3.
    const size_t at = text.find(kEndOfText);
    return at == std::string_view::npos ? text.size() : at + 1;
}

template <class Wanted>
bool any_match(std::string_view path, Wanted wanted) {
    // A name that exists is judged as it stands; only otherwise are * and ? taken as wildcards. A
    // search that fails counts as no match.
    if (const auto info = os::file_info(path)) return wanted(*info);
    return path.find_first_of("*?") != std::string_view::npos &&
           std::ranges::any_of(os::find_files(path).value_or({}), wanted);
}

}  // namespace

os::Status File::Open(std::string_view path, os::OpenMode mode) {
    // Close is virtual, so a FileBuff writes its pending bytes here. If the old file reports a
    // failure, the new one isn't opened.
    if (const os::Status closed = IsOpen() ? Close() : os::Status(); !closed) return closed;
    auto opened = os::File::Open(path, mode);
    if (opened) file_ = std::move(*opened);
    writing_ = opened && mode.access != os::Access::Read;
    return status_ = opened.status();
}

os::Status File::Replace(std::string_view path, os::LinkAtName link) {
    if (const os::Status closed = IsOpen() ? Close() : os::Status(); !closed) return closed;
    auto begun = os::Replacement::Begin(path, link);
    if (begun) replacement_.emplace(std::move(*begun));
    writing_ = static_cast<bool>(begun);
    return status_ = begun.status();
}

os::Status File::Close() {
    // After any failure the replacement is dropped without Commit, and the old contents stay.
    if (replacement_ && status_) status_ = replacement_->Commit();
    replacement_.reset();
    const os::Status closed = file_.Close();
    if (status_) status_ = closed;
    writing_ = false;
    return status_;
}

os::Status File::Write(std::string_view bytes) {
    if (status_) status_ = writing_ ? Handle().Write(bytes) : os::Error::NotOpen;
    return status_;
}

bool File::Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = vformat_text(format, arguments);
    va_end(arguments);
    return Puts(text);
}

size_t File::Read(char* buffer, size_t size) {
    if (!status_) return 0;
    const auto count = Handle().Read(buffer, size);
    status_ = count.status();
    return count.value_or(0);
}

FileBuff::~FileBuff() {
    static_cast<void>(WritePending());
}

void FileBuff::SetBufferSize(size_t size) {
    buffer_.SetSize(size);
    next_ = end_ = 0;
}

void FileBuff::EnsureBuffer() {
    if (buffer_.size() == 0) SetBufferSize(kDefaultBufferSize);
}

os::Status FileBuff::WritePending() {
    // When reading, end_ counts bytes that came from the file, and these must not be written back.
    if (!IsWriting() || end_ == 0) return status();
    return File::Write({buffer_.data(), std::exchange(end_, 0)});
}

os::Status FileBuff::Close() {
    // This must come before SetBufferSize, which drops the buffer's contents, and before
    // File::Close, which commits a replacement.
    const os::Status written = WritePending();
    SetBufferSize(0);
    const os::Status closed = File::Close();
    return written ? closed : written;
}

os::Status FileBuff::Write(std::string_view bytes) {
    if (!IsWriting() || !status()) return File::Write(bytes);
    EnsureBuffer();
    while (!bytes.empty()) {
        const size_t count = bytes.copy(buffer_.data() + end_, buffer_.size() - end_);
        bytes.remove_prefix(count);
        end_ += count;
        // A full buffer is written at once, so each pass has room for at least one byte. With
        // 16000 of 16384 bytes held, a write of 1000 fills in 384, empties the buffer and then
        // stores 616.
        if (end_ == buffer_.size() && !WritePending()) break;
    }
    return status();
}

size_t FileBuff::Read(char* buffer, size_t size) {
    if (!WritePending()) return 0;
    const size_t held = std::string_view(buffer_.data() + next_, end_ - next_).copy(buffer, size);
    next_ += held;
    // The remainder goes straight to the caller's memory. The buffer is used up by then, so a
    // later GetLine refills from the right place.
    return held == size ? held : held + File::Read(buffer + held, size - held);
}

bool FileBuff::Refill() {
    EnsureBuffer();
    next_ = 0;
    end_ = File::Read(buffer_.data(), buffer_.size());
    return end_ > 0;
}

bool FileBuff::GetLine(std::string& line, LineRules rules) {
    line.clear();
    if (IsWriting()) return false;
    while (!is_complete(line, rules) && (next_ < end_ || Refill())) {
        // The loop condition has found the line shorter than the limit, so the subtraction can't
        // wrap. With a limit of 10, a line of 13 characters comes as 10 and then 3.
        const std::string_view held(buffer_.data() + next_,
                                    std::min(end_ - next_, rules.limit - line.size()));
        const size_t count = length_to_line_end(held, rules);
        line.append(held.data(), count);
        next_ += count;
    }
    if (!status() || (rules.ends_at_ctrl_z && line == std::string_view(&kEndOfText, 1))) line.clear();
    // Tested before the line end is stripped, so a blank line still returns true, with an empty
    // string.
    if (line.empty()) return false;
    if (rules.strip) strip_line_end(line, rules);
    return true;
}

bool file_exists(std::string_view path) {
    return any_match(path, [](const os::FileInfo& info) { return !info.is_directory; });
}

bool directory_exists(std::string_view path) {
    return any_match(path, [](const os::FileInfo&) { return true; });
}
