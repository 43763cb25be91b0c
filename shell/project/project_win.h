// The window of a project, from which its files are opened, added, removed and checked.
#pragma once

#include <string>
#include <vector>

#include "shell/frame/list_window.h"
#include "shell/project/project_document.h"

namespace shell {

class ProjectWin : public ListWindow {
public:
    ProjectWin(WLMDIFrame& main_frame, ProjectDocument& document, const DocumentPlacement* placement);

    ProjectDocument& Project() const { return static_cast<ProjectDocument&>(*Document()); }
    // The full path; empty in a project without files.
    std::string SelectedFile() const;

    [[nodiscard]] bool AttachView(WLWin& view, const std::string& name,
                                  const DocumentPlacement* placement) override;
    bool OnCommand(int id, int code) override;
    bool OnInitMenu(const ui::Menu& menu) override;
    // Without paths it only answers that it takes them.
    bool OnDropFiles(const std::vector<std::string>& paths) override;

private:
    void OpenSelectedFile();
    void DeleteSelectedFile();
    void ChooseFilesToAdd();
    // Shows and writes the result. Returns the name of the last file that was taken, if any was.
    std::optional<std::string> AddFiles(const std::vector<std::string>& paths);
    void EditProjectOptions();
    // Tells the user when it is not.
    bool RequireWritable(const char* caption) const;
};

}  // namespace shell
