// WLWin, the base of every window object: it is bound to a window, turns the window's messages into calls
// of its handlers, and offers the document and editing operations that the standard commands use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/window.h"
#include "winpp/base/text_position.h"

class WLFont;
class WLOwnerDraw;
class WLPaintDC;
// How a document's window is reopened. The library only passes it along.
struct DocumentPlacement;

struct WLMessage : ui::Message {
    long result = 0;  // what a handler that takes the message answers to the sender
};

enum class SaveMode {
    Plain,
    Copy,            // the document keeps its name and stays modified
    WithoutPrompts,  // plain, but version control asks nothing
};
enum class SaveResult { Cancelled, Failed, Written };

// Bits of a window's flags. The higher bits are the program's.
constexpr uint32_t kWinSearchable = 1 << 0;  // shows a file on disk
constexpr uint32_t kWinReplaceable = 1 << 1;
constexpr uint32_t kWinEditable = 1 << 2;
constexpr uint32_t kWinHasLines = 1 << 3;
constexpr uint32_t kWinPrintable = 1 << 4;

// OnMenuSelect also carries reports to the status line: this item with a text, and these flags.
constexpr int kStatusText = -1;
constexpr int kStatusInsertMode = 0x01;
constexpr int kStatusModified = 0x02;
constexpr int kStatusClearState = 0x08;
constexpr int kStatusEditState = 0x10;  // the two lowest bits are valid

// An object made with `new` belongs to its window and is deleted when that is destroyed, perhaps in the
// middle of one of its own handlers, which must then touch no member. Any other object is only detached.
// To refer to a window that may go away, keep its handle and ask GetWin.
class WLWin {
public:
    static void* operator new(size_t size);
    static void operator delete(void* block);

    // With a parent, a visible pane inside it; without, a hidden top-level window.
    WLWin(WLWin* parent, std::string class_name, int id = 0);
    WLWin(const WLWin&) = delete;
    // Takes along a window that it created.
    virtual ~WLWin();

    // What Create will ask for; to be changed before it.
    ui::WindowSpec& CreateParams() { return params_; }
    virtual bool Create();
    virtual void Destroy();
    void Attach(ui::Window window);
    void Detach();
    // For an object made with `new` that has another owner, such as a unique_ptr.
    void OutliveWindow() { deletable_ = false; }

    ui::Window Handle() const { return handle_; }
    // Null once the parent is gone: it is destroyed before its children.
    WLWin* Parent() const;
    // The objects of the child windows, oldest first.
    std::vector<WLWin*> ChildObjects() const;

    uint32_t Flags() const { return flags_; }
    void SetFlags(uint32_t flags) { flags_ = flags; }

    std::string Text() const { return ui::window_text(handle_); }
    void SetText(std::string_view text) { ui::set_window_text(handle_, text); }
    ui::Rect ClientRect() const { return ui::client_rect(handle_); }
    void Move(const ui::Rect& rect) { ui::move_window(handle_, rect); }
    void Show(ui::ShowCommand command = ui::SW_SHOW) { ui::show_window(handle_, command); }
    void SetFocus() { ui::set_focus(handle_); }
    bool HasFocus() const { return handle_ && ui::get_focus() == handle_; }
    // Asks the window to close, as its close box does.
    void Close();

    // The child with that id; id 0 is the window itself.
    ui::Window Item(int id) const;
    void EnableItem(int id, bool enable = true);
    void HideItem(int id, bool hide = true);
    void SetItemText(int id, std::string_view text);

    virtual long WindowProc(WLMessage& message);
    // Calls the message's handler; true when that took it.
    bool Dispatch(WLMessage& message);

    virtual void Invalidate(bool erase = true);
    virtual void AddOwnerDraw(WLOwnerDraw& handler);
    virtual void Activate() {}

    // Handlers. False leaves the message to the window's default handling.
    virtual bool OnActivate(bool /*active*/, bool /*minimized*/) { return false; }
    virtual bool OnClose() { return false; }
    // A menu command, a control's notification, or a ui::SystemCommand.
    virtual bool OnCommand(int /*id*/, int /*code*/) { return false; }
    virtual bool OnEnable(bool /*enabled*/) { return false; }
    virtual bool OnSetFocus(WLWin* /*losing*/) { return false; }
    virtual bool OnKillFocus(WLWin* /*gaining*/) { return false; }
    virtual bool OnKey(WLMessage&) { return false; }
    virtual bool OnInitMenu(const ui::Menu&) { return false; }
    virtual bool OnMenuSelect(int /*item*/, int /*flags*/, std::string_view /*text*/) { return false; }
    virtual bool OnDropFiles(const std::vector<std::string>& /*paths*/) { return false; }
    virtual bool OnMouse(WLMessage&) { return false; }
    virtual bool OnMove(ui::Point) { return false; }
    virtual bool OnPaint(WLPaintDC&) { return false; }
    virtual bool OnScroll(int /*ui::ScrollCode*/, ui::ScrollBar, int /*position*/) { return false; }
    virtual bool OnSize(const ui::Rect& /*client*/, ui::SizeKind) { return false; }
    virtual bool OnTimer(int /*id*/) { return false; }
    // Every message that has no handler of its own.
    virtual bool OnMessage(WLMessage&) { return false; }
    virtual bool CanClose() { return true; }

