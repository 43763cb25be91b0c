/*
 * Defines the document type for project files and the commands that create them, open them and
 * show them as text. The commands settle on a path and leave the opening to OpenDocument, while
 * ProjectType supplies the extension and the factories for document, window and view. To show a
 * project as text, its type steps aside for the length of one call.
 */
#include "shell/project/project_commands.h"

#include "platform/os/file.h"
#include "shell/project/project_list.h"
#include "shell/project/project_win.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

// The casts in these factories are unchecked. They hold because the document comes from the first
// factory and the window from the second.
const DocumentFactories kProjectFactories{
    .document = [](DocumentType& type) { return new ProjectDocument(&type); },
    .frame =
        [](WLMDIFrame& parent, WLDocument& document, const DocumentPlacement* placement) {
            return new ProjectWin(parent, static_cast<ProjectDocument&>(document), placement);
        },
    .view =
        [](DocumentFrame& window, WLDocument& document, int) {
            return new ProjectList(static_cast<ProjectWin&>(window), static_cast<ProjectDocument&>(document));
        },
};

class ProjectType : public DocumentType {
public:
    explicit ProjectType(WLMDIFrame& frame)
        : DocumentType(frame, kProjectFactories, kProjectExtension, "projct%02d.dvn") {}

    bool ReportsReadErrors() const override { return true; }

    std::string_view Extensions() const override {
        return standing_aside_ ? kMatchesNoName : DocumentType::Extensions();
    }

    // Leaves the file to whichever type comes next.
    void OpenAsText(const std::string& path) {
        // Set just for this call: if it stayed on, later project files would not match this type
        // either.
        standing_aside_ = true;
        Parent().OpenDocument(path);
        standing_aside_ = false;
    }

private:
    // A backslash separates folders in a path, so an extension cannot contain one.
    static constexpr std::string_view kMatchesNoName = "\\";

    bool standing_aside_ = false;
};

// Returns true when a file was picked; its path is then in the string with which the caller built
// the dialog.
bool choose_project_file(const DocumentMainFrame& frame, WLFileDialog& dialog) {
    dialog.SetFilter({{"Project File (*.DVN)", "*.DVN"}});
    if (const DocumentFrame* window = frame.ActiveDocumentFrame(); window && window->FlagBit0())
        dialog.StartBeside(window->GetFileName());
    return dialog.Execute();
}

}  // namespace

std::unique_ptr<DocumentType> make_project_type(WLMDIFrame& frame) {
    return std::make_unique<ProjectType>(frame);
}

void new_project(DocumentMainFrame& frame) {
    std::string chosen;
    WLSaveFileDialog dialog(chosen, "New Project");
    if (!choose_project_file(frame, dialog)) return;
    // A typed "Tools" gets the project extension and a name that has an extension keeps it; both
    // are put into lower case.
    const std::string path =
        to_lower(file_extension(chosen) ? chosen : set_extension(chosen, kProjectExtension));

    // The dialog has asked about replacing the name as it was typed, not the one with the extension added.
    if (!same_path(path, chosen) && file_exists(path)) {
        // Opens the file that is already there instead of overwriting it.
        frame.OpenDocument(path);
    } else if (frame.RefuseNameInUse(nullptr, path)) {
        return;
    } else if (!os::replace_file(path, "\r\n")) {
        show_message("New Project", Icon::Stop, "Can't write to the project file %s.", path.c_str());
    } else if (frame.OpenDocument(path)) {
        // Until now the file holds just a line break; saving writes out the new document in its
        // place.
        frame.ActiveChild()->SaveFile();
    }
}

void open_project(DocumentMainFrame& frame) {
    std::string path;
    WLFileDialog dialog(path, "Open Project");
    if (choose_project_file(frame, dialog)) frame.OpenDocument(to_lower(path));
}

void edit_project_as_text(ProjectWin& window) {
    // The type and a copy of the path are fetched first, because the window must not be used once
    // it has been closed.
    auto& type = static_cast<ProjectType&>(*window.Project().Type());
    const std::string path = window.GetFileName();
    window.Close();
    type.OpenAsText(path);
}

}  // namespace shell
