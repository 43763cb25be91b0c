// Loading and saving the line buffer.
#include "windoc/text/ed_block.h"
#include "windoc/text/editor.h"
#include "winpp/base/file.h"

namespace {

constexpr std::size_t kFileBufferSize = 32768;
constexpr std::string_view kLineEndCharacters = "\r\n\x1A";

}  // namespace

std::string_view without_line_end(std::string_view line) {
    return line.substr(0, line.find_last_not_of(kLineEndCharacters) + 1);
}

Editor::Result Editor::Load(std::string_view path, const LineScanner& scanner) {
    Editor loaded(block_size_);
    const Result result = loaded.LoadFile(path, 0, scanner);
    if (result != Result::Ok) return result;
    blocks_ = std::move(loaded.blocks_);
    line_count_ = loaded.line_count_;
    current_ = {};
    SetModified(ModifiedState::Clean);
    return result;
}

Editor::Result Editor::LoadFile(std::string_view path, int first_line, const LineScanner& scanner) {
    FileBuff file;
    if (const os::Status opened = file.Open(path, {.share = os::Share::DenyWrite}); !opened)
        return opened.IsMissing() ? Result::Ok : Result::CannotRead;
    file.SetBufferSize(kFileBufferSize);
    return ReadLines(file, first_line, scanner);
}

Editor::Result Editor::ReadLines(FileBuff& file, int first_line, const LineScanner& scanner) {
    if (!file.IsOpen()) return Result::Ok;
    Value value = 0;
    std::string line;
    for (int n = first_line; file.ReadLine(line); ++n) {
        line.resize(without_line_end(line).size());
        if (const Result result = InsertLine(n, line, value); result != Result::Ok) return result;
        if (scanner) value = scanner(line, value);
    }
    return file.status() ? Result::Ok : Result::CannotRead;
}

Editor::Result Editor::Save(std::string_view path, const SaveTransform& transform) {
    const Result result = WriteLines(path, 0, line_count_, transform);
    if (result == Result::Ok) SetModified(ModifiedState::Clean);
    return result;
}

Editor::Result Editor::WriteLines(std::string_view path, int first_line, int count,
                                  const SaveTransform& transform) const {
    File file;
    if (!file.Replace(path)) return Result::CannotWrite;
    std::string pending;
    for (int n = first_line; n - first_line < count && HasLine(n); ++n) {
        if (transform)
            transform(LineText(n), pending);
        else
            pending += LineText(n);
        pending += "\r\n";
        if (pending.size() >= kFileBufferSize) {
            if (!file.Write(pending)) return Result::CannotWrite;
            pending.clear();
        }
    }
    return file.Write(pending) && file.Close() ? Result::Ok : Result::CannotWrite;
}
