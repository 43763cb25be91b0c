#include "shell/versions/setup_dialog.h"

#include "shell/tools/win_call.h"
#include "shell/versions/version_settings.h"
#include "windoc/document/refresh_flags.h"
#include "winpp/base/message.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum {
    kDifferences = 891,
    kEnabled,
    kUserName,
    kSubdirectory,
    kGet,
    kUnget,
    kPut,
    kDeleteRevision,
    kNewArchive,
    kInformation,
    kPathFile,
    kPathPattern,
    kUsePathFile,
    kPvcsRule,
    kLockOnLoad,
    kPutOnSave,
    kNewOnSave,
    kExistingOnSave,
    kMinimize,
    kDefaultPvcs = 919,
    kDefaultRcs,
};

constexpr int kHelpSetup = 317;

const ui::DialogTemplate kSetupDialog{
    "DLGVERSIONSETUP",
    "Version Control Setup",
    {
        row({check(kEnabled, "&Use Version Control"), stretch(), button(kDefaultPvcs, "Default &PVCS"),
             button(kDefaultRcs, "Default &RCS")}),
        form({label("User N&ame:"), edit(kUserName, 24)}),
        row({
            group("Commands",
                  {form({label("&Get and lock:"), edit(kGet, 20), label("Unlock &without change:"),
                         edit(kUnget, 20), label("Pu&t and unlock:"), edit(kPut, 20),
                         label("Place under &control:"), edit(kNewArchive, 20), label("&Delete revision:"),
                         edit(kDeleteRevision, 20), label("Sh&ow differences:"), edit(kDifferences, 20),
                         label("Retrieve &info:"), edit(kInformation, 20)})}),
            group("Archives",
                  {form({label("Archi&ve subdirectory:"), edit(kSubdirectory, 6)}),
                   check(kPvcsRule, "Use PVCS &extension rule .??V"), check(kUsePathFile, "Use path file"),
                   form({label("Path file:"), edit(kPathFile, 18), label("Path pattern:"),
                         edit(kPathPattern, 18)}),
                   stretch()}),
        }),
        group("Options", {check(kLockOnLoad, "On &loading, Get and Lock files"),
                          check(kPutOnSave, "On &saving, Put changes and Unlock changed files"),
                          check(kNewOnSave, "On saving, place &new files under version control"),
                          check(kExistingOnSave, "On saving, place existing &files under version control"),
                          check(kMinimize, "&Minimize DOS boxes running version commands")}),
        buttons({ok(), cancel(), help("Help")}),
    }};

class VersionSetupDialog : public WLModalDialog {
public:
    VersionSetupDialog(WLWin& parent, VersionControlSettings& settings)
        : WLModalDialog(kSetupDialog, &parent, kHelpSetup), settings_(settings) {
        constexpr int kLength = VersionControlSettings::kLongestText;
        Bind({make_button(kEnabled, settings.enabled),
              make_edit(kUserName, settings.user_name, kLength),
              make_edit(kSubdirectory, settings.subdirectory, VersionControlSettings::kLongestSubdirectory),
              make_edit(kGet, settings.get, kLength),
              make_edit(kUnget, settings.unget, kLength),
              make_edit(kPut, settings.put, kLength),
              make_edit(kDeleteRevision, settings.delete_revision, kLength),
              make_edit(kDifferences, settings.differences, kLength),
              make_edit(kNewArchive, settings.new_archive, kLength),
              make_edit(kInformation, settings.information, kLength),
              make_edit(kPathFile, settings.path_file, kLength),
              make_edit(kPathPattern, settings.path_pattern, kLength),
              make_button(kUsePathFile, settings.use_path_file),
              make_button(kPvcsRule, settings.pvcs_rule),
              make_button(kLockOnLoad, settings.lock_on_load),
              make_button(kPutOnSave, settings.put_on_save),
              make_button(kNewOnSave, settings.new_on_save),
              make_button(kExistingOnSave, settings.existing_on_save),
              make_button(kMinimize, settings.minimize),
              make_button(kDefaultPvcs).Focus()});
    }

    bool OnCommand(int id, int code) override {
        if (id != kEnabled && id != kDefaultPvcs && id != kDefaultRcs)
            return WLModalDialog::OnCommand(id, code);
        ReadValues();
        if (id == kDefaultPvcs) use_default_pvcs(settings_);
        if (id == kDefaultRcs) use_default_rcs(settings_);
        if (settings_.enabled) ResetOptions();
        EnableFields();
        if (settings_.enabled) FocusItem(kUserName);
        return true;
    }

private:
    void OnReady() override { EnableFields(); }

    bool OnOk() override {
        if (!settings_.enabled) return true;
        const std::optional<std::string> fault = find_setup_fault(settings_);
        if (fault) show_message("Version Control Setup", Icon::Exclamation, "%s", fault->c_str());
        return !fault && !check_redirector();
    }

    void ResetOptions() {
        settings_.lock_on_load = settings_.put_on_save = settings_.new_on_save = settings_.existing_on_save =
            false;
        settings_.minimize = true;
        WriteValues();
    }

    void EnableFields() {
        for (int id = kDifferences; id <= kMinimize; ++id) {
            if (id != kEnabled) EnableItem(id, settings_.enabled);
        }
    }

    VersionControlSettings& settings_;
};

}  // namespace

void edit_version_settings(WLWin& parent) {
    VersionControlSettings settings = vc_settings;
    if (check_redirector() || !VersionSetupDialog(parent, settings).Run()) return;
    vc_settings = settings;
    bar_refresh_flag = true;
}

}  // namespace shell
