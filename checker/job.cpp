/*
 * Runs a checking, preprocessing or dependency job over a list of source files. The constructor
 * settles the configuration and notes which output names come from the project. Each job then
 * reads its files through read_module, which turns exceptions, processor faults and stopped
 * messages into one outcome. Check gathers the symbols of its modules in memory, writes them to
 * the library or a temporary file, and runs the library pass on that file. It asks OutputPlace
 * where the library and the metrics report may be written.
 */
#include "checker/job.h"

#include <algorithm>
#include <utility>

#include "checker/analysis/metrics.h"
#include "checker/module_context.h"
#include "checker/parser/parser.h"
#include "checker/preprocessor/dependency_list.h"
#include "checker/preprocessor/preprocessed_output.h"
#include "checker/symbols/libraries_pass.h"
#include "checker/symbols/module_symbols.h"
#include "checker/symbols/symbol_file_writer.h"
#include "checker/symbols/temporary_symbol_file.h"
#include "platform/os/ascii.h"
#include "platform/os/directory.h"
#include "platform/os/fault_trap.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

// The first pause comes after 1021 definitions, so a long file still reports progress and yields
// while it is being read.
constexpr int kDefinitionsBetweenYields = 1021;
// Where the team database keeps the user's mail, in the program's directory.
constexpr char kMailDirectory[] = "mail";

// The constructor records a project's own name only for the outputs listed here, and OutputPlace
// relies on that when it looks up the letter without checking for a miss.
constexpr std::pair<std::string OutputNames::*, char> kOutputOptions[] = {
    {&OutputNames::prototypes, 'p'},      {&OutputNames::metrics, 'R'}, {&OutputNames::library, 'L'},
    {&OutputNames::cross_reference, 'X'}, {&OutputNames::externs, 'V'},
};
constexpr std::size_t kMemoryForOneModule = 32 << 10;
constexpr std::size_t kMemoryForManyModules = 2 << 20;

// The "Checking" pass.
void check_module(ModuleContext& module) {
    module.symbol_file->BeginModule(module.CurrentFile().display_name);
    for (int count = 1; module.parser->ParseExternalDefinition(); ++count) {
        if (count % kDefinitionsBetweenYields != 0) continue;
        module.ReportProgress();
        module.Yield();
    }
    module.ReportProgress();
    // Written only now, because the file's symbols are complete only after its last definition.
    write_module_symbols(module, module.parser->FileSymbols());
    module.symbol_file->EndModule();
    module.Yield();
}

}  // namespace

// Members are initialised in the order of their declaration, so the class must declare own_config_
// before config_, files_ before module_memory_size_, and that before module_memory_. A
// configuration passed in stays the caller's and must outlive the job; without one the job creates
// and owns its own.
CheckerJob::CheckerJob(const std::vector<std::string>& option_words, std::vector<std::string> files,
                       MessageList& messages, CheckerCallbacks callbacks, std::string base_directory,
                       std::string_view program_directory, CheckerConfig* config)
    : own_config_(config ? nullptr : std::make_unique<CheckerConfig>()),
      config_(config ? config : own_config_.get()),
      files_(std::move(files)),
      messages_(messages),
      callbacks_(std::move(callbacks)),
      base_directory_(std::move(base_directory)),
      program_directory_(program_directory),
      module_memory_size_(files_.size() > 1 ? kMemoryForManyModules : kMemoryForOneModule),
      module_memory_(std::make_unique_for_overwrite<std::byte[]>(module_memory_size_)) {
    if (own_config_) own_config_->LoadDefaults(program_directory);
    const OutputNames from_files = config_->Outputs();
    for (const std::string& word : option_words) {
        if (word.starts_with('-')) config_->ApplyOption(word);
    }
    for (const auto& [option, letter] : kOutputOptions) {
        // A name that the option words left unchanged and that differs from the global one is
        // taken to come from the project file. If the project gives protos.h and a word says
        // -pmine.h, the name has changed and is not recorded.
        const std::string& name = config_->Outputs().*option;
        if (name == from_files.*option && name != config_->global.outputs.*option)
            projects_own_outputs_.*option = name;
    }
    messages_.SetConfig(config_);
}

