// The view of a project: the list of its files.
#pragma once

#include "shell/frame/list_window.h"
#include "shell/project/project_document.h"

namespace shell {

class ProjectList : public ListPane {
public:
    ProjectList(ListWindow& window, ProjectDocument& document);
    // Leaves the document, which ends with its last view.
    ~ProjectList() override;

    bool Create() override;
    // Shows the files as they are now. The selection keeps its row as far as it can.
    bool InvalidateText(int, int, int, int) override;
    void UpdateCaption() override;

    bool NewDocument(std::string& untitled_name, int number) override;
    bool OpenDocument(const std::string& path, const DocumentPlacement*) override;
    [[nodiscard]] SaveResult SaveDocument(const std::string& path, SaveMode mode) override;

private:
    void ShowFiles();

    ProjectDocument& document_;
};

}  // namespace shell