    // What menus and buttons ask.
    virtual void UpdateCaption() {}
    virtual bool CanUndo() const { return false; }
    virtual bool CanRedo() const { return false; }
    virtual bool CanPaste() const { return false; }
    virtual bool FlagBit0() const { return flags_ & kWinSearchable; }
    virtual bool FlagBit1() const { return flags_ & kWinReplaceable; }
    virtual bool FlagBit2() const { return flags_ & kWinEditable; }
    virtual bool FlagBit3() const { return flags_ & kWinHasLines; }
    virtual bool FlagBit4() const { return flags_ & kWinPrintable; }

    // The document. NewDocument puts the name that it made from the number into `untitled_name`.
    virtual bool NewDocument(std::string& /*untitled_name*/, int /*number*/) { return false; }
    virtual bool OpenDocument(const std::string& /*path*/, const DocumentPlacement* = nullptr) {
        return false;
    }
    [[nodiscard]] virtual SaveResult SaveDocument(const std::string& /*path*/, SaveMode = SaveMode::Plain) {
        return SaveResult::Failed;
    }
    virtual bool InsertFile(const std::string& /*path*/) { return false; }
    virtual bool SaveSelection(const std::string& /*path*/) { return false; }
    virtual bool IsModified() const { return false; }
    virtual void SetModified(bool) {}

    // Editing.
    virtual bool Cut() { return false; }
    virtual bool Copy() { return false; }
    virtual bool Paste(bool /*empty_clipboard*/ = false) { return false; }
    virtual bool DeleteSelection() { return false; }
    virtual bool Undo() { return false; }
    virtual bool UndoAlternate() { return Undo(); }
    virtual bool Redo() { return false; }
    virtual bool RedoAlternate() { return Redo(); }
    virtual bool SelectAll() { return false; }
    virtual bool HasSelection() const { return false; }
    virtual void Clear() {}
    virtual void EmptyUndoBuffer() {}

    // Text views.
    virtual void UpdateAllViews(int /*first_column*/, int /*first_line*/, int /*columns*/, int /*lines*/) {}
    virtual bool InvalidateText(int /*first_column*/, int /*first_line*/, int /*columns*/, int /*lines*/) {
        return false;
    }
    virtual void SetCaretStyle(int /*style*/) {}
    // The window keeps a copy.
    virtual void SetFont(const WLFont&) {}
    virtual void SetSelection(EditKind, TextRange) {}
    virtual std::string GetSelectedText() const { return {}; }
    virtual FindResult Find(const FindRequest&) { return {}; }
    virtual void ReplaceSelection(std::string_view /*text*/, EditKind) {}
    virtual void MoveCaret(int /*line*/, int /*column*/, EditKind, bool /*column_is_offset*/ = false) {}
    virtual int CaretLine() const { return 0; }
    virtual void RescanFrom(int /*first_line*/, int /*last_edited_line*/) {}
    virtual void LinesChanged(WLWin* /*sender*/, int /*first_line*/, int /*count*/) {}
    virtual void RequestRepaint() {}
    virtual int ViewNumber() const { return 0; }
    virtual void SetViewNumber(int) {}

protected:
    // Attaches a window that is to end with this object.
    bool Adopt(ui::Window window);
    // The window of an object that outlives it is being destroyed.
    virtual void OnWindowGone() { Detach(); }
    ui::Window ParentHandle() const { return parent_ ? parent_->handle_ : ui::Window{}; }

private:
    friend long WLWNDPROC(const ui::Message& message);

    ui::WindowSpec params_;
    ui::Window handle_;
    WLWin* parent_;
    uint32_t flags_ = 0;
    bool deletable_;
    bool owns_window_ = false;
};

// The window's object; null when it has none or is gone.
WLWin* GetWin(ui::Window window);

// The procedure of every window that has an object.
long WLWNDPROC(const ui::Message& message);

// Walks the children that have objects, oldest first. They may be destroyed along the way.
class WLChildIter {
public:
    explicit WLChildIter(const WLWin& parent) : parent_(parent.Handle()) {}

    WLWin* First();
    WLWin* Next();

private:
    ui::Window parent_;
    std::vector<ui::Window> children_;
    size_t next_ = 0;
};