CheckerJob::~CheckerJob() {
    // The message list must outlive the job, while a configuration that the job owns is destroyed
    // right after this body, so the pointer is taken back first.
    messages_.SetConfig(nullptr);
}

void CheckerJob::Check(std::string_view prototype_path) {
    const LibrariesPass libraries{*config_,
                                  messages_,
                                  base_directory_,
                                  std::string(prototype_path),
                                  callbacks_.ModuleStarted,
                                  callbacks_.ReadingFile,
                                  [this](std::string_view path, os::Status status) {
                                      messages_.CannotWrite(RelativeFileName(path), status.Text());
                                  },
                                  [this](std::string OutputNames::*option, std::string_view name) {
                                      return OutputPlace(option, name);
                                  }};

    SymbolFileWriter symbols;
    // Has to be settled before check_modules, which fills the writer.
    symbols.takes_declarations = needs_declaration_lines(libraries);
    // An aborted run leaves the library file as it was; a stopped one still writes the symbols
    // collected so far.
    if (check_modules(symbols) == Outcome::Aborted) return;

    const std::string& library = config_->Outputs().library;
    // A library name that OutputPlace refuses leads to the else branch too, so the library pass
    // still runs, on a temporary file.
    if (const auto target = library.empty() ? std::nullopt : OutputPlace(&OutputNames::library, library)) {
        if (succeeded(os::replace_file(target->path, symbols.TakeText(), target->link), target->path))
            check_libraries(libraries, target->path);
    } else {
        TemporarySymbolFile file(FullPath("."));
        const os::Status status = file.Create(symbols.TakeText());
        if (succeeded(status, file.path())) check_libraries(libraries, file.path());
    }
}

CheckerJob::Outcome CheckerJob::check_modules(SymbolFileWriter& symbol_file) {
    const std::string& metrics_name = config_->Outputs().metrics;
    const std::optional<OutputTarget> metrics_target =
        metrics_name.empty() ? std::nullopt : OutputPlace(&OutputNames::metrics, metrics_name);
    const std::string metrics_path = metrics_target ? metrics_target->path : std::string();
    FileBuff metrics;
    const bool has_metrics =
        metrics_target && succeeded(metrics.Replace(metrics_path, metrics_target->link), metrics_path);

    MetricsReport report(metrics);
    Outcome outcome = Outcome::Finished;
    for (int index = 0; index < std::ssize(files_) && outcome == Outcome::Finished; ++index) {
        // The report is passed on only if its file could be opened; otherwise the modules are
        // checked without metrics.
        ModuleContext module(*this, index, &symbol_file, has_metrics ? &report : nullptr);
        outcome = read_module(module, "Checking", check_module);
    }
    if (has_metrics) succeeded(metrics.Close(), metrics_path);
    return outcome;
}

void CheckerJob::Preprocess(std::string_view output_path) {
    const std::string path = FullPath(output_path);
    FileBuff output;
    // The output is replaced before the source is read, and only the first file of the job is
    // preprocessed.
    if (files_.empty() || !succeeded(output.Replace(path, os::LinkAtName::Replace), path)) return;

    ModuleContext module(*this, 0);
    read_module(module, "Preprocessing", [&](ModuleContext&) { preprocess_module(module, output); });
    succeeded(output.Close(), path);
}

void CheckerJob::WriteDependencies(std::string_view output_path) {
    DependencyList list(*this);
    Outcome outcome = Outcome::Finished;
    for (int index = 0; index < std::ssize(files_) && outcome == Outcome::Finished; ++index) {
        ModuleContext module(*this, index);
        outcome = read_module(module, "Scanning", scan_module_includes);
        list.AddModule(files_[index], module);
    }
    const std::string path = FullPath(output_path);
    // The list is built in memory, so an aborted run leaves the old file untouched, while a
    // stopped one writes what it has.
    if (outcome != Outcome::Aborted)
        succeeded(os::replace_file(path, list.Text(), os::LinkAtName::Replace), path);
}

