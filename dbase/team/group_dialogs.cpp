/*
 * Shows the list of work groups and the dialog that edits or creates one. The list passes a group
 * to the edit dialog, which copies it and saves through the user database on OK. Afterwards the
 * list is rebuilt from the database, and a saved group is found again by its ID. The session's
 * permissions decide whether the Edit and New buttons are enabled.
 */
#include "dbase/team/group_dialogs.h"

#include "dbase/store/session.h"
#include "dbase/team/mask_dialogs.h"
#include "dbase/team/team_dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr int kAdministratorGroup = 0;

// clang-format off
const ui::DialogTemplate kEditGroupDialog{"DLGNEWGROUP", "Edit Work Group", {
    form({label("Group &ID:"), row({edit(kIdGroupId, 12), stretch()}),
          label("&Work group:"), edit(kIdGroupName, 32),
          stretch(), row({button(kIdPermissions, "Permissions..."), stretch()})}),
    buttons({ok(), cancel(), help()}),
}};

const ui::DialogTemplate kGroupListDialog{"DLGGROUPLIST", "Work Group List", {
    row({list(kIdGroupList, 34, 10),
         button_column({button(kIdEditGroup, "&Edit"), button(kIdNewGroup, "&New")})}),
    buttons({ok("Close"), help()}),
}};
// clang-format on

class EditGroupDialog : public WLModalDialog {
public:
    EditGroupDialog(WLWin* parent, UserDatabase& users, const GroupEntry& group)
        : WLModalDialog(kEditGroupDialog, parent, kHelpEditGroup),
          users_(users),
          original_(group),
          group_(group) {
        // The edits are bound to group_, while original_ keeps the values from before, so that
        // save_group receives both.
        Bind({make_edit(kIdGroupId, group_.id, kMaxIdLength),
              make_edit(kIdGroupName, group_.name, kMaxNameLength)});
    }

    const std::string& Id() const { return group_.id; }

private:
    void OnReady() override {
        const bool is_new = group_.index == kNewRecord;
        // An ID can be typed for a new group only; for an existing one the name takes the focus
        // instead.
        EnableItem(kIdGroupId, is_new);
        // The group at index 0 can't have its permissions changed here. A new group has index -1,
        // so its button stays enabled.
        EnableItem(kIdPermissions, group_.index != kAdministratorGroup);
        FocusItem(is_new ? kIdGroupId : kIdGroupName);
    }

    bool OnCommand(int id, int code) override {
        if (id != kIdPermissions) return WLModalDialog::OnCommand(id, code);
        // The heading uses the name as it stands in the control, which may not have been saved
        // yet. The database isn't updated until OnOk.
        edit_permissions(this, ItemText(kIdGroupName), group_.permissions, PermissionBits::All());
        return true;
    }

    bool OnOk() override { return accepted(save_group(users_, original_, group_), "Edit Group"); }

    UserDatabase& users_;
    const GroupEntry original_;
    GroupEntry group_;
};

class GroupListDialog : public WLModalDialog {
public:
    explicit GroupListDialog(UserDatabase& users)
        : WLModalDialog(kGroupListDialog, nullptr, kHelpGroupList), users_(users) {}

private:
    void OnInitDialog() override {
        ShowGroups(nullptr);
        EnableItem(kIdEditGroup, has_permission(Permission::EditGroups));
        EnableItem(kIdNewGroup, has_permission(Permission::CreateGroups));
        FocusItem(kIdGroupList);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdEditGroup || (id == kIdGroupList && code == ui::LBN_DBLCLK)) {
            // The selection yields the group's index, stored with its row, not the row's position,
            // which sorting by name may change.
            const GroupEntry* group = users_.GroupAt(list_.Selected().value_or(kNewRecord));
            // The permission is tested again because a double click on the list gets here without
            // the Edit button.
            if (group && has_permission(Permission::EditGroups)) Edit(*group);
        } else if (id == kIdNewGroup) {
            // A default entry has the index kNewRecord, by which the edit dialog knows that the
            // group is new.
            Edit({});
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    void Edit(const GroupEntry& group) {
        EditGroupDialog dialog(this, users_, group);
        // Looked up after the dialog has run, by the ID as entered, since a new group had no entry
        // before. After Cancel the list is rebuilt with no group to select.
        ShowGroups(dialog.Run() ? users_.FindGroup(dialog.Id()) : nullptr);
    }

    void ShowGroups(const GroupEntry* select) {
        StringPairArray rows;
        for (const GroupEntry& group : users_.Groups())
            rows.Add({group.name, group.index});
        list_.Show(rows, index_of(select));
    }

    UserDatabase& users_;
    SortedList list_{*this, kIdGroupList};
};

}  // namespace

void run_group_list(UserDatabase& users) {
    GroupListDialog(users).Run();
}

}  // namespace dbase
