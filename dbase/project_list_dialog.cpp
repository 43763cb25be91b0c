/*
 * Shows the visible projects and their sub-projects in one list and starts the work chosen for the
 * selected row. Each row carries an integer that packs the project's index and, for a sub-project,
 * its position; Selected unpacks it into a copy of the project. The selection and the user's
 * permissions decide which buttons are enabled. Some commands run a further dialog on top of this
 * one, while those that lead to another window store a follow-up and close the list. The caller
 * receives that follow-up and runs it later.
 */
#include "dbase/project_list_dialog.h"

#include "dbase/queries/query_windows.h"
#include "dbase/records/record_dialog.h"
#include "dbase/reports/report_window.h"
#include "dbase/store/host.h"
#include "dbase/store/session.h"
#include "dbase/store/window_files.h"
#include "dbase/team/field_designer.h"
#include "dbase/team/project_dialogs.h"
#include "dbase/team/team_dialog.h"
#include "dbase/transfer/transfer_dialogs.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

// The value of a row is its project's record index, and for a sub-project more on top of that.
constexpr int kProjectBits = 0xFFFF;
// This bit tells sub-project 0 from the project's own row, which would otherwise have the same
// value. Project 3 with sub-project 2 gives 3 + 65536 + 262144 = 327683; masking with kProjectBits
// returns 3, and shifting right by 17 drops the marker and returns 2. A project index must
// therefore fit in 16 bits.
constexpr int kIsSubProject = 1 << 16;
constexpr int kSubProjectShift = 17;

// clang-format off
const ui::DialogTemplate kProjectListDialog{"DLGPROJECTLIST", "Project List", {
    row({list(kIdList, 68, 12).Tabs({100, 220}),
         button_column({button(kIdNew, "&New..."), button(kIdEdit, "&Edit..."),
                        button(kIdNewSubProject, "&Subproject..."), button(kIdDesignFields, "&Fields..."),
                        button(kIdImport, "&Import..."), button(kIdExport, "&Export...")})}),
    row({button(kIdSubmitReport, "Submit Report..."), button(kIdQueryWindow, "Query Window"),
         button(kIdInTrayWindow, "In Tray Window"), button(kIdReportWindow, "Report Window"), stretch()}),
    buttons({ok("Close"), help()}),
}};
// clang-format on

int sub_project_value(const ProjectRecord& project, int sub_project) {
    return project.index | kIsSubProject | sub_project << kSubProjectShift;
}

// The project's own row appears only for users who may edit projects. Others see just the
// sub-projects, so they can't select a project as a whole, and a project without sub-projects
// gives them no row.
void add_rows(StringPairArray& rows, const ProjectRecord& project) {
    const char* id = project.id.c_str();
    if (has_permission(Permission::EditProjects)) {
        const int users = static_cast<int>(project.users.size());
        rows.Add({format_text("%s\t%s\t%d users", id, project.name.c_str(), users), project.index});
    }
    for (int i = 0; i < std::ssize(project.sub_projects); ++i) {
        // The position in sub_projects is the sub-project's number in the row value, so the order
        // of that array must agree with what Selected looks up.
        const SubProjectEntry& entry = project.sub_projects[i];
        rows.Add({format_text("%s:%s\t%s", id, entry.id.c_str(), entry.name.c_str()),
                  sub_project_value(project, i)});
    }
}

// A copy, since the users file is read again whenever it is changed.
struct Selection {
    ProjectRecord project;
    // Empty when the row is the project itself.
    std::optional<int> sub_project;
};

class ProjectListDialog : public WLModalDialog {
public:
    explicit ProjectListDialog(UserDatabase& users)
        : WLModalDialog(kProjectListDialog, nullptr, kHelpProjectList), users_(users) {}

    // The result is an empty function when the list was closed without choosing a window, so it
    // has to be tested before it is called.
    FollowUp Ask() {
        Run();
        return follow_up_;
    }

private:
    void OnInitDialog() override {
        ShowProjects();
        FocusItem(kIdList);
    }

