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
        if (in_header()) {
            bring_to(start.line);
            output_.Printf("#include \"%s\"\r\n", reader_.CurrentFile().display_name.c_str());
            next_line_ = start.line + 1;
        }

        if (reader_.Skipping()) {
            skip_rest_of_line(module_);
            text_.Truncate(0);
        } else if (!was_directive) {
            module_.macros->ExpandLine(text_, MacroExpander::Purpose::Output);
        }
        emit_line(start);
    }

    // Lines that come out empty are left for the next text to make up.
    void emit_line(const SourcePlace& start) {
        if (text_.Size() == 0) return;
        bring_to(start.line);
        std::string spelled;
        for (const char c : text_.View()) {
            if (c == kLineBreakMark) {
                spelled += "\r\n";
                ++next_line_;
            } else {
                spelled += c == kGapMark ? ' ' : c;
            }
        }
        output_.Puts(spelled + "\r\n");
        ++next_line_;
    }

    // Each line of the source goes out as that line of the output, though a splice, or a macro call
    // over several lines, makes one line of what were more, and a continued definition more of one.
    void bring_to(int line) {
        const int missing = line - next_line_;
        if (missing < 0 || missing > kMostEmptyLines) {
            write_line_directive(line);
        } else {
            for (int empty = 0; empty < missing; ++empty)
                output_.Puts("\r\n");
        }
        next_line_ = line;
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
    int next_line_ = 1;  // that the next line of the output stands for
};

}  // namespace

void preprocess_module(ModuleContext& module, File& output) {
    PreprocessedWriter(module, output).Run();
}

}  // namespace checker
