// One run of the checker over a list of source files: what a host builds, runs once and destroys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checker/config/checker_config.h"
#include "checker/message_list.h"
#include "checker/symbols/libraries_pass.h"
#include "platform/os/status.h"

namespace checker {

class ModuleContext;
class SymbolFileWriter;

// The text of a document that is open in an editor, saved or not.
class LineSource {
public:
    virtual ~LineSource() = default;

    // A line without its line end, counted from 0; nothing past the last. Used before the next call.
    virtual std::optional<std::string_view> GetLine(int index) = 0;
};

// Any of them may be empty. Names are relative to the base directory.
struct CheckerCallbacks {
    std::function<void()> Yield;
    std::function<void(const std::string& name)> ModuleStarted;
    std::function<void(const std::string& name)> ReadingFile;  // as a file begins, and again as it ends
    std::function<void(std::int64_t module_lines, std::int64_t total_lines)> Progress;

    // Null when no editor holds the file. The lines are copied at once, so later edits do no harm.
    std::function<std::unique_ptr<LineSource>(const std::string& full_path)> FindOpenEditor;
};

// A relative path, here and in the file list, counts from the base directory. Whatever goes wrong ends up in
// the message list; no operation throws.
class CheckerJob {
public:
    // The option words that begin with '-' are applied to `config`. Without one, the job loads DOVIK.CFG
    // from the program directory.
    CheckerJob(const std::vector<std::string>& option_words, std::vector<std::string> files,
               MessageList& messages, CheckerCallbacks callbacks, std::string base_directory,
               std::string_view program_directory, CheckerConfig* config = nullptr);
    ~CheckerJob();
    CheckerJob(const CheckerJob&) = delete;
    CheckerJob& operator=(const CheckerJob&) = delete;

    // Checks each module, then all of them together. With a path, also writes their prototypes there.
    void Check(std::string_view prototype_path = {});

    // Writes the first file with its macros expanded and its directives obeyed.
    void Preprocess(std::string_view output_path);

    // Writes make rules that name the headers of each module.
    void WriteDependencies(std::string_view output_path);

    const CheckerConfig& Config() const { return *config_; }
    MessageList& Messages() const { return messages_; }
    const CheckerCallbacks& Callbacks() const { return callbacks_; }
    const std::string& BaseDirectory() const { return base_directory_; }

    // Of the modules that are finished.
    std::int64_t TotalLines() const { return total_lines_; }

    // Each module's arena begins in this same memory: fresh pages for each would cost a third of the run.
    std::span<std::byte> ModuleMemory() { return {module_memory_.get(), module_memory_size_}; }

    // Both canonical and in lower case.
    std::string FullPath(std::string_view name) const;
    std::string RelativeFileName(std::string_view name) const;

    // Where the output that the option word named goes. A project came perhaps from a stranger, so its own
    // words may name only places within its directory, and none in the mail directory, where attachments
    // are received beside the user's mail; elsewhere the output is refused, and the message says so.
    // DOVIK.CFG and the run's own words, which are the user's, may name any place.
    std::optional<OutputTarget> OutputPlace(std::string OutputNames::*option, std::string_view name);

private:
    enum class Outcome { Finished, Stopped, Aborted };
    using Pass = std::function<void(ModuleContext&)>;

    Outcome check_modules(SymbolFileWriter& symbol_file);
    Outcome read_module(ModuleContext& module, std::string_view kind_word, const Pass& pass);
    bool succeeded(os::Status status, std::string_view output_path);

    std::unique_ptr<CheckerConfig> own_config_;
    CheckerConfig* config_;
    std::vector<std::string> files_;
    MessageList& messages_;
    CheckerCallbacks callbacks_;
    std::string base_directory_;
    std::string program_directory_;
    OutputNames projects_own_outputs_;
    std::int64_t total_lines_ = 0;
    std::size_t module_memory_size_;
    std::unique_ptr<std::byte[]> module_memory_;
};

}  // namespace checker