    bool OnCommand(int id, int code) override {
        // Taken before anything runs, so the command works on a copy even if a dialog it opens
        // causes the users file to be read again.
        const std::optional<Selection> selection = Selected();
        if (id == kIdNew) {
            NewProject();
        } else if (selection && (id == kIdEdit || (id == kIdList && code == ui::LBN_DBLCLK))) {
            Edit(*selection);
        } else if (selection && id == kIdNewSubProject) {
            NewSubProject(selection->project);
        } else if (id == kIdList) {
            // Other list events, and a double click without a selection, end here and bring the
            // buttons up to date.
            EnableButtons();
        } else if (!selection || !selection->sub_project ||
                   !WorkWith(selection->project, *selection->sub_project, id)) {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    // Returns false for an id that isn't one of these buttons, and OnCommand then passes it to the
    // base class. That is how Close and Help still work on a sub-project row.
    bool WorkWith(const ProjectRecord& project, int sub_project, int button) {
        switch (button) {
        case kIdDesignFields: configure_database(this, project, sub_project); return true;
        case kIdSubmitReport: submit_record(this, project, sub_project); return true;
        case kIdExport: run_export_dialog(this, project, sub_project); return true;
        case kIdImport: run_import_dialog(this, project, sub_project); return true;
        // The capture by value copies the whole project, although the parameter is a reference.
        // The function runs after this dialog and its selection are gone.
        case kIdReportWindow: CloseAndThen([=] { open_report(project, sub_project); }); return true;
        case kIdInTrayWindow: CloseAndThen([=] { open_in_tray({project, sub_project}); }); return true;
        case kIdQueryWindow: OpenQueryWindow(project, sub_project); return true;
        default: return false;
        }
    }

    void NewProject() {
        const bool added = edit_project(this, users_, {});
        // Relies on a new project being the last one in users_.Projects() once edit_project has
        // returned.
        ShowProjects(added ? index_of(&users_.Projects().back()) : std::nullopt);
    }

    void NewSubProject(const ProjectRecord& project) {
        const bool added = edit_sub_project(this, users_, project, kNewRecord);
        // The project is the copy made before the edit, so its count is the position of the new
        // entry: with two sub-projects at 0 and 1, the added one is selected at 2.
        const int position = static_cast<int>(project.sub_projects.size());
        ShowProjects(added ? std::optional(sub_project_value(project, position)) : std::nullopt);
    }

    void Edit(const Selection& selection) {
        // A double click in the list gets here even when the Edit button is disabled, so the
        // permission is tested again.
        if (!has_permission(Permission::EditProjects)) return;
        if (selection.sub_project) {
            edit_sub_project(this, users_, selection.project, *selection.sub_project);
        } else {
            edit_project(this, users_, selection.project);
        }
        ShowProjects();
    }

    void OpenQueryWindow(const ProjectRecord& project, int sub_project) {
        // The file has to exist before the host can open it as a document. If it can't be created,
        // the list stays open after the warning.
        const os::Result<std::string> path = ensure_window_file(
            project.id, project.sub_projects[sub_project].id, sub_project, kQueryWindowExtension);
        if (!path) {
            warning_box("Projects", "Can't create the query window's file for '%s': %s.",
                        project.name.c_str(), path.status().Text());
            return;
        }
        CloseAndThen([path = *path] { host().OpenDocument(path); });
    }

    // Nothing is started here: Ask returns the function after the dialog has ended.
    void CloseAndThen(FollowUp follow_up) {
        follow_up_ = std::move(follow_up);
        End(kResultOk);
    }

    std::optional<Selection> Selected() const {
        const std::optional<int> value = list_.Selected();
        // The test is for a value being present, not for it being nonzero, since 0 is the row of
        // the project with index 0.
        const ProjectRecord* project = value ? users_.ProjectAt(*value & kProjectBits) : nullptr;
        if (!project) return std::nullopt;
        if (!(*value & kIsSubProject)) return Selection{*project};
        const int sub_project = *value >> kSubProjectShift;
        // Row values can be older than the project data, so a position that the project doesn't
        // have counts as no selection.
        if (!project->SubProjectAt(sub_project)) return std::nullopt;
        return Selection{*project, sub_project};
    }

    // The argument is a row value as built by add_rows, not a row number. The buttons are updated
    // after the list, because they depend on its new selection.
    void ShowProjects(std::optional<int> select = {}) {
        StringPairArray rows;
        for (const ProjectRecord& project : users_.Projects()) {
            if (may_see_project(users_, project)) add_rows(rows, project);
        }
        list_.Show(rows, select);
        EnableButtons();
    }

    void EnableButtons() {
        const std::optional<Selection> selection = Selected();
        const bool on_sub_project = selection && selection->sub_project;
        // A sub-project can be added only while a project's own row is selected and the project
        // has fewer than kMaxSubProjects.
        const bool has_room =
            selection && !on_sub_project && std::ssize(selection->project.sub_projects) < kMaxSubProjects;
        const bool creates = has_permission(Permission::CreateProjects);
        const bool edits = has_permission(Permission::EditProjects);
        EnableItem(kIdNew, creates);
        EnableItem(kIdNewSubProject, creates && has_room);
        EnableItem(kIdEdit, edits && selection);
        EnableItems({kIdQueryWindow, kIdInTrayWindow, kIdReportWindow, kIdExport}, on_sub_project);
        // These two need the right to edit projects as well as a selected sub-project, unlike the
        // export and the windows above.
        EnableItems({kIdDesignFields, kIdImport}, on_sub_project && edits);
        EnableItem(kIdSubmitReport, on_sub_project && has_permission(Permission::OriginateReports));
    }

    UserDatabase& users_;
    SortedList list_{*this, kIdList};
    FollowUp follow_up_;
};

}  // namespace

FollowUp run_project_list(UserDatabase& users) {
    // The dialog is a temporary and is destroyed before the caller can run the returned function,
    // so a follow-up must not refer to it.
    return ProjectListDialog(users).Ask();
}

}  // namespace dbase
