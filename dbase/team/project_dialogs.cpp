#include "dbase/team/project_dialogs.h"

#include "dbase/team/team_dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

// clang-format off
const ui::DialogTemplate kEditProjectDialog{"DLGNEWPROJECT", "Edit Project", {
    form({label("Project &ID:"), row({edit(kIdShortName, 12), stretch()}),
          label("Full &name:"), edit(kIdFullName, 32)}),
    row({column({label("All &users:"), list(kIdList, 28, 10)}),
         column({stretch(), button(kIdAllocate, ">>"), button(kIdDeallocate, "<<"), stretch()}),
         column({label("&Allocated users:"), list(kIdAllocatedUsers, 28, 10)})}),
    buttons({ok(), cancel(), help()}),
}};

const ui::DialogTemplate kSubProjectDialog{"DLGSUBPROJECT", "Sub Project Name", {
    form({label("&Short name:"), row({edit(kIdSubProjectId, 12), stretch()}),
          label("&Full name:"), edit(kIdSubProjectName, 32)}),
    buttons({ok(), cancel(), help()}),
}};
// clang-format on

class EditProjectDialog : public WLModalDialog {
public:
    EditProjectDialog(WLWin* parent, UserDatabase& users, const ProjectRecord& project)
        : WLModalDialog(kEditProjectDialog, parent, kHelpEditProject),
          users_(users),
          original_(project),
          project_(project) {
        Bind({make_edit(kIdShortName, project_.id, kMaxIdLength),
              make_edit(kIdFullName, project_.name, kMaxNameLength)});
    }

private:
    void OnReady() override {
        StringPairArray everyone;
        for (const UserRecord& user : users_.Users()) {
            if (!user.disabled) everyone.Add({user.name, user.index});
        }
        all_.Show(everyone);
        StringPairArray allocated;
        for (const UserRecord* user : users_.UsersOf(project_))
            allocated.Add({user->name, user->index});
        ShowAllocated(allocated);

        const bool is_new = project_.index == kNewRecord;
        EnableItem(kIdShortName, is_new);
        FocusItem(is_new ? kIdShortName : kIdFullName);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdAllocate || (id == kIdList && code == ui::LBN_DBLCLK)) {
            Allocate();
        } else if (id == kIdDeallocate || (id == kIdAllocatedUsers && code == ui::LBN_DBLCLK)) {
            Deallocate();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    bool OnOk() override {
        project_.users.clear();
        for (const StringPair& row : allocated_.Rows())
            project_.users.push_back(static_cast<int>(row.value));
        return !project_.users.empty() && accepted(save_project(users_, original_, project_), "Edit Project");
    }

    void Allocate() {
        const UserRecord* user = users_.UserAt(all_.Selected().value_or(kNewRecord));
        StringPairArray rows = allocated_.Rows();
        if (!user || rows.Find(user->name)) return;
        rows.Add({user->name, user->index});
        ShowAllocated(rows, user->index);
    }

    void Deallocate() {
        if (!allocated_.Selected()) return;
        StringPairArray rows = allocated_.Rows();
        rows.RemoveAt(SelectedRow(kIdAllocatedUsers));
        ShowAllocated(rows);
    }

    void ShowAllocated(const StringPairArray& rows, std::optional<int> select = {}) {
        allocated_.Show(rows, select);
        EnableItem(kIdOk, !rows.empty());
    }

    UserDatabase& users_;
    const ProjectRecord original_;
    ProjectRecord project_;
    SortedList all_{*this, kIdList};
    SortedList allocated_{*this, kIdAllocatedUsers};
};

class SubProjectDialog : public WLModalDialog {
public:
    SubProjectDialog(WLWin* parent, UserDatabase& users, const ProjectRecord& project, int sub_project)
        : WLModalDialog(kSubProjectDialog, parent, kHelpSubProject),
          users_(users),
          project_(project.index),
          sub_project_(sub_project) {
        if (const SubProjectEntry* entry = project.SubProjectAt(sub_project)) entry_ = *entry;
        Bind({make_edit(kIdSubProjectId, entry_.id, kMaxIdLength),
              make_edit(kIdSubProjectName, entry_.name, kMaxNameLength)});
    }

private:
    void OnReady() override {
        const bool is_new = sub_project_ == kNewRecord;
        EnableItem(kIdSubProjectId, is_new);
        FocusItem(is_new ? kIdSubProjectId : kIdSubProjectName);
    }

    bool OnOk() override {
        return accepted(save_sub_project(users_, project_, sub_project_, entry_), "Subproject Name");
    }

    UserDatabase& users_;
    int project_;
    int sub_project_;
    SubProjectEntry entry_;
};

}  // namespace

bool edit_project(WLWin* parent, UserDatabase& users, const ProjectRecord& project) {
    return EditProjectDialog(parent, users, project).Run();
}

bool edit_sub_project(WLWin* parent, UserDatabase& users, const ProjectRecord& project, int sub_project) {
    return SubProjectDialog(parent, users, project, sub_project).Run();
}

}  // namespace dbase
