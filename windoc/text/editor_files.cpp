// Loading and saving the line buffer.
#include "windoc/text/ed_block.h"
#include "windoc/text/editor.h"
#include "winpp/base/file.h"

namespace {

constexpr std::size_t kFileBufferSize = 32768;
constexpr char kEndOfText = '\x1A';
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kLineEndCharacters = "\r\n\x1A";
// The line break stays on, so that for_each_text_line can tell whether one was there, and ^Z bytes
// come through for it to judge.
constexpr LineRules kWholeLines = {.strip = false, .ends_at_ctrl_z = false};

std::string_view without_line_break(std::string_view line) {
    // With nothing but breaks in the line, find_last_not_of gives npos, and npos + 1 is 0: an
    // empty line. All trailing CR and LF go, so "ab\r\r\n" gives "ab".
    return line.substr(0, line.find_last_not_of(kLineBreak) + 1);
}

bool holds_only_line_ends(std::string_view text) {
    return text.find_first_not_of(kLineEndCharacters) == std::string_view::npos;
}

}  // namespace

// A ^Z ends the text only when nothing but line ends and more ^Z bytes follow it, so the lines that might
// lie behind the end are held back until a line with something else in it shows they don't.
bool for_each_text_line(FileBuff& file, const TextLineTaker& take) {
    std::string line;
    std::optional<std::string> ending;  // a line ending in ^Z, which may be the last of the text
    std::vector<std::string> held;      // what followed it
    bool going = true;
    while (going && file.GetLine(line, kWholeLines)) {
        const std::string_view text = without_line_break(line);
        // Of the lines "a^Z", "" and "b", the first waits in `ending` and the second in `held`;
        // "b" releases both and then goes itself. Without "b", the text would be the one line "a".
        if (ending && holds_only_line_ends(text)) {
            held.emplace_back(text);
            continue;
        }
        if (ending) {
            going = take(*ending, true);
            for (auto held_line = held.begin(); going && held_line != held.end(); ++held_line)
                going = take(*held_line, true);
            ending.reset();
            held.clear();
        }
        if (!going) break;
        if (text.ends_with(kEndOfText))
            ending.emplace(text);
        else
            going = take(text, line.ends_with('\n'));
    }
    if (going && ending) {
        const std::string_view text =
            std::string_view(*ending).substr(0, ending->find_last_not_of(kLineEndCharacters) + 1);
        // A last line with nothing before its ^Z gives no line at all.
        if (!text.empty()) take(text, false);
    }
    return static_cast<bool>(file.status());
}

Editor::Result Editor::Load(std::string_view path, const LineScanner& scanner) {
    // The file is read into a second Editor, so a failure leaves this one alone. That one's hooks
    // do nothing, so LinesReplaced tells this owner to count anew; current_ is reset because it
    // described the old blocks.
    Editor loaded(block_size_);
    const Result result = loaded.LoadFile(path, 0, scanner);
    if (result != Result::Ok) return result;
    blocks_ = std::move(loaded.blocks_);
    line_count_ = loaded.line_count_;
    current_ = {};
    SetModified(ModifiedState::Clean);
    LinesReplaced();
    return result;
}

Editor::Result Editor::LoadFile(std::string_view path, int first_line, const LineScanner& scanner) {
    FileBuff file;
    // Other writers are kept out while the file is read. A missing file counts as Ok with no
    // lines, which is how Load comes to an empty text.
    if (const os::Status opened = file.Open(path, {.share = os::Share::DenyWrite}); !opened)
        return opened.IsMissing() ? Result::Ok : Result::CannotRead;
    file.SetBufferSize(kFileBufferSize);
    return ReadLines(file, first_line, scanner);
}

Editor::Result Editor::ReadLines(FileBuff& file, int first_line, const LineScanner& scanner) {
    if (!file.IsOpen()) return Result::Ok;
    Value value = 0;
    int n = first_line;
    Result result = Result::Ok;
    const bool read = for_each_text_line(file, [&](std::string_view line, bool) {
        // The line is stored with the value made from the line before it, and then gives the value
        // for the next. The values start from 0 even in mid-text, and the lines behind the
        // inserted ones keep theirs.
        result = InsertLine(n++, line, value);
        if (scanner) value = scanner(line, value);
        return result == Result::Ok;
    });
    // A refused insert stops the reading without a read error, so its result is looked at first.
    if (result != Result::Ok) return result;
    return read ? Result::Ok : Result::CannotRead;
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
    // The difference is compared because first_line + count could overflow for a huge count.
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
    // The last lines may still be pending, and closing can fail too, so both results count.
    return file.Write(pending) && file.Close() ? Result::Ok : Result::CannotWrite;
}
