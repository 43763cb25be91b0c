/*
 * Keeps a stack of open files and, above the innermost one, a stack of texts, all read through one
 * cursor. PushFile parks the cursor of the file below, and leave_ended_files takes it up again
 * once the header has ended. Each file has notes of its splices and trigraphs. Line numbers
 * advance at line feeds and when a splice note is passed, so the notes must be passed in order
 * before a place is computed.
 */
#include "checker/preprocessor/source_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "checker/job.h"
#include "checker/module_context.h"
#include "checker/preprocessor/macro.h"
#include "platform/os/file.h"

namespace checker {
namespace {

// Lines "a" and "b" give "\na\nb\n"; an editor without lines gives "\n" alone.
std::string join_lines(LineSource& lines) {
    std::string text = "\n";
    for (int index = 0; const auto line = lines.GetLine(index); ++index) {
        text += *line;
        text += '\n';
    }
    return text;
}

// The bytes go in from offset 1, behind a line feed left by the fill. For 10 bytes the string
// starts with 12 characters and is cut to 11, or to fewer after a short read.
os::Result<std::string> read_from_disk(const std::string& path) {
    auto file = os::File::Open(path, {os::Access::Read, os::Share::DenyWrite});
    if (!file) return file.status();
    const auto size = file->Size();
    if (!size) return size.status();

    // With room for a last line feed too, the text is never copied.
    std::string text(*size + 2, '\n');
    const auto count = file->Read(text.data() + 1, *size);
    if (!count) return count.status();
    text.resize(*count + 1);
    return text;
}

// A line feed, then the text: as FileText takes it.
os::Result<std::string> load_source(const CheckerCallbacks& callbacks, const std::string& path) {
    if (callbacks.FindOpenEditor) {
        if (const auto lines = callbacks.FindOpenEditor(path)) return join_lines(*lines);
    }
    return read_from_disk(path);
}

}  // namespace

SourceReader::SourceReader(ModuleContext& module) : module_(module) {
    open(no_file_, "\n");
}

const SourceFile* SourceReader::FindFileRead(std::string_view path) const {
    const auto found = std::ranges::find(files_read_, path, &SourceFile::path);
    return found == files_read_.end() ? nullptr : &*found;
}

bool SourceReader::PushFile(const std::string& path, HeaderClass header_class, bool is_system) {
    // Loaded before any state changes, so a failure leaves the reader where it was.
    auto bytes = load_source(module_.job.Callbacks(), path);
    if (!bytes) return false;

    const SourceFile* source = FindFileRead(path);
    if (!source) {
        // A deque's push_back doesn't move its elements, so pointers to earlier SourceFiles stay
        // good.
        files_read_.push_back({path, module_.job.RelativeFileName(path), is_system, header_class});
        source = &files_read_.back();
    }
    file_.saved_cursor = cursor;
    outer_files_.push_back(std::move(file_));
    open(*source, std::move(*bytes));
    announce_file();
    return true;
}

void SourceReader::open(const SourceFile& source, std::string bytes) {
    // The FileText lies on the heap, so pointers into it survive the moves of its OpenFile to
    // outer_files_ and back.
    file_ = {&source, std::make_unique<FileText>(std::move(bytes))};
    cursor = file_.line_start = file_.content->text.data();
    aim_at_next_note();
}

bool SourceReader::leave_ended_files() {
    while (!at_end_) {
        announce_file();
        if (!file_.conditionals.empty()) {
            checker_error(Message::UnterminatedConditional, file_.conditionals.back().line);
            file_.conditionals.clear();
        }
        // The module's own file stays open at the end of input, and the flag makes later calls
        // return false at once.
        at_end_ = IncludeDepth() <= 1;
        if (at_end_) break;

        file_ = std::move(outer_files_.back());
        outer_files_.pop_back();
        cursor = file_.saved_cursor;
        if (NextLineInFile()) return true;
    }
    return false;
}

void SourceReader::announce_file() {
    if (const auto& reading_file = module_.job.Callbacks().ReadingFile)
        reading_file(CurrentFile().display_name);
    module_.ReportProgress();
}

void SourceReader::SetLineNumber(int line) {
    // Splices up to here still count under the old numbering; physical_line is not renumbered.
    pass_notes(cursor, Trigraphs::Report);
    file_.line = line;
}

void SourceReader::SkipQuietly(const char* end) {
    if (!InText() && end >= file_.next_note) pass_notes(end, Trigraphs::Ignore);
    cursor = end;
}

void SourceReader::CopyVerbatim(const char* end, TextBuffer& out) {
    while (!InText() && file_.next_note < end) {
        // The cursor may be beyond a note that nobody has passed yet; the range must not run
        // backwards.
        const char* const position = std::max(file_.next_note, cursor);
        const char kind = file_.content->notes[file_.notes_passed].kind;
        out.Append(cursor, position);
        cursor = position;
        if (kind == TextNote::kSplice) {
            out.Append('\\');
            out.Append(kLineBreakMark);
        } else if (*cursor == replace_trigraph(kind)) {
            out.Append("??");
            out.Append(kind);
            ++cursor;
        }
        pass_note(Trigraphs::Ignore);
    }
    out.Append(cursor, end);
    cursor = end;
}

bool SourceReader::PassSplices() {
    if (InText() || cursor < file_.next_note) return false;
    const int line = file_.physical_line;
    pass_notes(cursor, Trigraphs::Report);
    // Trigraph notes are passed here too, but only a splice changes the line.
    return file_.physical_line != line;
}

void SourceReader::pass_notes(const char* position, Trigraphs trigraphs) {
    // A note right at `position` counts as passed. After the last note next_note is the
    // terminator, which `position` must not reach.
    while (position >= file_.next_note)
        pass_note(trigraphs);
}

void SourceReader::pass_note(Trigraphs trigraphs) {
    const char* const position = file_.next_note;
    const char kind = file_.content->notes[file_.notes_passed++].kind;
    aim_at_next_note();
    if (kind == TextNote::kSplice) {
        // Columns restart after a splice: with the note at offset 40, offset 45 is column 6.
        file_.line_start = position;
        count_line();
    } else if (trigraphs == Trigraphs::Report && module_.IsOn(Switch::Trigraphs)) {
        checker_warning_at({file_.source, place_of(position)}, Message::Trigraph, kind);
    }
}

void SourceReader::aim_at_next_note() {
    const FileText& content = *file_.content;
    const bool has_more = file_.notes_passed < content.notes.size();
    file_.next_note =
        content.text.data() + (has_more ? content.notes[file_.notes_passed].offset : content.text.size());
}

void SourceReader::PushMacroText(const char* text, MacroEntry* macro) {
    push_text(text, {cursor, macro, {}, false});
}

void SourceReader::PushMacroText(TextBuffer text, MacroEntry* macro) {
    // Taken before the move, which leaves the block where it is.
    const char* const start = text.Terminated();
    push_text(start, {cursor, macro, std::move(text), false});
}

void SourceReader::PushPlainText(const char* text) {
    push_text(text, {cursor, nullptr, {}, true});
}

void SourceReader::push_text(const char* text, OpenText record) {
    // Must come before the push. Inside another text Place returns text_place_ itself, so nested
    // texts keep the place of the outermost use.
    text_place_ = Place();
    if (record.macro) record.macro->being_expanded = true;
    texts_.push_back(std::move(record));
    cursor = text;
}

void SourceReader::PopText() {
    OpenText& text = texts_.back();
    if (text.macro) text.macro->being_expanded = false;
    cursor = text.resume;
    module_.buffers.Release(std::move(text.storage));
    texts_.pop_back();
}

}  // namespace checker
