// Creating, finding, placing and repainting windows; focus, scroll bars, mouse and caret.
// Texts are 8-bit, shown as Latin-1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/message.h"
#include "platform/ui/picture.h"

namespace ui {

enum class WindowKind {
    Frame,      // top-level, with an optional menu bar
    Child,      // a pane that the program paints
    MdiClient,  // the parent is a Frame
    MdiChild,   // the parent is an MdiClient
    Dialog,     // made by create_dialog only
    Static,
    Edit,
    MultiEdit,
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ListBox,
    ComboBox,
    Gauge,
    ToolBar,
};

using Style = unsigned;
inline constexpr Style WS_VISIBLE = 1 << 0;
inline constexpr Style WS_DISABLED = 1 << 1;
inline constexpr Style WS_BORDER = 1 << 2;   // Static
inline constexpr Style WS_VSCROLL = 1 << 3;  // Child; lists and edits scroll by themselves
inline constexpr Style WS_HSCROLL = 1 << 4;
inline constexpr Style WS_MAXIMIZE = 1 << 5;
inline constexpr Style WS_MINIMIZE = 1 << 6;
inline constexpr Style WS_EX_ACCEPTFILES = 1 << 7;  // wants WM_DROPFILES
inline constexpr Style SS_CENTER = 1 << 8;
inline constexpr Style SS_RIGHT = 1 << 9;
inline constexpr Style SS_NOPREFIX = 1 << 10;  // '&' is an ordinary character
inline constexpr Style SS_WRAP = 1 << 11;
inline constexpr Style ES_PASSWORD = 1 << 12;
inline constexpr Style ES_READONLY = 1 << 13;
inline constexpr Style ES_NOWRAP = 1 << 14;  // MultiEdit: fixed pitch, long lines scroll sideways
inline constexpr Style BS_DEFPUSHBUTTON = 1 << 15;
inline constexpr Style LBS_SORT = 1 << 16;  // lists and combo boxes; ignores case
inline constexpr Style LBS_OWNERDRAW = 1 << 17;
inline constexpr Style CBS_DROPDOWNLIST = 1 << 18;  // a combo box that can't be typed in

enum class Cursor { Arrow, IBeam, Wait, SplitHorizontal };

struct WindowSpec {
    WindowKind kind = WindowKind::Child;
    std::string class_name;
    std::string text;
    Window parent;
    int id = 0;
    Style style = 0;
    std::optional<Rect> rect;  // as for move_window; none: the layer's choice
    Menu menu;                 // Frame
    int window_menu = -1;      // MdiClient: position of the frame's pop-up that lists the children
    Picture icon;              // Frame, MdiChild
    Cursor cursor = Cursor::Arrow;
    SystemColor background = COLOR_WINDOW;
};

// A new window has no procedure yet, so it hears nothing of its creation. A visible MdiChild becomes
// the active one.
Window create_window(const WindowSpec& spec);
// Destroys any kind of window with its children; safe from the window's own handler.
void destroy_window(Window window);
bool is_window(Window window);

// A procedure passes what it doesn't handle to def_window_proc, which knows every kind of window.
// A window that gets a procedure is posted one WM_SIZE. Null restores the default.
using WindowProc = long (*)(const Message& message);
void set_window_proc(Window window, WindowProc procedure);
long def_window_proc(const Message& message);
// A pointer that the window keeps for the program.
void set_window_data(Window window, void* data);
void* window_data(Window window);

WindowKind window_kind(Window window);
int window_id(Window window);
Window parent_window(Window window);  // a dialog's owner
// In order of creation. All items of a dialog are its direct children, however they are grouped.
std::vector<Window> child_windows(Window window);
Window child_window(Window parent, int id);

// The caption, label or contents. The lines of a MultiEdit come back ended by CR LF.
std::string window_text(Window window);
void set_window_text(Window window, std::string_view text);

enum ShowCommand { SW_HIDE, SW_SHOW, SW_RESTORE, SW_MINIMIZE, SW_MAXIMIZE };
void show_window(Window window, ShowCommand command);
bool is_window_visible(Window window);
bool is_iconic(Window window);
bool is_zoomed(Window window);
void enable_window(Window window, bool enable);
bool is_window_enabled(Window window);

// These rectangles are relative to the parent's client area, or to the screen for a top-level window.
void move_window(Window window, const Rect& rect);
Rect window_rect(Window window);
Rect normal_rect(Window window);  // where it is, or will be, when neither minimized nor maximized
Rect client_rect(Window window);
Point client_to_screen(Window window, Point point);
Point screen_to_client(Window window, Point point);
Size preferred_size(Window control);

void set_focus(Window window);
Window get_focus();
// Restores a minimized top-level window and brings it to the front.
void activate_window(Window window);
Window active_window();            // null while another program is active
void flash_window(Window window);  // asks for attention until the user comes

void invalidate(Window window);
void invalidate(Window window, const Rect& rect);
void update_window(Window window);  // paints what is invalid, now
void scroll_window(Window window, int dx, int dy);

// The program sets the position itself in answer to WM_HSCROLL and WM_VSCROLL. A bar appears when its
// range is first set. `page` sizes the thumb, in the range's units; 0 gives a small one.
enum ScrollBar { SB_HORZ, SB_VERT };
void set_scroll_range(Window window, ScrollBar bar, int minimum, int maximum, int page = 0);
void set_scroll_pos(Window window, ScrollBar bar, int position);

// A window that holds the mouse hears of the pointer leaving it, as a move to a point outside.
// While a frame holds it, clicks are ignored everywhere.
void set_capture(Window window);
void release_capture();
Window get_capture();
void set_window_cursor(Window window, Cursor cursor);
// A cursor for all windows, until Cursor::Arrow gives them back their own. Returns the previous one.
Cursor set_cursor(Cursor cursor);
Point cursor_pos();  // on the screen
void set_cursor_pos(Point point);

// The one blinking caret, an inverted rectangle.
void show_caret(Window window, const Rect& rect);
void hide_caret(Window window);
std::optional<Rect> caret_rect(Window window);

}  // namespace ui
