/*
 * Builds the popup menu of the edit views on first use and keeps it for good. EnableItems then
 * fits this one shared menu to a particular view, so it has to run for that view just before the
 * menu shows, which WinEdit::OnInitMenu sees to.
 */
#include "windoc/view/edit_popup.h"

#include <utility>

#include "windoc/commands/command_ids.h"
#include "windoc/types/file_type_settings.h"

namespace {

// Keyed by command, since one flag may govern several: a view with kSourceChecking gets both
// kLintSource and kPrototypes.
constexpr std::pair<int, uint32_t> kFlagOfCommand[] = {
    {cmd::kLintSource, file_type_flag::kSourceChecking}, {cmd::kPrototypes, file_type_flag::kSourceChecking},
    {cmd::kPreprocess, file_type_flag::kPreprocessing},  {cmd::kDependencies, file_type_flag::kPreprocessing},
    {cmd::kDosCommand, file_type_flag::kDosCommand},
};

}  // namespace

const ui::Menu& EditPopup::Menu() {
    if (!menu_) {
        menu_ = ui::Menu({
            {cmd::kFind, "&Find..."},
            {cmd::kReplace, "&Replace..."},
            {cmd::kFindFiles, "Find Files &Containing..."},
            {cmd::kListFoundFiles, "&List Found Files..."},
            {cmd::kGotoLine, "&Goto Line..."},
            ui::separator(),
            {cmd::kLintSource, "&Lint Source"},
            {cmd::kPreprocess, "P&reprocess"},
            {cmd::kPrototypes, "&Generate prototypes"},
            {cmd::kDependencies, "&Dependancies"},
            ui::separator(),
            {cmd::kVersionStatus, "&Version Status..."},
            {cmd::kDosCommand, "Run DOS &Command"},
        });
    }
    return menu_;
}

void EditPopup::EnableItems(uint32_t view_flags, bool has_file_name) {
    for (const auto& [command, flag] : kFlagOfCommand)
        Menu().Enable(command, (view_flags & flag) != 0);
    // An empty std::function throws when it is called, so each is tested before its call.
    Menu().Enable(cmd::kListFoundFiles, has_found_files && has_found_files());
    Menu().Enable(cmd::kVersionStatus, has_file_name && version_control_on && version_control_on());
}
