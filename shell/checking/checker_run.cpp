#include "shell/checking/checker_run.h"

#include <optional>
#include <utility>

#include "platform/os/directory.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/project/project_document.h"
#include "windoc/document/text_document.h"
#include "windoc/frame/document_frame.h"
#include "windoc/types/file_names.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

using checker::CheckerConfig;
using checker::FileLines;

// Names that a single source leaves undefined or unused may well be another module's business.
constexpr char kIncompleteProject[] = "-u";

struct RunInput {
    CheckerConfig config;  // a copy: what the run adds to it never reaches a project file
    std::vector<std::string> files;
    std::vector<std::string> option_words;
};

class EditorLines : public checker::LineSource {
public:
    explicit EditorLines(const Editor& editor) : editor_(editor) {}

    std::optional<std::string_view> GetLine(int index) override {
        if (index >= editor_.LineCount()) return std::nullopt;
        return editor_.LineText(index);
    }

private:
    const Editor& editor_;
};

std::unique_ptr<checker::LineSource> find_open_editor(const DocumentRegistry& registry,
                                                      const std::string& path) {
    WLDocument* document = find_open_document(registry, path);
    if (!document || !document->AsText()) return nullptr;
    return std::make_unique<EditorLines>(*document->AsText());
}

// It is checked with the options of the first project in its directory.
std::optional<RunInput> single_source(const std::string& path) {
    const std::string directory = directory_part(path);
    StringArray projects;
    projects.ReadDirectory(join_path(directory, "*.DVN"));

    RunInput input{.files = {path}, .option_words = {kIncompleteProject}};
    input.config.LoadDefaults(os::program_directory());
    if (!projects.empty())
        input.config.ReadFile(join_path(directory, projects[0]), checker::kProjectFileLetters);
    // Options that were read only in part would give a run whose findings can't be trusted.
    if (!input.config.read_status) return std::nullopt;
    return input;
}

std::optional<RunInput> whole_project(const std::string& path, CheckerConfig config) {
    const std::string local_options = join_path(directory_part(path), "project.cfg");
    // Anything of that name is meant to be read: a directory or a pipe is a read error, not a missing file.
    if (!os::file_info(local_options).status().IsMissing())
        config.ReadFile(local_options, checker::kProjectCfgLetters);
    if (!config.read_status) return std::nullopt;
    std::vector<std::string> files = config.files;
    return RunInput{std::move(config), std::move(files)};
}

std::optional<RunInput> gather_input(WLDocument& document, const std::string& path) {
    if (auto* project = dynamic_cast<ProjectDocument*>(&document)) {
        if (!project->Reread(FileLines::AskIfMissing)) return std::nullopt;
        return whole_project(path, project->Config());
    }
    const bool project_as_text = equal_ignoring_case(last_extension(path), kProjectExtension);
    if (project_as_text) return whole_project(path, read_project(path, FileLines::AcceptMissing).config);
    return single_source(path);
}

std::string output_path(const std::string& path, RunMode mode) {
    switch (mode) {
    case RunMode::Preprocess: return to_lower(set_extension(path, ".~PP"));
    case RunMode::Prototypes: return to_lower(set_extension(path, ".~PR"));
    case RunMode::Dependencies: return to_lower(set_extension(path, ".~MK"));
    default: return {};
    }
}

// The run's output, or an empty file where it wrote none. What was planted at the name, a link above all,
// is never read: it gives way to the empty file.
bool has_output_file(const std::string& path) {
    constexpr os::OpenMode kOutput{os::Access::Read, os::Share::DenyNone, os::Creation::OpenExisting,
                                   os::Links::Refuse};
    return os::File::Open(path, kOutput) || os::replace_file(path, "", os::LinkAtName::Replace);
}

// The text stays only if the user saves it, so it goes past the list of recent files.
void show_output(EditMainFrame& frame, const std::string& path) {
    // Where not even an empty file can be made, the run has reported that already.
    if (!has_output_file(path)) return;
    const bool was_open = frame.FindDocumentFrame(path) != nullptr;
    DocumentFrame* window = frame.Registry().OpenOrActivate(path) ? frame.FindDocumentFrame(path) : nullptr;
    if (!window || (was_open && !window->OpenDocument(path))) return;

    static_cast<void>(os::remove_link_or_file(path));  // at worst the next run replaces it
    window->Document()->SetUntitled();
    window->Document()->SetFileName(path);
    window->SetModified(true);
    window->UpdateCaption();
}

}  // namespace

void run_checker(EditMainFrame& frame, WLDocument& document, RunMode mode,
                 checker::CheckerCallbacks callbacks) {
    const std::string path = canonical_path(document.Title());
    std::optional<RunInput> input = gather_input(document, path);
    if (!input) return;

    callbacks.FindOpenEditor = [&frame](const std::string& file) {
        return find_open_editor(frame.Registry(), file);
    };
    checker::CheckerJob job(input->option_words, std::move(input->files), frame.Messages(),
                            std::move(callbacks), directory_part(path), os::program_directory(),
                            &input->config);
    const std::string output = output_path(path, mode);
    switch (mode) {
    case RunMode::Lint:
    case RunMode::Prototypes: job.Check(output); break;
    case RunMode::Preprocess: job.Preprocess(output); break;
    case RunMode::Dependencies: job.WriteDependencies(output); break;
    }

    if (output.empty()) return;
    show_output(frame, output);
    if (file_exists(path)) frame.OpenDocument(path, nullptr);
}

}  // namespace shell
