#include "winpp/ui/main_win.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/loop.h"
#include "winpp/ui/app.h"

namespace {

bool is_arrow_key(int key) {
    return key >= ui::VK_LEFT && key <= ui::VK_DOWN;
}

void move_cursor(ui::Window window, int arrow_key, int step) {
    const ui::Rect area = ui::client_rect(window);
    if (area.IsEmpty()) return;
    ui::Point point = ui::screen_to_client(window, ui::cursor_pos());
    switch (arrow_key) {
    case ui::VK_LEFT: point.x -= step; break;
    case ui::VK_RIGHT: point.x += step; break;
    case ui::VK_UP: point.y -= step; break;
    default: point.y += step;
    }
    point = {std::clamp(point.x, area.left, area.right - 1), std::clamp(point.y, area.top, area.bottom - 1)};
    ui::set_cursor_pos(ui::client_to_screen(window, point));
}

}  // namespace

WLMainWin::WLMainWin(std::string class_name, WLWin* parent) : WLWin(parent, std::move(class_name)) {
    ui::WindowSpec& params = CreateParams();
    params.kind = ui::WindowKind::Frame;
    params.text = params.class_name;
    params.style = 0;
}

WLMainWin::~WLMainWin() {
    EndApplication();
}

void WLMainWin::OnWindowGone() {
    EndApplication();
    WLWin::OnWindowGone();
}

void WLMainWin::EndApplication() {
    if (main_window() != this) return;
    app().SetMainWindow(nullptr);
    ui::post_quit_message(0);
}

void WLMainWin::EnableCommand(const ui::Menu& menu, int command, bool enable) {
    if (menu) menu.Enable(command, enable);
    ui::enable_tool_button(toolbar_, command, enable);
}

bool WLMainWin::ShowCommandHelp(int command, int flags, std::string_view text) {
    if (status_pane_)
        ui::set_window_text(status_pane_, " " + (command == kStatusText ? std::string(text)
                                                                        : GetCommandHelp(command, flags)));
    return true;
}

bool WLMainWin::OnMenuSelect(int item, int flags, std::string_view text) {
    return ShowCommandHelp(item, flags, text);
}

bool WLMainWin::PrintWithDialog() {
    WLPrintDialog dialog;
    if (dialog.Execute()) Print(dialog);
    return true;
}

std::string WLMainWin::GetTitle() const {
    const std::string path = GetFileName();
    return path.empty() ? untitled_name_ : path;
}

void WLMainWin::SetName(const std::string& path) {
    file_name_ = path;
    untitled_name_.clear();
}

void WLMainWin::SetUntitledName(std::string name) {
    file_name_.clear();
    untitled_name_ = std::move(name);
}

void WLMainWin::UpdateCaption() {
    if (!title_.empty()) SetText(title_ + " " + GetTitle());
}

bool WLMainWin::OnActivate(bool active, bool minimized) {
    // A pane that has the focus already would only lose it and get it back.
    ui::Window holder = ui::get_focus();
    while (holder && holder != Handle()) {
        holder = ui::parent_window(holder);
    }
    if (active && !minimized && !holder) SetFocus();
    return true;
}

bool WLMainWin::OnClose() {
    // The question may take a while, and the window may be gone by the time it is answered.
    const ui::Window window = Handle();
    if (CanClose() && ui::is_window(window)) Destroy();
    return true;
}

bool WLMainWin::OnPaint(WLPaintDC& dc) {
    Paint(dc);
    return true;
}

bool WLMainWin::OnKey(WLMessage& message) {
    if (message.id == ui::WM_KEYUP) cursor_step_ = 1;
    if (message.id != ui::WM_KEYDOWN) return false;
    ++cursor_step_;
    if (!is_arrow_key(message.key)) return false;
    move_cursor(Handle(), message.key, cursor_step_);
    return true;
}

bool WLMainWin::StartNewDocument() {
    std::string untitled_name;
    if (QuerySave(true) && NewDocument(untitled_name, 0)) SetName({});
    return true;
}

bool WLMainWin::OnCommand(int id, int) {
    switch (id) {
    case cmd::kNew: return StartNewDocument();
    case cmd::kOpen: return Open();
    case cmd::kClose:
    case cmd::kExit: Close(); return true;
    case cmd::kSave: return Save();
    case cmd::kSaveAs: return SaveAs();
    case cmd::kPrint: return PrintCommand();
    case cmd::kUndo: return Undo();
    case cmd::kUndoAlternate: return UndoAlternate();
    case cmd::kRedo: return Redo();
    case cmd::kRedoAlternate: return RedoAlternate();
    case cmd::kCut: return Cut();
    case cmd::kCopy: return Copy();
    case cmd::kPaste: return Paste();
    case cmd::kDelete: return DeleteSelection();
    case cmd::kSelectAll: return SelectAll();
    case cmd::kFind: return FindCommand();
    case cmd::kFindNext: return FindNextCommand();
    case cmd::kReplace: return ReplaceCommand();
    case cmd::kAbout: return About();
    case cmd::kHeapStatus: return ShowHeapStatus();
    default: return false;
    }
}
