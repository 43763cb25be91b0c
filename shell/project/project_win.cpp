/*
 * Runs the commands of a project window, which arrive in OnCommand from the popup menu, the list's
 * keys and double clicks, and takes files dropped on it. Adding and deleting follow one order:
 * check that the project can be written, change the document, update the views, write the file.
 * The views are updated before the write, so the list shows the document's state even when writing
 * fails. The options take another way: a dialog edits them, and the document then reads its file
 * again.
 */
#include "shell/project/project_win.h"

#include "platform/ui/desktop.h"
#include "shell/bar/pictures.h"
#include "shell/checking/lint_options_dialog.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/project/project_commands.h"
#include "shell/versions/version_commands.h"
#include "windoc/commands/command_ids.h"
#include "windoc/types/file_type_settings.h"
#include "windoc/view/edit_popup.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

constexpr int kHelpProjectWindow = 326;
constexpr char kAddCaption[] = "Add Files to Project";
constexpr char kDeleteCaption[] = "Delete Project File";

// An item whose use depends on the files, on write access or on version control also needs a row
// in the table in OnInitMenu.
ui::Menu make_popup() {
    return ui::Menu({
        {cmd::kLintOptions, "&Edit..."},
        {cmd::kEditProjectAsText, "Edit as &Text"},
        {cmd::kAddProjectFiles, "&Add Files\tInsert"},
        {cmd::kDeleteProjectFile, "&Delete this File\tDelete"},
        {cmd::kOpenProjectFile, "&Open This File\tEnter"},
        ui::separator(),
        {cmd::kLintSource, "&Lint Source"},
        {cmd::kPrototypes, "&Generate prototypes"},
        {cmd::kDependencies, "&Dependancies"},
        ui::separator(),
        {cmd::kVersionStatus, "&Lint File Version Status..."},
        {cmd::kFileVersionStatus, "&File Version Status..."},
    });
}

}  // namespace

// Project() casts the window's document without a check, and relies on this constructor accepting
// nothing but a ProjectDocument.
ProjectWin::ProjectWin(WLMDIFrame& main_frame, ProjectDocument& document, const DocumentPlacement* placement)
    : ListWindow("ProjectWin", main_frame, &document, placement, BarLayout::Project, make_popup()) {
    CreateParams().icon = load_picture("ProjectIcon");
    SetFlags(file_type_flag::kSourceChecking);
}

bool ProjectWin::AttachView(WLWin& view, const std::string& name, const DocumentPlacement* placement) {
    if (!ListWindow::AttachView(view, name, placement)) return false;
    // The focus goes to the list once it is attached, so that its keys work at once.
    view.SetFocus();
    return true;
}

bool ProjectWin::OnCommand(int id, int code) {
    // A double click comes under the list's own id, so it is turned into the command of the Enter
    // key before the switch looks at it.
    if (id == kListId && code == ui::LBN_DBLCLK) id = cmd::kOpenProjectFile;
    switch (id) {
    case cmd::kOpenProjectFile: OpenSelectedFile(); break;
    case cmd::kDeleteProjectFile: DeleteSelectedFile(); break;
    case cmd::kAddProjectFiles: ChooseFilesToAdd(); break;
    case cmd::kLintOptions:
    case cmd::kEditProject: EditProjectOptions(); break;
    // The window may no longer exist after this call, so nothing that runs after it here may touch
    // a member.
    case cmd::kEditProjectAsText: edit_project_as_text(*this); break;
    case cmd::kHelp: request_help(kHelpProjectWindow); break;
    case cmd::kLintSource:
    case cmd::kPrototypes:
    case cmd::kDependencies:
    // The main frame does the work, and its answer is returned instead of true.
    case cmd::kVersionStatus: return main_frame()->RunCommand(id, code);
    case cmd::kFileVersionStatus:
        if (version_control_on() && !SelectedFile().empty()) show_version_status(to_lower(SelectedFile()));
        break;
    default: return ListWindow::OnCommand(id, code);
    }
    return true;
}

