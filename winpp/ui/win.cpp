#include "winpp/ui/win.h"

#include <map>
#include <utility>

#include "platform/ui/loop.h"
#include "winpp/base/error_handler.h"
#include "winpp/base/heap.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dc.h"

namespace {

struct HeapWindow {
    size_t size;
    bool claimed = false;
};

// The blocks that WLWin::operator new gave out, by address.
std::map<uintptr_t, HeapWindow>& heap_windows() {
    static std::map<uintptr_t, HeapWindow> blocks;
    return blocks;
}

// Bases are constructed before members, so the first WLWin inside a block is the one it was allocated for.
bool claim_heap_block(const WLWin* window) {
    const auto address = reinterpret_cast<uintptr_t>(window);
    auto found = heap_windows().upper_bound(address);
    if (found == heap_windows().begin()) return false;
    auto& [start, block] = *--found;
    return address < start + block.size && !std::exchange(block.claimed, true);
}

bool dispatch_paint(WLWin& window, const ui::Message& message) {
    WLPaintDC dc(*message.canvas, message.rect);
    return window.OnPaint(dc);
}

}  // namespace

void* WLWin::operator new(size_t size) {
    void* block = heap_alloc(size);
    heap_windows()[reinterpret_cast<uintptr_t>(block)] = {size};
    return block;
}

void WLWin::operator delete(void* block) {
    const bool from_heap = heap_windows().erase(reinterpret_cast<uintptr_t>(block)) != 0;
    if (wl_assert(from_heap, "((WLWin *)ptr)->deletable")) heap_free(block);
}

WLWin::WLWin(WLWin* parent, std::string class_name, int id)
    : parent_(parent), deletable_(claim_heap_block(this)) {
    params_.kind = parent ? ui::WindowKind::Child : ui::WindowKind::Frame;
    params_.class_name = std::move(class_name);
    params_.id = id;
    params_.style = parent ? ui::WS_VISIBLE : 0;
}

WLWin::~WLWin() {
    const ui::Window own_window = owns_window_ ? handle_ : ui::Window{};
    Detach();
    ui::destroy_window(own_window);
}

bool WLWin::Create() {
    if (handle_) return true;
    if (!wl_assert(!params_.class_name.empty(), "classnm")) return false;
    params_.parent = ParentHandle();
    if (const WLApp* application = WLApp::Current();
        application && !application->Options().accept_dropped_files)
        params_.style &= ~ui::WS_EX_ACCEPTFILES;
    return Adopt(ui::create_window(params_));
}

void WLWin::Destroy() {
    ui::destroy_window(handle_);
}

bool WLWin::Adopt(ui::Window window) {
    if (!window) return false;
    Attach(window);
    owns_window_ = true;
    return true;
}

void WLWin::Attach(ui::Window window) {
    if (!wl_assert(!handle_, "hwnd == 0") || !wl_assert(ui::is_window(window), "IsWindow(newhwnd)")) return;
    handle_ = window;
    ui::set_window_data(window, this);
    ui::set_window_proc(window, WLWNDPROC);
}

void WLWin::Detach() {
    if (ui::is_window(handle_) && wl_assert(GetWin(handle_) == this, "GetWin(hwnd) == this")) {
        ui::set_window_proc(handle_, nullptr);
        ui::set_window_data(handle_, nullptr);
    }
    handle_ = {};
    owns_window_ = false;
}

WLWin* WLWin::Parent() const {
    return handle_ ? GetWin(ui::parent_window(handle_)) : parent_;
}

std::vector<WLWin*> WLWin::ChildObjects() const {
    std::vector<WLWin*> objects;
    WLChildIter children(*this);
    for (WLWin* child = children.First(); child; child = children.Next())
        objects.push_back(child);
    return objects;
}

void WLWin::Close() {
    ui::send_message({.window = handle_, .id = ui::WM_CLOSE});
}

ui::Window WLWin::Item(int id) const {
    return id == 0 ? handle_ : ui::child_window(handle_, id);
}

void WLWin::EnableItem(int id, bool enable) {
    ui::enable_window(Item(id), enable);
}

void WLWin::HideItem(int id, bool hide) {
    ui::show_window(Item(id), hide ? ui::SW_HIDE : ui::SW_SHOW);
}

void WLWin::SetItemText(int id, std::string_view text) {
    ui::set_window_text(Item(id), text);
}

// Painting always begins with the background, so there is nothing to erase.
void WLWin::Invalidate(bool) {
    ui::invalidate(handle_);
}

void WLWin::AddOwnerDraw(WLOwnerDraw&) {
    wl_assert(false, "FALSE");
}

long WLWin::WindowProc(WLMessage& message) {
    if (message.id == ui::WM_QUERYENDSESSION) return CanClose();
    return Dispatch(message) ? message.result : ui::def_window_proc(message);
}

bool WLWin::Dispatch(WLMessage& message) {
    if (ui::is_key_message(message.id) || message.id == kKeyCodeMessage) return OnKey(message);
    if (ui::is_mouse_message(message.id)) return OnMouse(message);
    switch (message.id) {
    case ui::WM_MOVE: return OnMove(message.point);
    case ui::WM_SIZE: return OnSize(message.rect, static_cast<ui::SizeKind>(message.code));
    case ui::WM_ACTIVATE: return OnActivate(message.flag, ui::is_iconic(handle_));
    case ui::WM_SETFOCUS: return OnSetFocus(GetWin(message.other));
    case ui::WM_KILLFOCUS: return OnKillFocus(GetWin(message.other));
    case ui::WM_ENABLE: return OnEnable(message.flag);
    case ui::WM_PAINT: return dispatch_paint(*this, message);
    case ui::WM_CLOSE: return OnClose();
    case ui::WM_COMMAND: return OnCommand(message.command, message.code);
    case ui::WM_SYSCOMMAND: return OnCommand(message.command, 0);
    case ui::WM_TIMER: return OnTimer(message.code);
    case ui::WM_HSCROLL: return OnScroll(message.code, ui::SB_HORZ, message.position);
    case ui::WM_VSCROLL: return OnScroll(message.code, ui::SB_VERT, message.position);
    case ui::WM_INITMENU: return OnInitMenu(message.menu);
    case ui::WM_MENUSELECT: return OnMenuSelect(message.command, 0, {});
    case ui::WM_DROPFILES: return OnDropFiles(message.files);
    default: return OnMessage(message);
    }
}

WLWin* GetWin(ui::Window window) {
    return static_cast<WLWin*>(ui::window_data(window));
}

long WLWNDPROC(const ui::Message& message) {
    WLWin* window = GetWin(message.window);
    if (!wl_assert(window != nullptr, "win")) return 0;
    if (message.id != ui::WM_DESTROY) {
        WLMessage record{message};
        return window->WindowProc(record);
    }
    // The window is on its way out, so the object's destructor must not destroy it again.
    window->owns_window_ = false;
    if (window->deletable_)
        delete window;
    else
        window->OnWindowGone();
    return 0;
}

WLWin* WLChildIter::First() {
    children_ = ui::child_windows(parent_);
    next_ = 0;
    return Next();
}

WLWin* WLChildIter::Next() {
    while (next_ < children_.size()) {
        if (WLWin* child = GetWin(children_[next_++])) return child;
    }
    return nullptr;
}