CheckerJob::Outcome CheckerJob::read_module(ModuleContext& module, std::string_view kind_word,
                                            const Pass& pass) {
    bool aborted = false;
    // ModuleAbandoned gives up this file alone and the run can go on, while RunAborted ends it.
    // Both are caught inside the trap, so neither has to unwind through catch_fault.
    const std::optional<os::Fault> fault = os::catch_fault([&] {
        try {
            if (module.Begin(kind_word, files_[module.index])) pass(module);
        } catch (const ModuleAbandoned&) {
        } catch (const RunAborted&) {
            aborted = true;
        }
    });
    if (fault) {
        checker_error(Message::ProcessorFault, fault->Segment(), fault->Offset());
        messages_.Stop();
    }
    total_lines_ += module.reader.LinesRead();
    if (aborted) return Outcome::Aborted;
    return messages_.Stopped() ? Outcome::Stopped : Outcome::Finished;
}

bool CheckerJob::succeeded(os::Status status, std::string_view output_path) {
    // The failure is reported here, so callers with nothing left to do may ignore the result.
    if (!status) messages_.CannotWrite(RelativeFileName(output_path), status.Text());
    return static_cast<bool>(status);
}

std::string CheckerJob::FullPath(std::string_view name) const {
    // Lower case and canonical form give a path one spelling, which the prefix tests in
    // OutputPlace need.
    return os::to_lower(canonical_path(make_full_path(name, base_directory_)));
}

std::optional<OutputTarget> CheckerJob::OutputPlace(std::string OutputNames::*option, std::string_view name) {
    // A name that no word gave is made up by the program, and so is the place that the host gives the
    // prototypes: whatever stands at it gives way, and a link there is never written through.
    if (!option || (config_->Outputs().*option).empty())
        return OutputTarget{FullPath(name), os::LinkAtName::Replace};
    // The user's own metrics report counts from the current directory; the project's own names count from
    // the project, the one place where they may write.
    if ((projects_own_outputs_.*option).empty()) {
        return OutputTarget{option == &OutputNames::metrics ? os::to_lower(canonical_path(name))
                                                            : FullPath(name)};
    }
    std::string path = FullPath(name);
    const auto lies_in = [&path](std::string directory) {
        // Without the closing backslash, c:\work would also match c:\workshop\a.txt.
        if (!directory.ends_with('\\')) directory += '\\';
        return path.starts_with(directory);
    };
    // An attachment is opened where it was received, among the user's mail folders: such a project's
    // directory is not its own. A link in the project, which git and tar keep, may lead anywhere, so the
    // places are compared as the links resolve.
    const char* place = !lies_in(FullPath(".")) || !os::lies_within(path, FullPath("."))
                            ? "outside its directory"
                        : lies_in(FullPath(join_path(program_directory_, kMailDirectory))) ||
                                os::lies_within(path, FullPath(join_path(program_directory_, kMailDirectory)))
                            ? "in the mail directory"
                            : nullptr;
    // Reached only when both the path as spelled and the path with its links resolved lie in the
    // base directory, and neither lies in the mail directory.
    if (!place) return OutputTarget{path, os::LinkAtName::Refuse};

    const auto letter =
        std::ranges::find(kOutputOptions, option, &std::pair<std::string OutputNames::*, char>::first)
            ->second;
    messages_.CannotWrite(path, format_text("-%c in the project names a place %s", letter, place));
    return std::nullopt;
}

std::string CheckerJob::RelativeFileName(std::string_view name) const {
    return os::to_lower(relative_path(FullPath(name), base_directory_));
}

}  // namespace checker
