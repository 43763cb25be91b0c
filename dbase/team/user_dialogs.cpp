#include "dbase/team/user_dialogs.h"

#include "dbase/store/session.h"
#include "dbase/team/mask_dialogs.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

// The team's founder, who must stay able to administer it.
constexpr int kFirstUser = 0;

// clang-format off
const ui::DialogTemplate kUserFieldsDialog{"DLGUSERFIELDS", "User Custom Entry Fields", {
    form({label("Name of field &1:"), edit(kIdFirstUserField, 32),
          label("Name of field &2:"), edit(kIdFirstUserField + 1, 32),
          label("Name of field &3:"), edit(kIdFirstUserField + 2, 32),
          label("Name of field &4:"), edit(kIdFirstUserField + 3, 32)}),
    buttons({ok("Set"), cancel(), help()}),
}};

const ui::DialogTemplate kEditUserDialog{"DLGNEWUSER", "Edit User", {
    row({form({label("User &ID:"), edit(kIdShortName, 12),
               label("Full &name:"), edit(kIdFullName, 32),
               label("&Password:"), password_edit(kIdPassword),
               label("&Work group:"), drop_list(kIdWorkGroup, 32),
               label(kIdFirstUserFieldLabel, ""), edit(kIdFirstUserField, 32),
               label(kIdFirstUserFieldLabel + 1, ""), edit(kIdFirstUserField + 1, 32),
               label(kIdFirstUserFieldLabel + 2, ""), edit(kIdFirstUserField + 2, 32),
               label(kIdFirstUserFieldLabel + 3, ""), edit(kIdFirstUserField + 3, 32),
               stretch(), check(kIdDisable, "Disable")}),
         button_column({button(kIdPermissions, "Permissions..."), button(kIdNotification, "Notification..."),
                        button(kIdUserFields, "Fields...")})}),
    buttons({ok(), cancel(), help()}),
}};

const ui::DialogTemplate kUserListDialog{"DLGUSERLIST", "User List", {
    row({list(kIdList, 74, 12).Tabs({45, 80, 220}),
         button_column({button(kIdEdit, "&Edit"), button(kIdNew, "&New")})}),
    buttons({ok("Close"), help()}),
}};
// clang-format on

WLControlMap user_field_edits(UserFields& fields) {
    WLControlMap map;
    for (int i = 0; i < kUserFieldCount; ++i)
        map.push_back(make_edit(kIdFirstUserField + i, fields[i], kMaxNameLength));
    return map;
}

class UserFieldsDialog : public WLModalDialog {
public:
    UserFieldsDialog(WLWin* parent, UserDatabase& users)
        : WLModalDialog(kUserFieldsDialog, parent, kHelpUserFields), users_(users) {
        Bind(user_field_edits(names_));
    }

private:
    void OnReady() override { FocusItem(kIdFirstUserField); }
    bool OnOk() override { return accepted(save_user_field_names(users_, original_, names_), "Edit User"); }

    UserDatabase& users_;
    const UserFields original_ = users_.FieldNames();
    UserFields names_ = original_;
};

class EditUserDialog : public WLModalDialog {
public:
    EditUserDialog(WLWin* parent, UserDatabase& users, const UserRecord& user)
        : WLModalDialog(kEditUserDialog, parent, kHelpEditUser), users_(users), original_(user), user_(user) {
        Bind({make_edit(kIdShortName, user_.id, kMaxIdLength),
              make_edit(kIdFullName, user_.name, kMaxNameLength),
              make_edit(kIdPassword, password_, kMaxPasswordLength),
              make_button(kIdDisable, user_.disabled)});
        Bind(user_field_edits(user_.fields));
    }

