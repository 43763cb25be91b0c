// Every command of the menus, the bar and the keys arrives here first.
#include "dbase/commands.h"
#include "platform/ui/help.h"
#include "shell/bar/button_bar.h"
#include "shell/checking/lint_options_dialog.h"
#include "shell/checking/lint_run_dialog.h"
#include "shell/compare/compare_files.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/frame/settings.h"
#include "shell/options/document_options.h"
#include "shell/options/editor_options.h"
#include "shell/options/page_setup.h"
#include "shell/project/project_commands.h"
#include "shell/tools/dos_command.h"
#include "shell/versions/setup_dialog.h"
#include "shell/versions/version_commands.h"
#include "windoc/commands/command_ids.h"
#include "windoc/commands/key_assignment.h"
#include "windoc/frame/document_frame.h"
#include "windoc/syntax/win_edit_syntax.h"
#include "winpp/ui/about.h"
#include "winpp/ui/app.h"
#include "winpp/ui/text_printer.h"

namespace shell {
namespace {

// A null child, one that is no DocumentFrame, or one without FlagBit4 is passed over silently; the
// command still counts as run.
void print_window(WLMDIChild* child) {
    auto* window = dynamic_cast<DocumentFrame*>(child);
    if (!window || !window->FlagBit4()) return;
    WLTextPrinter printer;
    window->Print(printer);
    window->SetFocus();
}

void write_undo_buffer(WLTextDocument& document) {
    std::string path;
    // A cancelled dialog leaves the function before anything is written.
    if (!WLSaveFileDialog(path, "Write Undo Buffer").Execute()) return;
    const Editor& log = document.UndoBuffer().Lines();
    WLTextDocument::Check(log.WriteLines(path, 0, log.LineCount()), path);
}

// A range test, so the ids from kCascade to kTileVertically must stay consecutive, with no other
// command between them.
bool is_arranging(int id) {
    return id >= cmd::kCascade && id <= cmd::kTileVertically;
}

}  // namespace

bool EditMainFrame::OnCommand(int id, int code) {
    WLMDIChild* child = ActiveChild();
    // With no window open an editor action is swallowed here; otherwise the child's answer is
    // final and RunCommand is not tried.
    if (action::is_editor_action(id)) return !child || child->OnCommand(id, code);
    // The active window may answer with help of its own; the contents page is the fallback.
    if (id == cmd::kHelp) return (child && child->OnCommand(id, code)) || RunCommand(cmd::kHelpContents, 0);
    if (id == cmd::kAbout) return About();
    // This only clears the flag; the arranging itself goes on through the calls below. ListWindow
    // reads the flag when a new window is made.
    if (is_arranging(id)) open_maximized = false;
    return RunCommand(id, code) || DocumentMainFrame::OnCommand(id, code);
}

// A case that breaks counts as run whatever the called function did, so a cancelled dialog does
// not send the command on to DocumentMainFrame.
bool EditMainFrame::RunCommand(int id, int code) {
    switch (id) {
    case cmd::kPrint: print_window(ActiveChild()); break;
    case cmd::kPageSetup: page_setup(*this); break;
    case cmd::kCompareFiles: compare_files(*this); break;
    case cmd::kFindFunction: find_functions(*this, function_search_); break;

    case cmd::kMessageWindow: OpenMessageWindow(); break;
    case cmd::kNewProject: new_project(*this); break;
    case cmd::kOpenProject: open_project(*this); break;

    case cmd::kLintOptions: lint_options(*this); break;
    case cmd::kGotoBookmark: bookmarks_.Choose(*this); break;

    case cmd::kVersionControlOptions: edit_version_settings(*this); break;
    case cmd::kEditorOptions: EditEditorOptions(); break;
    case cmd::kFileTypeOptions: EditFileTypes(); break;
    case cmd::kKeyAssignments: edit_key_assignments(*this, app().Keys()); break;

    case cmd::kMailSetup: dbase::options_mail_setup(); break;
    case cmd::kUsers: dbase::network_users(); break;
    case cmd::kProjects: dbase::network_projects(); break;
    case cmd::kWorkGroups: dbase::network_work_groups(); break;
    case cmd::kNewMail: dbase::network_new_mail(); break;
    case cmd::kInBasket: dbase::network_in_basket(); break;
    case cmd::kMailFolders: dbase::network_mail_folders(); break;
    case cmd::kNotifications: dbase::network_notifications(); break;

    case cmd::kUsingHelp: ui::show_help_on_help(); break;
    case cmd::kHelpContents: ui::show_help_contents(); break;
    // The code argument carries the help topic here.
    case cmd::kHelpContext: ui::show_help(code); break;
    case cmd::kIgnored: break;
    // The && keeps a null frame from being dereferenced and leaves the command unhandled when no
    // document window is active.
    default: return ActiveDocumentFrame() && RunWindowCommand(id, *ActiveDocumentFrame());
    }
    return true;
}

// The commands that need a document.
bool EditMainFrame::RunWindowCommand(int id, DocumentFrame& window) {
    // Tried in steps of rising demand: version commands and source checks need only the window and
    // its document, the rest a text view. False lets OnCommand pass the id to the base class.
    if (run_version_command(id, window)) return true;
    switch (id) {
    case cmd::kLintSource: lint_source(*this, *window.Document()); return true;
    case cmd::kPreprocess: preprocess_source(*this, *window.Document()); return true;
    case cmd::kPrototypes: generate_prototypes(*this, *window.Document()); return true;
    case cmd::kDependencies: generate_dependencies(*this, *window.Document()); return true;
    }

    // A missing view and one of another type both become null here, so the commands below can use
    // the view without a further test.
    auto* view = dynamic_cast<WinEditSyntax*>(window.ActiveView());
    if (!view || !view->FlagBit0()) return false;
    switch (id) {
    case cmd::kSetBookmark: bookmarks_.Set(window); break;
    case cmd::kDosCommand: run_dos_command(*this, window); break;
    case cmd::kFont: ChooseEditorFont(); break;
    case cmd::kDocumentOptions: edit_document_options(*this, view->Document()); break;
    case cmd::kWriteUndoBuffer: write_undo_buffer(view->TextDocument()); break;
    case cmd::kFindBracket: view->FindMatchingBracket(EditKind::Command); break;
    case cmd::kRecordMacro: view->ToggleMacroRecording(); break;
    case cmd::kPlayMacro: view->PlayMacro(); break;
    default: return false;
    }
    return true;
}

void EditMainFrame::ChooseEditorFont() {
    // The dialog edits this copy, so cancelling leaves the shared font as it was.
    ui::LogFont description = shared_font(SharedFont::Editor).Description();
    if (!WLFontDialog(description, WLFontDialog::Offer::FixedPitch).Execute()) return;
    shared_font(SharedFont::Editor) = ui::Font(description);
    const WLFont font(description);
    for (WLMDIChild* child : Children()) {
        if (child->FlagBit2()) child->SetFont(font);
    }
}

void EditMainFrame::EditEditorOptions() {
    if (!edit_editor_options(*this, bar_->ShownLayout())) return;
    // Sets the kind already shown once more, so that the bar takes up a layout the dialog may have
    // changed.
    bar_->SetLayout(bar_->ShownKind());
    // OnSize reads bar_enabled and the bar's height, and either may differ now.
    OnSize(ClientRect(), ui::SIZE_RESTORED);
    for (WLMDIChild* child : Children()) {
        child->SetCaretStyle(static_cast<int>(editor_settings.caret_style));
    }
    // Starts the interval anew: after a change from 10 minutes to 5, the next copies are due
    // 300,000 ms from now and not at the old time.
    ScheduleAutosave();
}

bool EditMainFrame::About() {
    show_about_dialog(this, "Dovik", "Version 1.56 Apr 30 1995", "A workbench for C programmers");
    return true;
}

bool EditMainFrame::ShowHeapStatus() {
    show_heap_status();
    return true;
}

}  // namespace shell
