/*
 * Runs a frame window whose documents are child windows inside one client window. Creating the
 * frame also creates the client, and the frame keeps only the client's handle; finding the active
 * child, listing, tiling and closing all start from it. A command goes to the window commands
 * first, then to the active child, then to the frame's general handling. The standard menu items
 * are worked out afresh from the active child when the frame's menu is about to open. A child
 * needs a frame that has been created, because the client becomes its parent.
 */
#include "winpp/ui/mdi.h"

#include <algorithm>

#include "platform/ui/mdi.h"
#include "winpp/base/error_handler.h"
#include "winpp/ui/app.h"

namespace {

constexpr int kClientId = 1;

struct CommandRule {
    int command;
    bool (*applies)(const WLMainWin& child);
};

bool always(const WLMainWin&) {
    return true;
}
bool is_editable(const WLMainWin& child) {
    return child.FlagBit2();
}
// A selection alone is not enough, not even for Copy: the child must have FlagBit2 set as well.
bool has_editable_selection(const WLMainWin& child) {
    return child.FlagBit2() && child.HasSelection();
}

// Without an active child all of these are disabled.
const CommandRule kChildCommands[] = {
    {cmd::kSave, [](const WLMainWin& child) { return !child.GetFileName().empty() && child.IsModified(); }},
    {cmd::kSaveAs, is_editable},
    {cmd::kPrint, [](const WLMainWin& child) { return child.FlagBit4(); }},
    {cmd::kClose, always},
    {cmd::kCut, has_editable_selection},
    {cmd::kCopy, has_editable_selection},
    {cmd::kDelete, has_editable_selection},
    {cmd::kPaste, [](const WLMainWin& child) { return child.CanPaste(); }},
    {cmd::kUndo, [](const WLMainWin& child) { return child.CanUndo(); }},
    {cmd::kRedo, [](const WLMainWin& child) { return child.CanRedo(); }},
    {cmd::kSelectAll, is_editable},
    {cmd::kNewWindow, is_editable},
    {cmd::kCascade, always},
    {cmd::kTile, always},
    {cmd::kTileHorizontally, always},
    {cmd::kTileVertically, always},
    {cmd::kArrangeIcons, always},
    {cmd::kCloseAll, always},
};

// A child is a WLMainWin too, so these commands are withheld from it and go straight to the
// frame's own handling.
bool is_frame_command(int id) {
    return id == cmd::kNew || id == cmd::kOpen || id == cmd::kExit || id == ui::SC_MINIMIZE ||
           id == ui::SC_MAXIMIZE;
}

}  // namespace

// The parameters must be complete before Create is called. The handle goes to the application only
// if the window was made and an application object exists.
WLMDIClient::WLMDIClient(WLMDIFrame& frame, int window_menu, ui::Style scroll_bars)
    : WLWin(&frame, "MDICLIENT", kClientId) {
    CreateParams().kind = ui::WindowKind::MdiClient;
    CreateParams().style |= scroll_bars;
    CreateParams().window_menu = window_menu;
    CreateParams().background = ui::COLOR_APPWORKSPACE;
    if (WLWin::Create() && WLApp::Current()) app().SetMdiClient(Handle());
}

WLMDIFrame::WLMDIFrame(int window_menu, std::string class_name)
    : WLMainWin(std::move(class_name)), window_menu_(window_menu) {
    CreateParams().background = ui::COLOR_APPWORKSPACE;
}

// The children have to go while this is still a WLMDIFrame: once the base destructor runs, a
// child's Frame(), which casts to that type, would give null.
WLMDIFrame::~WLMDIFrame() {
    CloseAll(true);
}

// A second call returns true at once and makes no second client. The frame's window comes first,
// because the client is created inside it.
bool WLMDIFrame::Create() {
    if (Handle()) return true;
    // It is the client that scrolls, so that a child beyond its edges can be reached.
    const ui::Style scroll_bars = CreateParams().style & (ui::WS_HSCROLL | ui::WS_VSCROLL);
    // The bits must be gone before the frame's window is made, or the frame would get scroll bars
    // besides the client's.
    CreateParams().style &= ~scroll_bars;
    if (!WLMainWin::Create()) return false;
    client_ = (new WLMDIClient(*this, window_menu_, scroll_bars))->Handle();
    return wl_assert(static_cast<bool>(client_), "client");
}

void WLMDIFrame::Destroy() {
    CloseAll(true);
    WLMainWin::Destroy();
}

WLMDIClient* WLMDIFrame::Client() const {
    return static_cast<WLMDIClient*>(GetWin(client_));
}

// The cast gives null both when no child is active and when the window is not a WLMDIChild, so
// callers need a single test.
WLMDIChild* WLMDIFrame::ActiveChild() const {
    return dynamic_cast<WLMDIChild*>(GetWin(ui::mdi_active(client_)));
}

