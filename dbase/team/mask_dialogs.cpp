#include "dbase/team/mask_dialogs.h"

#include "dbase/team/team_dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr int kPermissionCount = static_cast<int>(Permission::AssigneeAddAttachments) + 1;
constexpr int kNotificationCount = static_cast<int>(Notification::Reserved);

// The boxes of consecutive bits.
template <typename Bit>
Items boxes(Bit first, std::initializer_list<const char*> texts) {
    Items items;
    int id = kIdFirstBit + static_cast<int>(first);
    for (const char* text : texts)
        items.push_back(check(id++, text));
    items.push_back(stretch());
    return items;
}

Items change_boxes(Permission first) {
    return boxes(first,
                 {"Change Originator", "Change Origination date", "Change Assignee", "Change Disposition",
                  "Change Classification", "Change Reports", "Change Notes", "Add Attachments"});
}

// clang-format off
const ui::DialogTemplate kPermissionsDialog{"DLGPERMISSIONS", "Permissions", {
    row({label("Permissions of:"), value(kIdMaskOwner, 32), stretch()}),
    grid(2, {
        group("General", boxes(Permission::CreateProjects, {
            "Can create Projects", "Can edit Projects", "Can create Users", "Can edit Users",
            "Can create Groups", "Can edit Groups", "Originate Reports", "Can specify field names"})),
        group("When originating a record", boxes(Permission::SetOriginator, {
            "Set Originator", "Set Origination date", "Set Assignee", "Disposition", "Classify"})),
        group("Always", change_boxes(Permission::ChangeOriginator)),
        group("If assignee", change_boxes(Permission::AssigneeChangeOriginator))}),
    buttons({ok("Set"), cancel(), help()}),
}};

const ui::DialogTemplate kNotificationsDialog{"DLGNOTIFICATION", "Notifications", {
    row({label("Notifications of:"), value(kIdMaskOwner, 32), stretch()}),
    group("Notify when", boxes(Notification::OriginatedRecordChanges, {
        "A record you originated changes", "A record you originated is closed",
        "A record is originated", "A record is changed", "A record is closed",
        "A record assigned to you changes", "A record assigned to you is closed",
        "A record is newly assigned to you", "A record assigned to you is reassigned",
        "A record is originated by you"})),
    buttons({ok("Set"), cancel(), help()}),
}};
// clang-format on

// Of the bits without a box, none is left in the edited mask.
template <typename Bit>
class MaskDialog : public WLModalDialog {
public:
    MaskDialog(const ui::DialogTemplate& dialog, WLWin* parent, int help_context, int box_count)
        : WLModalDialog(dialog, parent, help_context), box_count_(box_count) {}

    void Edit(const std::string& name, BitSet<Bit>& bits, BitSet<Bit> changeable) {
        name_ = name;
        bits_ = bits;
        changeable_ = changeable;
        if (Run()) bits = bits_;
    }

private:
    void OnInitDialog() override {
        SetItemText(kIdMaskOwner, name_);
        for (int bit = 0; bit < box_count_; ++bit) {
            SetChecked(kIdFirstBit + bit, bits_.Has(static_cast<Bit>(bit)));
            EnableItem(kIdFirstBit + bit, changeable_.Has(static_cast<Bit>(bit)));
        }
    }

    bool OnOk() override {
        bits_ = {};
        for (int bit = 0; bit < box_count_; ++bit)
            bits_.Set(static_cast<Bit>(bit), IsChecked(kIdFirstBit + bit));
        return true;
    }

    int box_count_;
    std::string name_;
    BitSet<Bit> bits_;
    BitSet<Bit> changeable_;
};

}  // namespace

void edit_permissions(WLWin* parent, const std::string& name, PermissionBits& permissions,
                      PermissionBits changeable) {
    MaskDialog<Permission>(kPermissionsDialog, parent, kHelpPermissions, kPermissionCount)
        .Edit(name, permissions, changeable);
}

void edit_notifications(WLWin* parent, const std::string& name, NotificationBits& notifications) {
    const bool reserved = notifications.Has(Notification::Reserved);
    MaskDialog<Notification>(kNotificationsDialog, parent, kHelpNotifications, kNotificationCount)
        .Edit(name, notifications, NotificationBits::All());
    notifications.Set(Notification::Reserved, reserved);
}

}  // namespace dbase
