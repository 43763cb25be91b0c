#include "dbase/team/password_dialog.h"

#include "dbase/store/session.h"
#include "dbase/team/team_dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kBoxCaption[] = "Password";

// clang-format off
const ui::DialogTemplate kPasswordDialog{"DLGADMINPASSWORD", "Password", {
    form({label("&Password:"), password_edit(kIdPassword),
          stretch(), check(kIdChangePassword, "&Change Password"),
          label("&New password:"), password_edit(kIdNewPassword).Disabled(),
          label("New password &again:"), password_edit(kIdNewPasswordAgain).Disabled()}),
    buttons({ok(), cancel(), help()}),
}};
// clang-format on

class PasswordDialog : public WLModalDialog {
public:
    PasswordDialog(WLWin* owner, const char* caption, std::string stored)
        : WLModalDialog(kPasswordDialog, owner, kHelpPassword),
          caption_(caption),
          stored_(std::move(stored)) {
        Bind({make_edit(kIdPassword, typed_, kMaxPasswordLength).Focus(),
              make_button(kIdChangePassword, change_), make_edit(kIdNewPassword, new_, kMaxPasswordLength),
              make_edit(kIdNewPasswordAgain, again_, kMaxPasswordLength)});
    }

    std::string Password() const { return change_ ? scramble_password(new_) : stored_; }

private:
    void OnInitDialog() override { SetText(caption_); }

    bool OnCommand(int id, int code) override {
        if (id != kIdChangePassword) return WLModalDialog::OnCommand(id, code);
        OfferChange(IsChecked(id) && CheckPassword());
        return true;
    }

    bool OnOk() override { return CheckPassword() && (!change_ || CheckNewPassword()); }

    void OfferChange(bool change) {
        SetChecked(kIdChangePassword, change);
        EnableItem(kIdPassword, !change);
        EnableItems({kIdNewPassword, kIdNewPasswordAgain}, change);
        EmptyNewPassword();
        FocusItem(change ? kIdNewPassword : kIdPassword);
    }

    bool CheckPassword() {
        if (scramble_password(ItemText(kIdPassword)) == stored_) return true;
        accepted({"The password you entered is not valid."}, kBoxCaption);
        SetItemText(kIdPassword, "");
        FocusItem(kIdPassword);
        return false;
    }

    bool CheckNewPassword() {
        if (accepted(NewPasswordVerdict(), kBoxCaption)) return true;
        EmptyNewPassword();
        FocusItem(kIdNewPassword);
        return false;
    }

    Verdict NewPasswordVerdict() const {
        if (scramble_password(new_) == stored_) return {"The new password must differ from the old one."};
        if (new_ != again_) return {"Both new passwords must be the same. Please try again."};
        return {};
    }

    void EmptyNewPassword() {
        SetItemText(kIdNewPassword, "");
        SetItemText(kIdNewPasswordAgain, "");
    }

    const char* caption_;
    std::string stored_;
    std::string typed_;
    std::string new_;
    std::string again_;
    bool change_ = false;
};

}  // namespace

std::optional<std::string> ask_password(WLWin* owner, const char* caption, const std::string& stored) {
    PasswordDialog dialog(owner, caption, stored);
    if (!dialog.Run()) return std::nullopt;
    return dialog.Password();
}

}  // namespace dbase
