// The line buffer: a text, or any run of records, held in memory as numbered lines.
//
// Lines count from 0, may be of any length and may hold any bytes. They lie back to back in blocks
// of a few kilobytes, so an edit moves one block's bytes at most, and the block found last is
// remembered, so reading or editing near the last place costs the same anywhere in the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EdBlockHead;
class FileBuff;

enum class ModifiedState {
    Clean,
    Changed,
    CopyWritten,  // still changed, but a copy of the text as it stands is on disk
};

class Editor {
public:
    static constexpr int kMaxLines = 0x7FFFFF;
    static constexpr std::size_t kDefaultBlockSize = 8192;

    enum class Result { Ok, CannotWrite, Full, NoSuchLine, CannotRead };

    // The owner's own word for each line. A text document keeps there the state of the syntax
    // scanner at the start of the line.
    using Value = std::uint16_t;

    // The text is valid until the next change of the buffer. A NUL follows it in memory.
    struct Line {
        std::string_view text;
        Value value = 0;
    };

    // Gives the value of the next line from the text and the value of this one. The first has 0.
    using LineScanner = std::function<Value(std::string_view text, Value value)>;
    // Appends to `out` what is to be written in place of the line.
    using SaveTransform = std::function<void(std::string_view text, std::string& out)>;

    explicit Editor(std::size_t block_size = kDefaultBlockSize);
    virtual ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    int LineCount() const { return line_count_; }
    std::optional<Line> GetLine(int n) const;
    // A line that doesn't exist reads as an empty one with the value 0.
    std::string_view LineText(int n) const;
    Value LineValue(int n) const;
    std::string CopyLine(int n) const { return std::string(LineText(n)); }

    // In both, n may be LineCount(), which appends, and the text may lie in this buffer.
    [[nodiscard]] Result InsertLine(int n, std::string_view text, Value value = 0);
    [[nodiscard]] Result ReplaceLine(int n, std::string_view text, std::optional<Value> value = {});
    // Deletes as many of the lines as exist.
    void DeleteLines(int n, int count);
    // Appends line n + 1 to line n, which keeps its value.
    [[nodiscard]] Result JoinLines(int n);
    // Doesn't count as a change of the text.
    Result SetLineValue(int n, Value value);
    void Clear();

    // Replaces the text by the file's. A missing file loads as an empty text. One that can't be read,
    // or has too many lines, leaves the text as it was: a part of a file, once saved, would be all of it.
    [[nodiscard]] Result Load(std::string_view path, const LineScanner& scanner = {});
    // Both insert the file's lines before `first_line`, and keep those inserted when the buffer fills.
    [[nodiscard]] Result LoadFile(std::string_view path, int first_line, const LineScanner& scanner = {});
    [[nodiscard]] Result ReadLines(FileBuff& file, int first_line, const LineScanner& scanner = {});

    // Both end every line with CR LF, and leave an existing file as it was when they fail.
    // Only a successful Save makes the text clean.
    [[nodiscard]] Result Save(std::string_view path, const SaveTransform& transform = {});
    [[nodiscard]] Result WriteLines(std::string_view path, int first_line, int count,
                                    const SaveTransform& transform = {}) const;

    ModifiedState Modified() const { return modified_; }
    // Called with Changed by every change of the lines, so an override sees them all.
    virtual void SetModified(ModifiedState state) { modified_ = state; }

protected:
    // Each line's text as it comes into the buffer and as it goes, so that an owner can keep count of
    // what the text holds without reading all of it again. After Clear or Load the owner counts anew.
    virtual void LineComing(std::string_view /*text*/) {}
    virtual void LineGoing(std::string_view /*text*/) {}
    virtual void LinesReplaced() {}

private:
    struct Place {
        std::size_t block = 0;
        int first_line = 0;
    };

    bool HasLine(int n) const { return n >= 0 && n < line_count_; }
    // Makes current_ the block of line n, or the last block when n is LineCount().
    EdBlockHead& FindBlock(int n) const;
    void AppendBlock();
    void SplitCurrentBlock() noexcept;

    std::size_t block_size_;
    std::vector<std::unique_ptr<EdBlockHead>> blocks_;  // none is empty
    int line_count_ = 0;
    mutable Place current_;
    ModifiedState modified_ = ModifiedState::Clean;
};

// Takes a line of a text file, without its line end, and whether a line end followed it; false stops.
using TextLineTaker = std::function<bool(std::string_view line, bool ended)>;
// Hands `take` the lines of a text file as the editor holds them: a ^Z that nothing but line ends and other
// ^Z bytes follow ends the text, and any other ^Z is a character of its line. False after a read error.
[[nodiscard]] bool for_each_text_line(FileBuff& file, const TextLineTaker& take);
