/*
 * Supplies the common behaviour of windows that hold a list. ListPane turns a key into a command
 * and posts it to its ListWindow, to which its pop-up menu also reports. ListWindow keeps the
 * shared open_maximized flag in step with what the user does, so that the next list window opens
 * the same way, and asks for its bar layout.
 */
#include "shell/frame/list_window.h"

#include <algorithm>
#include <utility>

#include "platform/ui/loop.h"
#include "windoc/document/editor_settings.h"
#include "winpp/ui/app.h"
#include "winpp/ui/font.h"

namespace shell {

ListWindow::ListWindow(std::string class_name, WLMDIFrame& main_frame, WLDocument* document,
                       const DocumentPlacement* placement, BarLayout layout, ui::Menu popup)
    : DocumentFrame(std::move(class_name), main_frame, document, placement),
      layout_(layout),
      popup_(std::move(popup)) {
    if (open_maximized) CreateParams().style |= ui::WS_MAXIMIZE;
    want_bar_layout(layout_);
}

bool ListWindow::OnClose() {
    // Read before the base class handles the close, while the handle is still valid.
    open_maximized = ui::is_zoomed(Handle());
    return DocumentFrame::OnClose();
}

bool ListWindow::OnCommand(int id, int code) {
    if (id == ui::SC_MINIMIZE || id == ui::SC_MAXIMIZE || id == ui::SC_RESTORE)
        open_maximized = id == ui::SC_MAXIMIZE;
    return DocumentFrame::OnCommand(id, code);
}

bool ListWindow::OnMessage(WLMessage& message) {
    note_menu_loop(message);
    return DocumentFrame::OnMessage(message);
}

ListPane::ListPane(ListWindow& window, ListKeys keys)
    : WLListBox(&window, ListWindow::kListId), keys_(std::move(keys)) {}

bool ListPane::Create() {
    if (!WLListBox::Create()) return false;
    SetFont(WLFont(shared_font(SharedFont::Interface).Description()));
    return true;
}

bool ListPane::OnKey(WLMessage& message) {
    const std::optional<int> key = key_code_of(message);
    const std::optional<int> command = key ? CommandOfKey(*key) : std::nullopt;
    // Posted, not sent, so that a command that closes the window does not do so inside the pane's
    // own key handler.
    if (command) ui::post_command(Window().Handle(), *command);
    return command.has_value();
}

// The pane's own bindings win. If key 65 is bound to 7 there, 7 is the answer whatever the key
// table says; otherwise the table's command counts only when it is among assigned_commands.
std::optional<int> ListPane::CommandOfKey(int key) const {
    const auto own = std::ranges::find(keys_.own, key, &KeyBinding::key);
    if (own != keys_.own.end()) return own->command;
    const std::optional<int> assigned = app().Keys().Find(key);
    return assigned && std::ranges::count(keys_.assigned_commands, *assigned) > 0 ? assigned : std::nullopt;
}

bool ListPane::OnMouse(WLMessage& message) {
    if (message.id != ui::WM_RBUTTONDOWN) return false;
    SetFocus();
    ui::track_popup_menu(Window().Popup(), ui::client_to_screen(Handle(), message.point), Window().Handle());
    return true;
}

bool ListPane::OnSetFocus(WLWin*) {
    focus_.Gain(Window(), Window().Layout());
    // False leaves the focus message to further handling, so the list box can still react to it.
    return false;
}

bool ListPane::OnKillFocus(WLWin*) {
    focus_.Lose();
    return false;
}

}  // namespace shell
