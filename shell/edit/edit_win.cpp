/*
 * Frames a document for editing: gives its views the editor settings, surrounds saving with
 * version control prompts, a read-only test and a backup, and sends commands to the view, the main
 * frame or the base class. Edit windows share open_maximized, which is updated when one is closed
 * or resized by a system command and read when the next is made.
 */
#include "shell/edit/edit_win.h"

#include "shell/bar/pictures.h"
#include "shell/edit/backup.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/frame/settings.h"
#include "shell/versions/version_commands.h"
#include "windoc/commands/command_ids.h"
#include "windoc/frame/print_job.h"
#include "windoc/frame/window_state.h"
#include "windoc/view/win_edit.h"
#include "winpp/ui/dialog.h"
#include "winpp/ui/font.h"

namespace shell {
namespace {

constexpr int kHelpEditWindow = 324;

// Relies on the command ids from kReplace to kGotoLine being consecutive, with no other command
// between them.
bool is_search_command(int id) {
    return id == cmd::kFind || (id >= cmd::kReplace && id <= cmd::kGotoLine);
}

}  // namespace

DocumentFrame* make_edit_window(WLMDIFrame& main_frame, WLDocument& document,
                                const DocumentPlacement* placement) {
    return new EditWin(main_frame, document, placement);
}

EditWin::EditWin(WLMDIFrame& main_frame, WLDocument& document, const DocumentPlacement* placement)
    : DocumentFrame("EditWin", main_frame, &document, placement) {
    if (open_maximized) CreateParams().style |= ui::WS_MAXIMIZE;
    CreateParams().icon = load_picture("MinIcon");
    want_bar_layout(BarLayout::Edit);
}

bool EditWin::AttachView(WLWin& view, const std::string& name, const DocumentPlacement* placement) {
    view.CreateParams().style |= ui::WS_VSCROLL | ui::WS_HSCROLL;
    view.CreateParams().cursor = ui::Cursor::IBeam;
    // A further view leaves the document with the options that the user has given it.
    if (view.ViewNumber() == 0) {
        Document()->Options() = editor_settings.ToOptions();
        // The tab width is set by a call of its own, apart from the options above.
        Document()->SetTabWidth(editor_settings.tabs);
    }
    // Font, caret and filter are set only after the base class has attached the view.
    if (!DocumentFrame::AttachView(view, name, placement)) return false;
    view.SetFont(WLFont(shared_font(SharedFont::Editor).Description()));
    view.SetCaretStyle(static_cast<int>(editor_settings.caret_style));
    SetFilter(Frame()->Filter());
    return true;
}

// Everything that can refuse comes before the write, so a refusal leaves the file's contents
// unsaved over. The user's or a prompt's refusal gives Cancelled, and a read-only file or a failed
// backup gives Failed.
SaveResult EditWin::SaveDocument(const std::string& path, SaveMode mode) {
    // A copy goes straight to the base class, without prompts or backup, and the autosave stays.
    if (mode == SaveMode::Copy) return DocumentFrame::SaveDocument(path, mode);
    if (main_frame()->RefuseNameInUse(Document(), path)) return SaveResult::Cancelled;
    SavePrompts version_control(path);
    const bool prompting = mode == SaveMode::Plain;
    if (prompting && !version_control.Before()) return SaveResult::Cancelled;
    // Must come before the next test, which still refuses the save if the file couldn't be made
    // writable.
    if (version_control_on() && vc_settings.existing_on_save && is_read_only(path)) set_writable(path, true);
    if (is_read_only(path)) return SaveResult::Failed;
    if (workbench_settings.backup && !make_backup(path)) return SaveResult::Failed;

    SaveResult result = DocumentFrame::SaveDocument(path, mode);
    if (result == SaveResult::Written) {
        // The autosave is given up only once the text is written, so a failed save still has it to
        // fall back on.
        Document()->Autosave().Discard();
        if (prompting) version_control.After(*this);
    }
    if (Frame()->ActiveChild() == this) refresh_status(this);
    return result;
}

bool EditWin::Print(WLTextPrinter& printer) {
    const WLTextDocument& text = *Document()->AsText();
    return print_lines(printer, GetTitle(), text.TabWidth(), text.LineCount(),
                       [&text](int line) { return text.CopyLine(line); });
}

bool EditWin::OnClose() {
    // Read before the base class handles the close, while the window is still there to ask.
    open_maximized = ui::is_zoomed(Handle());
    return DocumentFrame::OnClose();
}

bool EditWin::OnCommand(int id, int code) {
    // Without an active view the action counts as not handled.
    if (action::is_editor_action(id)) return ActiveView() && ActiveView()->OnCommand(id, code);
    if (is_search_command(id)) return Frame()->OnCommand(id, code);
    switch (id) {
    case cmd::kHelp: request_help(kHelpEditWindow); return true;
    case cmd::kLintSource:
    case cmd::kPreprocess:
    case cmd::kPrototypes:
    case cmd::kDependencies:
    case cmd::kVersionStatus:
    case cmd::kDosCommand: return main_frame()->RunCommand(id, code);
    case ui::SC_MINIMIZE:
    case ui::SC_MAXIMIZE:
    // Only notes the new state. Returning false leaves the command unhandled here, so that the
    // resizing itself can still take place.
    case ui::SC_RESTORE: open_maximized = id == ui::SC_MAXIMIZE; return false;
    default: return DocumentFrame::OnCommand(id, code);
    }
}

bool EditWin::OnSetFocus(WLWin* losing) {
    want_bar_layout(BarLayout::Edit);
    return DocumentFrame::OnSetFocus(losing);
}

// Takes any window, null included, since dynamic_cast turns null or another type into null. An
// editor view is refreshed by an action, another kind of view only shows its caret, and the result
// tells whether there was a view.
bool refresh_status(WLWin* window) {
    const auto* frame = dynamic_cast<DocumentFrame*>(window);
    auto* view = frame ? dynamic_cast<WinView*>(frame->ActiveView()) : nullptr;
    if (auto* edit_view = dynamic_cast<WinEdit*>(view)) {
        edit_view->DoAction(action::kRefresh, EditKind::Visible);
    } else if (view) {
        view->ShowCaret();
    }
    return view != nullptr;
}

}  // namespace shell
