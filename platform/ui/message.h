// The messages that windows receive, and the fields that each one fills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/handle.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"

namespace ui {

class Canvas;
struct KeyStroke;

// The program may use numbers from WM_USER on for messages of its own.
enum MessageId : int {
    WM_NULL,
    WM_QUIT,             // code: the exit code
    WM_CLOSE,            // by default destroys the window (a dialog gets the command IDCANCEL instead)
    WM_DESTROY,          // the last message; a window gets it before its children do
    WM_QUERYENDSESSION,  // the desktop session ends; result 0 refuses
    WM_MOVE,             // point
    WM_SIZE,             // rect: the client area; code: SizeKind
    WM_ACTIVATE,         // top-level windows; flag: active
    WM_ACTIVATEAPP,      // frames; flag: the program is active
    WM_SETFOCUS,         // other: who lost it. By default a frame passes it on to its active MDI child
    WM_KILLFOCUS,        // other: who gets it
    WM_ENABLE,           // flag
    WM_PAINT,            // canvas, rect: the area to draw, already filled with the window's background
    WM_TIMER,            // code: the timer's id

    WM_KEYDOWN,  // key: VirtualKey; modifiers
    WM_KEYUP,
    WM_CHAR,        // key: the character, in Unicode; modifiers. Follows its key-down
    WM_SYSKEYDOWN,  // as WM_KEYDOWN, with Alt held, and F10

    WM_MOUSEMOVE,  // point (client area), modifiers; flag: the left button is down
    WM_LBUTTONDOWN,
    WM_LBUTTONUP,
    WM_LBUTTONDBLCLK,
    WM_RBUTTONDOWN,  // a list box gets only these two, after selecting the row under the pointer
    WM_RBUTTONUP,

    WM_HSCROLL,  // code: ScrollCode; position. The wheel arrives as line steps
    WM_VSCROLL,

    WM_COMMAND,     // command: menu command or control id; code: Notification; other: the control
    WM_SYSCOMMAND,  // command: SystemCommand; tells an MDI child what the user has just done to it
    WM_INITMENU,    // menu: about to open, and may be changed now
    WM_MENUSELECT,  // command: the highlighted item or tool button, 0 for none
    WM_ENTERMENULOOP,
    WM_EXITMENULOOP,
    WM_DROPFILES,  // files

    // To the parent of an owner-drawn list. command: the list's id; position: the row; data: its value.
    WM_DRAWITEM,     // canvas, rect; flag: selected. Background and colours are already set to suit
    WM_MEASUREITEM,  // result: the height of every row, 0 for the usual
    WM_COMPAREITEM,  // data, other_data; result below, at or above 0
    WM_DELETEITEM,

    WM_USER = 1024,
    WM_OPENFILE = 2000,  // files: one path handed over by a second instance
};

enum SizeKind { SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED };

enum ScrollCode {
    SB_LINEUP,
    SB_LINEDOWN,
    SB_PAGEUP,
    SB_PAGEDOWN,
    SB_THUMBPOSITION,
    SB_THUMBTRACK,
    SB_TOP,
    SB_BOTTOM,
};

// Controls report only what the user did, never what the program set.
enum Notification {
    BN_CLICKED = 0,  // also the code of a menu command
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    CBN_SELCHANGE = 1,  // an entry was chosen, and is now the box's text
    CBN_SETFOCUS = 3,
    CBN_EDITCHANGE = 5,
    CBN_DROPDOWN = 7,
    CBN_SELENDOK = 9,  // follows CBN_SELCHANGE
    EN_CHANGE = 0x300,
};

enum SystemCommand { SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_RESTORE = 0xF120 };

// The ids of the usual buttons.
enum ButtonId { IDOK = 1, IDCANCEL = 2, IDHELP = 753 };

struct Message {
    Window window;
    MessageId id = WM_NULL;
    int command = 0;
    int code = 0;
    int key = 0;
    Modifiers modifiers;  // as they were when the key or button went down
    bool flag = false;
    int position = 0;
    Point point;
    Rect rect;
    Window other;
    Menu menu;
    Canvas* canvas = nullptr;
    std::int64_t data = 0;
    std::int64_t other_data = 0;
    std::vector<std::string> files;           // full DOS paths
    std::shared_ptr<const KeyStroke> stroke;  // the layer's own record of a key
};

constexpr bool is_key_message(MessageId id) {
    return id >= WM_KEYDOWN && id <= WM_SYSKEYDOWN;
}
constexpr bool is_mouse_message(MessageId id) {
    return id >= WM_MOUSEMOVE && id <= WM_RBUTTONUP;
}

}  // namespace ui
