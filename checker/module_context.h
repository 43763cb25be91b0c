// Everything that the engine knows while it reads one module: a source file with its headers.
#pragma once

#include <memory>
#include <memory_resource>
#include <string_view>

#include "checker/config/checker_config.h"
#include "checker/config/compiler_table.h"
#include "checker/message_list.h"
#include "checker/preprocessor/identifier.h"
#include "checker/preprocessor/lexer.h"
#include "checker/preprocessor/source_reader.h"
#include "checker/report.h"

namespace checker {

class CheckerJob;
class Directives;
class MacroExpander;
class MetricsReport;
class Parser;
class SymbolFileWriter;

// Thrown to leave a module once the message list's stop flag is set. The job catches it.
struct ModuleAbandoned {};

// Thrown by #error: the run ends without its later passes.
struct RunAborted {};

// Set by the preprocessor, cleared by the checks that heed them.
struct Pragmas {
    bool args_used = false;
    bool not_reached = false;
};

// Only one exists at a time; the functions of report.h post about it.
class ModuleContext {
public:
    // `index` is the module's place in the job's file list.
    ModuleContext(CheckerJob& job, int index, SymbolFileWriter* symbol_file = nullptr,
                  MetricsReport* metrics_report = nullptr);
    ~ModuleContext();
    ModuleContext(const ModuleContext&) = delete;
    ModuleContext& operator=(const ModuleContext&) = delete;

    static ModuleContext& Current();

    // Defines the configured macros, opens the module's file and announces it with a note such as "Checking".
    // False, after a message, when it can't be read.
    [[nodiscard]] bool Begin(std::string_view kind_word, std::string_view file);

    bool IsOn(Switch id) const { return switches.IsOn(id); }

    // Whether #if evaluates sizeof and casts, by the option or by the compiler's own reading.
    bool SizeofInIf() const { return options.sizeof_in_if || dialect.sizeof_in_if; }

    // The reading position, and the file it is in.
    SourcePlace Place() { return reader.Place(); }
    const SourceFile& CurrentFile() const { return reader.CurrentFile(); }

    // The same, to be kept.
    FilePlace Here() { return {&CurrentFile(), Place()}; }

    // A copy that lives as long as the module, and whose destructor is never run.
    template <typename T>
    T* New(const T& value) {
        return new (arena.allocate(sizeof(T), alignof(T))) T(value);
    }

    // The host's Progress and Yield callbacks.
    void ReportProgress();
    void Yield();

    // Sets the stop flag and throws ModuleAbandoned.
    [[noreturn]] void Abandon();
    void AbandonIfStopped() {
        if (messages.Stopped()) Abandon();
    }

    CheckerJob& job;
    const CheckerConfig& config;
    const WarningSwitchTable switches;
    const OptionRecord options;
    const Dialect dialect;  // of the compiler row that the options name
    MessageList& messages;
    const int index;
    SymbolFileWriter* const symbol_file;  // null outside the checking pass
    MetricsReport* const metrics_report;  // null unless one is being written
    Pragmas pragmas;

    std::pmr::monotonic_buffer_resource arena;  // for what lives as long as the module
    BufferCache buffers;
    IdentifierTable identifiers;
    SourceReader reader;
    Lexer lexer;
    std::unique_ptr<MacroExpander> macros;
    std::unique_ptr<Directives> directives;
    std::unique_ptr<Parser> parser;
};

}  // namespace checker
