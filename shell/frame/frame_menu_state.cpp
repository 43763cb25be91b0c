// Which commands apply to the active window. The bar's buttons follow their menu items.
#include "dbase/commands.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/frame/menus.h"
#include "shell/versions/version_commands.h"
#include "windoc/commands/command_ids.h"
#include "windoc/frame/document_frame.h"
#include "windoc/syntax/win_edit_syntax.h"
#include "winpp/ui/app.h"

namespace shell {

bool EditMainFrame::OnInitMenu(const ui::Menu& menu) {
    // The frame's own menu, which RefreshMenus also passes, gets through; a pop-up menu, or none,
    // is left alone and reported as unhandled.
    if (!menu || menu != ui::window_menu(Handle())) return false;

    bool& network_enabled = menu.Items()[kNetworkMenuPosition].enabled;
    if (std::exchange(network_enabled, dbase::is_network_available()) != network_enabled)
        ui::draw_menu_bar(Handle());

    const DocumentFrame* window = ActiveDocumentFrame();
    // With no active window the flags are 0, which turns off every entry below that depends on
    // them and keeps the cast for the view from touching a null window.
    const uint32_t flags = window ? window->ActiveView()->Flags() : 0;
    const bool editing = flags & kWinHasLines;
    const bool checkable = flags & file_type_flag::kSourceChecking;
    const auto* view = editing ? dynamic_cast<WinEditSyntax*>(window->ActiveView()) : nullptr;
    const bool recording = view && view->IsRecording();
    // The window passed here is null when no document window is active.
    const VersionCommandStates versions = version_command_states(window);
    const bool mail = dbase::session().mail.mail_enable;

    // Recording stays enabled while a recording runs, because the same command stops it; playing
    // does not. kUnlock and kCheckIn share one state, and the message window item is off while
    // that window is open.
    const std::pair<int, bool> states[] = {
        {cmd::kRecordMacro, editing},
        {cmd::kPlayMacro, view && view->HasMacro() && !recording},
        {cmd::kDocumentOptions, editing},
        {cmd::kSetBookmark, editing},
        {cmd::kFindBracket, editing},
        {cmd::kFont, editing},
        {cmd::kMessageWindow, !MessageWindow()},
        {cmd::kLintSource, checkable},
        {cmd::kPrototypes, checkable},
        {cmd::kDependencies, checkable},
        {cmd::kPreprocess, flags & file_type_flag::kPreprocessing},
        {cmd::kEditProject, window && window->Document()->Options().is_project},
        {cmd::kFindFunction, flags & file_type_flag::kFunctionSearch},
        {cmd::kDosCommand, flags & file_type_flag::kDosCommand},
        {cmd::kVersionStatus, versions.status},
        {cmd::kCheckOut, versions.check_out},
        {cmd::kUnlock, versions.check_in},
        {cmd::kCheckIn, versions.check_in},
        {cmd::kPlaceUnderControl, versions.place_under_control},
        {cmd::kInBasket, mail},
        {cmd::kNewMail, mail},
        {cmd::kMailFolders, mail},
    };
    for (const auto& [command, enabled] : states) {
        EnableCommand(menu, command, enabled);
    }
    // One command starts and stops a recording, so the caption tells which it will do.
    menu.SetText(cmd::kRecordMacro, recording ? "&Stop Recording" : "&Record Macro");
    // Follows SetText, so that it works on the final caption.
    show_bound_keys(menu, app().Keys());
    return DocumentMainFrame::OnInitMenu(menu);
}

}  // namespace shell