    const std::string& Id() const { return user_.id; }

private:
    void OnReady() override {
        StringArray groups;
        for (const GroupEntry& group : users_.Groups())
            groups.Add(group.name);
        FillList(kIdWorkGroup, groups, user_.group);
        ShowFieldNames();
        shown_password_ = ItemText(kIdPassword);

        const bool administers = has_permission(Permission::EditUsers);
        EnableItem(kIdShortName, user_.id.empty());
        EnableItems({kIdWorkGroup, kIdPermissions}, administers && user_.index != kFirstUser);
        EnableItem(kIdNotification, may_edit_user(original_));
        EnableItem(kIdUserFields, has_permission(Permission::SpecifyFieldNames));
        FocusItem(user_.id.empty() ? kIdShortName : kIdFullName);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdWorkGroup && code == ui::CBN_SELCHANGE) {
            JoinGroup(SelectedRow(kIdWorkGroup));
        } else if (id == kIdPermissions) {
            const GroupEntry* group = users_.GroupAt(user_.group);
            edit_permissions(this, ItemText(kIdFullName), user_.permissions,
                             group ? group->permissions : PermissionBits());
        } else if (id == kIdNotification) {
            edit_notifications(this, ItemText(kIdFullName), user_.notifications);
        } else if (id == kIdUserFields) {
            if (UserFieldsDialog(this, users_).Run()) ShowFieldNames();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    bool OnOk() override {
        // A password scrambled with another key shows as noise, which the edit may not hand back exactly.
        user_.password = password_ == shown_password_ ? original_.password : scramble_password(password_);
        return accepted(save_user(users_, original_, user_), "Edit User");
    }

    void JoinGroup(int index) {
        const GroupEntry* group = users_.GroupAt(index);
        if (!group) return;
        user_.group = index;
        user_.permissions = group->permissions;
        user_.notifications = group->notifications;
    }

    void ShowFieldNames() {
        for (int i = 0; i < kUserFieldCount; ++i) {
            const std::string& name = users_.FieldNames()[i];
            SetItemText(kIdFirstUserFieldLabel + i, name);
            HideItems({kIdFirstUserFieldLabel + i, kIdFirstUserField + i}, name.empty());
        }
    }

    UserDatabase& users_;
    const UserRecord original_;
    UserRecord user_;
    std::string password_ = unscramble_password(original_.password);
    std::string shown_password_;
};

class UserListDialog : public WLModalDialog {
public:
    explicit UserListDialog(UserDatabase& users)
        : WLModalDialog(kUserListDialog, nullptr, kHelpUserList), users_(users) {}

private:
    void OnInitDialog() override {
        ShowUsers(nullptr);
        FocusItem(kIdList);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdEdit || (id == kIdList && code == ui::LBN_DBLCLK)) {
            if (const UserRecord* user = EditableSelection()) Edit(*user);
        } else if (id == kIdNew) {
            Edit({});
        } else if (id == kIdList) {
            EnableButtons();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    const UserRecord* EditableSelection() const {
        const UserRecord* user = users_.UserAt(list_.Selected().value_or(kNewRecord));
        return user && may_edit_user(*user) ? user : nullptr;
    }

    void Edit(const UserRecord& user) {
        const bool is_new = user.index == kNewRecord;
        EditUserDialog dialog(this, users_, user);
        ShowUsers(dialog.Run() && is_new ? users_.MatchUser(dialog.Id()) : nullptr);
    }

    void ShowUsers(const UserRecord* select) {
        StringPairArray rows;
        for (const UserRecord& user : users_.Users()) {
            if (user.disabled && !has_permission(Permission::EditUsers)) continue;
            const GroupEntry* group = users_.GroupAt(user.group);
            rows.Add({format_text("%s\t%s\t%s\t%s", user.id.c_str(), user.disabled ? "[disabled]" : "",
                                  user.name.c_str(), group ? group->name.c_str() : ""),
                      user.index});
        }
        list_.Show(rows, index_of(select));
        EnableButtons();
    }

    void EnableButtons() {
        EnableItem(kIdEdit, EditableSelection() != nullptr);
        EnableItem(kIdNew, has_permission(Permission::CreateUsers));
    }

    UserDatabase& users_;
    SortedList list_{*this, kIdList};
};

}  // namespace

void run_user_list(UserDatabase& users) {
    UserListDialog(users).Run();
}

}  // namespace dbase
