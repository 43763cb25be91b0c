/*
 * Shows the files of a project as rows and hands the frame's requests to create, open and save on
 * to the ProjectDocument. The rows are filled in the order of Files(), which lets ProjectWin use a
 * row number as an index into that list. A change in the document comes back through
 * InvalidateText, which fills the list anew.
 */
#include "shell/project/project_list.h"

#include <algorithm>

#include "windoc/commands/command_ids.h"
#include "windoc/types/file_type_settings.h"
#include "winpp/base/string_array.h"

namespace shell {
namespace {

// ProjectWin::OnCommand handles these commands. Its popup menu spells out the same three keys in
// its labels, so the two must be changed together.
const ListKeys kKeys{
    .own = {{kKeyEnter, cmd::kOpenProjectFile},
            {key_code(ui::VK_INSERT), cmd::kAddProjectFiles},
            {key_code(ui::VK_DELETE), cmd::kDeleteProjectFile}},
    .assigned_commands = {cmd::kLintSource, cmd::kPrototypes, cmd::kDependencies, cmd::kLintOptions,
                          cmd::kEditProjectAsText, cmd::kHelp},
};

}  // namespace

ProjectList::ProjectList(ListWindow& window, ProjectDocument& document)
    : ListPane(window, kKeys), document_(document) {
    CreateParams().class_name = "ProjectList";
    SetFlags(file_type_flag::kSourceChecking);
}

ProjectList::~ProjectList() {
    document_.UnregisterView(*this);
}

bool ProjectList::Create() {
    if (!ListPane::Create()) return false;
    ShowFiles();
    return true;
}

void ProjectList::ShowFiles() {
    // Converted to int before subtracting, so that an empty list gives -1 and no huge unsigned
    // number.
    const int last_row = static_cast<int>(document_.Files().size()) - 1;
    // With row 4 of five files selected, deleting one makes the last row 3, and 3 is selected. An
    // empty list gives -1, which is raised to 0.
    Fill(StringArray(document_.Files()), std::max(std::min(GetSelection(), last_row), 0));
}

bool ProjectList::InvalidateText(int, int, int, int) {
    ShowFiles();
    return true;
}

void ProjectList::UpdateCaption() {
    if (WLWin* window = Parent()) window->UpdateCaption();
}

bool ProjectList::NewDocument(std::string& untitled_name, int number) {
    untitled_name = document_.InitNew(number);
    return true;
}

bool ProjectList::OpenDocument(const std::string& path, const DocumentPlacement*) {
    return document_.Load(path);
}

SaveResult ProjectList::SaveDocument(const std::string& path, SaveMode mode) {
    // A copy goes to another file than the project's own, so there is no question about replacing
    // what is on the disk.
    if (mode != SaveMode::Copy) {
        auto* window = dynamic_cast<DocumentFrame*>(Parent());
        if (window && !window->MayReplaceFileOnDisk(path)) return SaveResult::Cancelled;
    }
    if (!document_.Save(path, mode == SaveMode::Copy)) return SaveResult::Failed;
    document_.UpdateCaptions();
    return SaveResult::Written;
}

}  // namespace shell
