/*
 * Shows the entries of a message list one per row and turns a key, a menu choice or a double click
 * into a jump to the source line, a help request or a step to another entry that has a line. Row
 * numbers equal indexes into the message list, because ShowNewEntries appends in order, so
 * LocationAt can look up a selected row directly. All commands meet in OnCommand and work on the
 * current selection.
 */
#include "shell/checking/message_win.h"

#include "platform/ui/desktop.h"
#include "shell/bar/pictures.h"
#include "windoc/commands/command_ids.h"
#include "windoc/frame/document_main_frame.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

constexpr int kHelpMessageWindow = 325;

ui::Menu make_popup() {
    return ui::Menu({
        {cmd::kGotoError, "&Goto Error line\tEnter"},
        {cmd::kHelpOnError, "&Help on this error"},
        {cmd::kNextError, "&Next Error\tF3"},
        {cmd::kPreviousError, "&Previous Error\tCtrl-F3"},
    });
}

const ListKeys kKeys{
    .own = {{kKeyEnter, cmd::kGotoError},
            {key_code(ui::VK_F3), cmd::kNextError},
            {key_code(ui::VK_F3, kKeyCtrl), cmd::kPreviousError}},
    .assigned_commands = {cmd::kHelp, cmd::kNextError, cmd::kPreviousError},
};

bool has_line(const checker::MessageLocation& location) {
    return !location.file.empty() && location.line != 0;
}

}  // namespace

MessageWin::MessageWin(WLMDIFrame& main_frame, const checker::MessageList& messages,
                       const DocumentPlacement& placement)
    : ListWindow("MessageWin", main_frame, nullptr, &placement, BarLayout::Message, make_popup()),
      messages_(messages) {
    CreateParams().text = kTitle;
    CreateParams().icon = load_picture("MessageIcon");
    Create();
    auto* list = new ListPane(*this, kKeys);
    list->Create();
    SetActiveView(*list);
    list->Fill(messages_);
    list->Move(ClientRect());
    list->SetFocus();
}

// With 5 rows and 7 entries, rows 5 and 6 are added and row 6 is selected. With 5 rows and 3
// entries, the pane is cleared first, so the loop starts again at row 0. An emptied list asks for
// selection -1, a row that LocationAt answers with an empty location.
void MessageWin::ShowNewEntries() {
    const int count = static_cast<int>(messages_.Count());
    if (count == List().Count()) return;
    if (count < List().Count()) List().ResetContent();
    for (int row = List().Count(); row < count; ++row) {
        List().AddString(messages_.Entries()[row].text);
    }
    List().SetSelection(count - 1);
}

bool MessageWin::OnCommand(int id, int code) {
    // A double click comes as a notification from the list, so it is renamed to the command that
    // Enter sends.
    if (id == kListId && code == ui::LBN_DBLCLK) id = cmd::kGotoError;
    switch (id) {
    case cmd::kGotoError: GotoSelectedLine(); break;
    case cmd::kHelp:
    case cmd::kHelpOnError: ShowHelp(); break;
    case cmd::kNextError: SelectNearestError(+1); break;
    case cmd::kPreviousError: SelectNearestError(-1); break;
    default: return ListWindow::OnCommand(id, code);
    }
    return true;
}

bool MessageWin::OnInitMenu(const ui::Menu& menu) {
    if (menu != Popup()) return false;
    const checker::MessageLocation location = LocationAt(List().GetSelection());
    menu.Enable(cmd::kGotoError, has_line(location));
    menu.Enable(cmd::kHelpOnError, location.help_id != 0);
    menu.Enable(cmd::kNextError, messages_.Count() > 0);
    menu.Enable(cmd::kPreviousError, messages_.Count() > 0);
    return true;
}

checker::MessageLocation MessageWin::LocationAt(int row) const {
    if (row < 0 || row >= std::ssize(messages_.Entries())) return {};
    return messages_.Entries()[row].location;
}

void MessageWin::GotoSelectedLine() {
    // The menu grays this command for an entry without a line, but Enter and a double click don't
    // pass through the menu, so the location is tested again here.
    const checker::MessageLocation location = LocationAt(List().GetSelection());
    WLMDIFrame& frame = *Frame();
    if (!has_line(location)) return;
    // Opening a name that isn't there would make a new, empty file of it.
    const auto* documents = dynamic_cast<const DocumentMainFrame*>(&frame);
    // A document that is open in a window is accepted even when no file of that name is on disk.
    if (!file_exists(location.file) && !(documents && documents->FindDocumentFrame(location.file))) {
        show_message("Goto Error line", Icon::Exclamation, "'%s' does not exist.", location.file.c_str());
        return;
    }
    if (!frame.OpenDocument(location.file)) return;
    if (WLMDIChild* source = frame.ActiveChild())
        source->MoveCaret(location.line - 1, location.column, EditKind::Command, true);
}

void MessageWin::ShowHelp() const {
    // Help id 0 means that the entry has no topic of its own. The help for the window is then
    // shown, as it is when no row is selected.
    const int help_id = LocationAt(List().GetSelection()).help_id;
    request_help(help_id != 0 ? help_id : kHelpMessageWindow);
}

void MessageWin::SelectNearestError(int direction) {
    const int count = List().Count();
    // Doesn't wrap around. From row 3, a direction of +1 tries 4, 5 and so on up to the last row.
    // From -1, a forward search starts at row 0, while a backward one starts at -2 and goes
    // straight to the beep.
    for (int row = List().GetSelection() + direction; row >= 0 && row < count; row += direction) {
        if (has_line(LocationAt(row))) return List().SetSelection(row);
    }
    ui::message_beep();
}

}  // namespace shell