std::vector<WLMDIChild*> WLMDIFrame::Children() const {
    std::vector<WLMDIChild*> children;
    for (const ui::Window window : ui::child_windows(client_)) {
        if (auto* child = dynamic_cast<WLMDIChild*>(GetWin(window))) children.push_back(child);
    }
    return children;
}

// Both go by handle, because a child may be gone after any question or any other child's end. A further
// view of a document closes without a question, so those go first: a changed document is then asked
// about once, by the last window that shows it.
bool WLMDIFrame::CloseAll(bool force) {
    std::vector<ui::Window> windows = ui::child_windows(client_);
    // Stable, so that each group keeps its order: windows A, B, C with view numbers 1, 2, 1 close
    // as B, A, C.
    std::stable_partition(windows.begin(), windows.end(), [](ui::Window window) {
        const WLWin* child = GetWin(window);
        return child && child->ViewNumber() > 1;
    });
    for (const ui::Window window : windows) {
        // A refusal leaves the remaining windows open but does not bring back those already
        // destroyed.
        if (!force && GetWin(window) && !GetWin(window)->CanClose()) return false;
        if (WLWin* child = GetWin(window)) child->Destroy();
    }
    return true;
}

bool WLMDIFrame::CanClose() {
    // Closes nothing. A handle without an object counts as consent, and so does having no
    // children.
    return std::ranges::all_of(ui::child_windows(client_), [](ui::Window window) {
        return !GetWin(window) || GetWin(window)->CanClose();
    });
}

bool WLMDIFrame::OnWindowCommand(int id) {
    switch (id) {
    case cmd::kClose:
        if (WLMDIChild* child = ActiveChild()) child->Close();
        // With no active child the command still counts as taken, so it goes no further.
        return true;
    case cmd::kCascade: ui::mdi_cascade(client_); return true;
    case cmd::kTile:
    case cmd::kTileVertically: ui::mdi_tile(client_, ui::MDITILE_VERTICAL); return true;
    case cmd::kTileHorizontally: ui::mdi_tile(client_, ui::MDITILE_HORIZONTAL); return true;
    case cmd::kArrangeIcons: ui::mdi_arrange_icons(client_); return true;
    case cmd::kCloseAll: CloseAll(false); return true;
    case cmd::kNextWindow: ui::mdi_next(client_); return true;
    case cmd::kPreviousWindow: ui::mdi_previous(client_); return true;
    default: return false;
    }
}

bool WLMDIFrame::OnCommand(int id, int code) {
    if (OnWindowCommand(id)) return true;
    // When the child returns false, the command falls through to the frame.
    if (WLMDIChild* child = ActiveChild(); child && !is_frame_command(id) && child->OnCommand(id, code))
        return true;
    return WLMainWin::OnCommand(id, code);
}

WLMDIChild::WLMDIChild(std::string class_name, WLMDIFrame& frame)
    : WLMainWin(std::move(class_name), frame.Client()) {
    wl_assert(frame.Client() != nullptr, "client");
    // Looked up before the new child has a window, so this is the child that was active until now.
    const WLMDIChild* active = frame.ActiveChild();
    ui::WindowSpec& params = CreateParams();
    params.kind = ui::WindowKind::MdiChild;
    params.text.clear();
    params.style = ui::WS_VISIBLE | (active && ui::is_zoomed(active->Handle()) ? ui::WS_MAXIMIZE : 0);
}

// Two steps up: the child's parent is the client, and the client's parent is the frame.
WLMDIFrame* WLMDIChild::Frame() const {
    const WLWin* client = Parent();
    return client ? dynamic_cast<WLMDIFrame*>(client->Parent()) : nullptr;
}

void WLMDIChild::Activate() {
    ui::mdi_activate(Handle());
}

bool WLMDIDocFrame::Open() {
    // Returns true on each path; a refused query or an empty path just means that no document is
    // opened.
    if (!QuerySave(true)) return true;
    const WLMDIChild* child = ActiveChild();
    const std::string path = AskFileToOpen(child ? child->GetFileName() : std::string());
    if (!path.empty()) OpenDocument(path);
    return true;
}

bool WLMDIDocFrame::OnInitMenu(const ui::Menu& menu) {
    if (menu != ui::window_menu(Handle())) return false;
    const WLMDIChild* child = ActiveChild();
    for (const CommandRule& rule : kChildCommands)
        EnableCommand(menu, rule.command, child && rule.applies(*child));
    // These two depend on the number of children and not on the active one, so they stay out of
    // the table: one child disables both, two enable them.
    const bool several = Children().size() > 1;
    EnableCommand(menu, cmd::kNextWindow, several);
    EnableCommand(menu, cmd::kPreviousWindow, several);
    return true;
}
