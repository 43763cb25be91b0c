#include "checker/preprocessor/preprocessed_output.h"

#include <string>

#include "checker/job.h"
#include "checker/module_context.h"
#include "checker/preprocessor/directives.h"
#include "checker/preprocessor/macro_expander.h"
#include "checker/preprocessor/scanning.h"
#include "winpp/base/file.h"

namespace checker {
namespace {

// A longer run of empty lines is replaced by a #line directive.
constexpr int kMostEmptyLines = 4;
constexpr int kLinesBetweenYields = 255;

class PreprocessedWriter {
public:
    PreprocessedWriter(ModuleContext& module, File& output)
        : module_(module), reader_(module.reader), output_(output) {}

    void Run() {
        for (int lines = 1; reader_.NextLine(); ++lines) {
            if (lines % kLinesBetweenYields == 0) {
                module_.ReportProgress();
                module_.Yield();
            }
            module_.AbandonIfStopped();
            if (in_header())
                module_.directives->PassOverLine();
            else
                process_line();
        }
    }

private:
    bool in_header() const { return reader_.IncludeDepth() > 1; }

    void process_line() {
        const SourcePlace start = reader_.Place();
        text_.Truncate(0);
        const bool was_directive = module_.directives->CheckLineStart(&text_);
        if (in_header()) output_.Printf("#include \"%s\"\r\n", reader_.CurrentFile().display_name.c_str());

        if (reader_.Skipping()) {
            skip_rest_of_line(module_);
            text_.Truncate(0);
        } else if (!was_directive) {
            module_.macros->ExpandLine(text_, MacroExpander::Purpose::Output);
        }
        emit_line(start);
    }

    void emit_line(const SourcePlace& start) {
        if (text_.Size() == 0) {
            if (first_empty_line_ == 0) first_empty_line_ = start.line;
            return;
        }
        if (first_empty_line_ != 0) make_up_empty_lines(start);
        first_empty_line_ = 0;

        std::string spelled;
        for (const char c : text_.View()) {
            if (c == kLineBreakMark)
                spelled += "\r\n";
            else
                spelled += c == kGapMark ? ' ' : c;
        }
        output_.Puts(spelled + "\r\n");
    }

    void make_up_empty_lines(const SourcePlace& start) {
        const int line = start.line;
        const int inner_breaks = in_header() ? 0 : reader_.Place().physical_line - start.physical_line;
        if (line - inner_breaks - first_empty_line_ > kMostEmptyLines) return write_line_directive(line);
        for (int empty = first_empty_line_; empty < line; ++empty)
            output_.Puts("\r\n");
    }

    void write_line_directive(int line) {
        const std::string& name = reader_.FilesRead().front().display_name;
        output_.Printf("#line %d \"%s\"\r\n", line, name.c_str());
        module_.ReportProgress();
        if (const auto& reading_file = module_.job.Callbacks().ReadingFile) reading_file(name);
    }

    ModuleContext& module_;
    SourceReader& reader_;
    File& output_;
    TextBuffer text_;
    int first_empty_line_ = 0;  // of those not yet written; 0 for none
};

}  // namespace

void preprocess_module(ModuleContext& module, File& output) {
    PreprocessedWriter(module, output).Run();
}

}  // namespace checker
