// The stack of sources: the module's file, the headers it is in the middle of, and above them the texts of
// macros. Scanners work straight on `cursor`. A file's lines end in a line feed, a text ends in a NUL.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checker/preprocessor/file_text.h"
#include "checker/preprocessor/text_buffer.h"
#include "checker/source_place.h"

namespace checker {

class ModuleContext;
struct MacroEntry;

// An #if group that has not reached its #endif.
struct ConditionalRecord {
    int line;       // of its latest directive
    bool skipping;  // in the current branch
    bool settled;   // no later branch can be taken
    bool after_else = false;
};

class SourceReader {
public:
    explicit SourceReader(ModuleContext& module);

    // Where the reader stands in the innermost file.
    SourcePlace Place() {
        if (InText()) return text_place_;
        if (cursor >= file_.next_note) pass_notes(cursor, Trigraphs::Report);
        return place_of(cursor);
    }
    const SourceFile& CurrentFile() const { return *file_.source; }
    HeaderClass CurrentHeaderClass() const { return file_.source->header_class; }

    // The module's own file first, then its headers in the order in which they were first read.
    const std::deque<SourceFile>& FilesRead() const { return files_read_; }
    const SourceFile* FindFileRead(std::string_view path) const;
    int LinesRead() const { return lines_read_; }

    // Starts on a file, in an editor's version if the host has one; NextLine then gives its first line.
    // False when it can't be read. A file read again keeps the class and system mark of its first reading.
    [[nodiscard]] bool PushFile(const std::string& path, HeaderClass header_class, bool is_system);

    // 1 in the module's own file.
    std::size_t IncludeDepth() const { return outer_files_.size(); }

    // Steps over the line feed at the cursor, out of every file that ends there. False at the end of input.
    bool NextLine() { return NextLineInFile() || leave_ended_files(); }

    // The same, but false at the end of the file, where it stays.
    bool NextLineInFile() {
        if (cursor >= file_.next_note) pass_notes(cursor, Trigraphs::Report);
        if (cursor[1] == '\0') return false;
        file_.line_start = ++cursor;
        count_line();
        return true;
    }

    void SetLineNumber(int line);
    std::vector<ConditionalRecord>& Conditionals() { return file_.conditionals; }
    bool Skipping() const { return !file_.conditionals.empty() && file_.conditionals.back().skipping; }

    // Moves the cursor forward within a line of a file, in silence about the trigraphs that it passes.
    void SkipQuietly(const char* end);

    // Appends the text from the cursor to `end` as the file spells it, and moves there in silence.
    void CopyVerbatim(const char* end, TextBuffer& out);

    // Counts the lines that were spliced on up to the cursor. False when there were none since the last call.
    bool PassSplices();

    // The text of `macro`, which stays in its state of being expanded until the text is popped. Null for
    // a built-in. The first form reads a text that outlives the source.
    void PushMacroText(const char* text, MacroEntry* macro);
    void PushMacroText(TextBuffer text, MacroEntry* macro);

    // A text that scanners don't read beyond: whoever pushes it pops it.
    void PushPlainText(const char* text);
    void PopText();

    bool InText() const { return !texts_.empty(); }
    bool InMacroText() const { return InText() && !texts_.back().is_plain; }
    std::size_t TextDepth() const { return texts_.size(); }

    const char* cursor;

private:
    enum class Trigraphs { Report, Ignore };

    struct OpenFile {
        const SourceFile* source;
        std::unique_ptr<const FileText> content;
        int line = 0;
        int physical_line = 0;
        const char* line_start = nullptr;
        const char* next_note = nullptr;  // the terminator when there is none
        std::size_t notes_passed = 0;
        const char* saved_cursor = nullptr;  // while a header is read
        std::vector<ConditionalRecord> conditionals;
    };

    struct OpenText {
        const char* resume;  // the cursor of the source below
        MacroEntry* macro;
        TextBuffer storage;
        bool is_plain;
    };

    SourcePlace place_of(const char* position) const {
        return {file_.line, file_.physical_line, static_cast<int>(position - file_.line_start) + 1};
    }
    void count_line() {
        ++file_.line;
        ++file_.physical_line;
        ++lines_read_;
    }
    void open(const SourceFile& source, std::string bytes);
    void push_text(const char* text, OpenText record);
    void pass_notes(const char* position, Trigraphs trigraphs);
    void pass_note(Trigraphs trigraphs);
    void aim_at_next_note();
    bool leave_ended_files();
    void announce_file();

    ModuleContext& module_;
    OpenFile file_;
    std::vector<OpenText> texts_;
    SourcePlace text_place_;  // of the macro use that the texts came from
    int lines_read_ = 0;
    bool at_end_ = false;
    std::vector<OpenFile> outer_files_;
    std::deque<SourceFile> files_read_;
    const SourceFile no_file_;  // current until the module's file is pushed
};

}  // namespace checker