bool ProjectWin::OnInitMenu(const ui::Menu& menu) {
    // Other menus are left to whoever owns them.
    if (menu != Popup()) return false;
    const bool has_files = !Project().Files().empty();
    const bool changeable = has_files && Project().IsWritable();
    // The hook may be unset, so it is tested before it is called.
    const bool versions = edit_popup.version_control_on && edit_popup.version_control_on();
    const std::pair<int, bool> states[] = {
        {cmd::kAddProjectFiles, changeable}, {cmd::kDeleteProjectFile, changeable},
        {cmd::kOpenProjectFile, has_files},  {cmd::kLintSource, has_files},
        {cmd::kPrototypes, has_files},       {cmd::kDependencies, has_files},
        {cmd::kVersionStatus, versions},     {cmd::kFileVersionStatus, versions && has_files},
    };
    for (const auto& [command, enabled] : states) {
        menu.Enable(command, enabled);
    }
    return true;
}

std::string ProjectWin::SelectedFile() const {
    const int row = List().GetSelection();
    return row == ui::kNoRow ? std::string() : Project().FullPathOf(row);
}

void ProjectWin::OpenSelectedFile() {
    if (const std::string path = SelectedFile(); !path.empty()) Frame()->OpenDocument(path);
}

void ProjectWin::DeleteSelectedFile() {
    const int row = List().GetSelection();
    // The row is checked first, so that a project without files gives no message about write
    // access.
    if (row == ui::kNoRow || !RequireWritable(kDeleteCaption)) return;
    // No is the default button, since a confirmed deletion is written to the project file at once.
    if (show_message(kDeleteCaption, {Buttons::YesNo, Icon::None, kNoByDefault},
                     "Are you sure you want to delete %s?", Project().Files()[row].c_str()) != Answer::Yes) {
        return;
    }
    // The row serves as the index because the list shows Files() in order.
    Project().RemoveFile(row);
    Project().UpdateAllViews();
    Project().WriteChanges();
}

void ProjectWin::ChooseFilesToAdd() {
    if (!RequireWritable(kAddCaption)) return;
    std::string first;
    WLFileDialog dialog(first, kAddCaption);
    dialog.SetFilter({{"Program Files (*.C*)", "*.C*"}});
    dialog.StartBeside(GetFileName());
    dialog.AllowMultiple();
    if (!dialog.Execute()) return;
    // The new file's row is looked up by name, because the document sorts its list with each file
    // it adds.
    if (const std::optional<std::string> last = AddFiles(dialog.Paths()))
        List().SetSelection(ui::list_find(List().Handle(), *last));
}

// The answer is true even when nothing could be added: the drop has been dealt with and the user
// told. An empty list of paths returns before the write check, so merely asking shows no message.
bool ProjectWin::OnDropFiles(const std::vector<std::string>& paths) {
    if (paths.empty() || !RequireWritable(kAddCaption)) return true;
    if (ui::is_iconic(Handle())) Show(ui::SW_RESTORE);
    if (AddFiles(paths)) {
        List().SetSelection(0);
    } else {
        ui::message_beep();
        show_message(kAddCaption, {}, "No files were added to the project.");
    }
    return true;
}

// The file is written once, after the last path, and not at all when no path was taken. From a.c,
// notes.txt and b.c, all new and beside the project, the result is b.c. Callers set the selection
// afterwards, since updating the views refills the list.
std::optional<std::string> ProjectWin::AddFiles(const std::vector<std::string>& paths) {
    std::optional<std::string> last;
    for (const std::string& path : paths) {
        if (std::optional<std::string> name = Project().add_project_file(path)) last = std::move(name);
    }
    if (!last) return last;
    Project().UpdateAllViews();
    Project().WriteChanges();
    return last;
}

void ProjectWin::EditProjectOptions() {
    using checker::FileLines;
    ProjectDocument& project = Project();
    // Brings in what is on the disk first, so that the dialog does not start from outdated
    // options.
    if (!project.Reread(FileLines::AcceptMissing)) return;
    if (!edit_project_options(*Frame(), project.FileName(), project.Config(), project.IsWritable())) return;
    // Reread does nothing while the document is modified, so without this the options just saved
    // would not be taken in below.
    project.SetModified(false);
    after_project_saved(*Frame(), project.FileName());
    static_cast<void>(project.Reread(FileLines::AcceptMissing));  // which reports its own failure
}

bool ProjectWin::RequireWritable(const char* caption) const {
    if (Project().IsWritable()) return true;
    show_message(caption, Icon::Stop, "Can't write to the project file %s.", GetFileName().c_str());
    return false;
}

}  // namespace shell
