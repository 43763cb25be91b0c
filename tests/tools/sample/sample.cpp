/*
 * Runs a frame with a menu, a tool bar, a status line and MDI documents that take typing. Create
 * ties each of these windows to its Program, so that Procedure can offer a message to the spy,
 * then to Handle, and then to the default handling. Bound keys are posted to the frame as
 * commands, which OnCommand carries out. The typed text lives in texts_, by view: Append changes
 * it and asks for a repaint, while Paint and PlaceCaret work out lines and caret from it afresh.
 * The options dialog comes from a template and is given the same data and procedure by hand.
 */
#include "tests/tools/sample/sample.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/loop.h"
#include "platform/ui/mdi.h"

namespace sample {

using namespace ui;
using namespace ui::layout;

// Holds the layout only. AskForOptions fills the users, history and kind lists, the path and the
// gauge once the dialog exists.
const DialogTemplate kOptionsDialog{
    "DLGOPTIONS",
    "Options",
    {
        row({
            column({
                form({label("&Name:"), edit(kName, 30), label("&Age:"), edit(kAge, 4), label("Hi&story:"),
                      combo(kHistory, 30), label("&Kind:"), drop_list(kKind, 12), label("Path:"),
                      value(kPath, 30)}),
                row({group("Files", {check(kBackup, "Keep a &backup")}),
                     radio_group(kCaret, "Caret", {"Ba&r", "B&lock", "Un&derline"})}),
            }),
            button_column({ok(), cancel(), stretch(), help()}),
        }),
        form({label("&Users:"), list(kUsers, 40, 4).Tabs({20, 80}), label("No&tes:"),
              multi_edit(kNotes, 40, 3)}),
        gauge(kGauge, 20),
    }};

namespace {

constexpr int kIdleTimer = 1;
constexpr int kIdleMilliseconds = 50;
// Counted from zero, the place of "&Window" among the popups of make_menu(); the two must change
// together.
constexpr int kWindowMenu = 2;
constexpr int kStatusHeight = 22;

constexpr Picture kPage{
    R"(<svg viewBox="0 0 24 24"><path d="M6 3h8l5 5v13H6z" fill="#fff" stroke="#356"/></svg>)"};
constexpr Picture kDot{R"(<svg viewBox="0 0 24 24"><circle cx="12" cy="12" r="7" fill="#d42"/></svg>)"};

// Paint draws with this font and PlaceCaret measures with it. With two different fonts the caret
// would stand off the end of the text.
const Font kTextFont({.face = "Terminal", .height = -14});

// The key names after the tabs are only text. TranslateBoundKey holds the bindings themselves, so
// a change has to be made in both.
Menu make_menu() {
    return Menu({
        popup("&File", {{kNew, "&New\tCtrl+N"},
                        {kOpen, "O&pen..."},
                        {kOptions, "&Options...\tCtrl+O"},
                        separator(),
                        {kExit, "E&xit"}}),
        popup("&Edit", {{kMark, "&Mark\tCtrl+B"}, {kCopy, "&Copy"}}),
        popup("&Window", {{kTile, "&Tile"}, {kCascade, "&Cascade"}}),
    });
}

}  // namespace

Program::Program() {
    frame = Create({.kind = WindowKind::Frame,
                    .class_name = kFrameClass,
                    .text = "Sample",
                    .style = WS_EX_ACCEPTFILES,
                    .menu = make_menu(),
                    .icon = kDot});
    client = Create({.kind = WindowKind::MdiClient,
                     .parent = frame,
                     .style = WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                     .window_menu = kWindowMenu});
    status = Create(
        {.kind = WindowKind::Static, .text = "Ready", .parent = frame, .style = WS_VISIBLE | WS_BORDER});
    tool_bar = Create({.kind = WindowKind::ToolBar, .parent = frame, .style = WS_VISIBLE});
    set_tool_buttons(tool_bar, {{kNew, "New", kPage}, {}, {kMark, "Mark", kDot}, {kCopy, "Copy", kDot}});
    enable_tool_button(tool_bar, kCopy, false);
    // Create installs Procedure after a window is made, so a WM_SIZE from the frame's own creation
    // would not get to Handle. This gives the children their first places.
    Arrange(client_rect(frame));
}

Program::~Program() {
    // The spy and the filter go first, because they may refer to the caller's objects and to this
    // one. Destroying the frame can still bring messages to Procedure, which needs the members
    // alive.
    spy = nullptr;
    set_message_filter({});
    destroy_window(frame);
}

void Program::Run() {
    set_timer({}, kIdleTimer, kIdleMilliseconds);
    set_message_filter([this](const Message& message) {
        OnIdleTimer(message);
        return false;
    });
    show_window(frame, SW_SHOW);
    for (Message message = get_message(); message.id != WM_QUIT; message = get_message()) {
        OnIdleTimer(message);
        // Keys that are commands are taken out before translate_message, which would turn them
        // into a WM_CHAR as well, and HandleInView would append that to the text.
        if (translate_mdi_sys_accel(client, message) || TranslateBoundKey(message)) continue;
        translate_message(message);
        dispatch_message(message);
    }
}

Window Program::NewDocument(const std::string& title) {
    const Window document = Create(
        {.kind = WindowKind::MdiChild, .text = title, .parent = client, .style = WS_VISIBLE, .icon = kPage});
    const Window view = Create({.parent = document,
                                .style = WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                                .rect = client_rect(document),
                                .cursor = Cursor::IBeam});
    set_scroll_range(view, SB_VERT, 0, 100, 20);
    set_focus(view);
    return document;
}

Window Program::ActiveView() const {
    const std::vector<Window> views = child_windows(mdi_active(client));
    return views.empty() ? Window{} : views.front();
}

// Only a true from the spy or from Handle keeps a message from the default handling. Handle
// returns true for views alone, so what it does for frames, documents and dialogs comes on top of
// the default.
long Program::Procedure(const Message& message) {
    auto& program = *static_cast<Program*>(window_data(message.window));
    if ((program.spy && program.spy(message)) || program.Handle(message)) return 1;
    return def_window_proc(message);
}

Window Program::Create(const WindowSpec& spec) {
    const Window window = create_window(spec);
    // The data has to be there before the procedure, which follows the pointer without a check.
    set_window_data(window, this);
    set_window_proc(window, Procedure);
    return window;
}

bool Program::Handle(const Message& message) {
    const WindowKind kind = window_kind(message.window);
    if (kind == WindowKind::Child) return HandleInView(message);
    if (kind == WindowKind::MdiChild) {
        for (const Window view : child_windows(message.window)) {
            if (message.id == WM_SIZE) move_window(view, message.rect);
            // The focus passes from the document to its view, since only a view takes characters
            // and shows a caret.
            if (message.id == WM_SETFOCUS) set_focus(view);
        }
    } else if (kind == WindowKind::Dialog && message.id == WM_COMMAND) {
        // The name is read while the dialog still has its items. With "Ann" in the field, OK
        // appends "[Ann]" to the active view; Cancel appends nothing, and Help leaves the dialog
        // open.
        if (message.command == IDOK)
            Append(ActiveView(), "[" + window_text(child_window(message.window, kName)) + "]");
        if (message.command == IDOK || message.command == IDCANCEL)
            end_dialog(message.window, message.command);
        if (message.command == IDHELP) show_help(kOptions);
    } else if (kind == WindowKind::Frame) {
        if (message.id == WM_SIZE) Arrange(message.rect);
        if (message.id == WM_COMMAND) OnCommand(message.command);
        if (message.id == WM_INITMENU) message.menu.Enable(kCopy, bool{ActiveView()});
        if (message.id == WM_OPENFILE) NewDocument(message.files.front());
        if (message.id == WM_DESTROY) post_quit_message(0);
    }
    return false;
}

bool Program::HandleInView(const Message& message) {
    switch (message.id) {
    case WM_CHAR:
        // Enter arrives as '\r' but is kept as '\n', the mark by which PlaceCaret and Paint tell
        // lines apart.
        Append(message.window, {static_cast<char>(message.key == '\r' ? '\n' : message.key)});
        return true;
    case WM_PAINT: Paint(message.window, *message.canvas); return true;
    case WM_SETFOCUS: PlaceCaret(message.window); return true;
    case WM_KILLFOCUS: hide_caret(message.window); return true;
    default: return false;
    }
}

bool Program::TranslateBoundKey(const Message& message) {
    static const std::map<int, Command> kBindings = {{'N', kNew}, {'O', kOptions}, {'B', kMark}};
    if (message.id != WM_KEYDOWN || !message.modifiers.control || !kBindings.contains(message.key))
        return false;
    post_command(frame, kBindings.at(message.key));
    return true;
}

void Program::OnCommand(int command) {
    FileRequest request{.filters = {{"C Files (*.c)", "*.c;*.h"}, {"Any File (*.*)", "*.*"}}};
    switch (command) {
    case kNew: NewDocument("Document " + std::to_string(child_windows(client).size() + 1)); break;
    case kOpen:
        // A chosen path only becomes the title of an empty document; the file is not read.
        std::ranges::for_each(get_open_file_names(request), [this](auto& path) { NewDocument(path); });
        break;
    case kOptions: AskForOptions(); break;
    case kExit: send_message({.window = frame, .id = WM_CLOSE}); break;
    case kMark: Append(ActiveView(), "<mark>"); break;
    case kCopy:
        if (!set_clipboard_text(TextOf(ActiveView()))) message_beep();
        break;
    case kTile: mdi_tile(client, MDITILE_VERTICAL); break;
    case kCascade: mdi_cascade(client); break;
    }
}

void Program::OnIdleTimer(const Message& message) {
    if (message.id == WM_TIMER && !message.window) ++idle_calls;
}

void Program::Arrange(const Rect& area) {
    const int top = preferred_size(tool_bar).height;
    move_window(tool_bar, {0, 0, area.right, top});
    move_window(client, {0, top, area.right, area.bottom - kStatusHeight});
    move_window(status, {0, area.bottom - kStatusHeight, area.right, area.bottom});
}

void Program::Append(Window view, const std::string& text) {
    texts_[view] += text;
    invalidate(view);
    // A view without the focus must not show the caret. After the dialog's OK, for one, it is
    // placed when the view gets WM_SETFOCUS.
    if (get_focus() == view) PlaceCaret(view);
}

void Program::PlaceCaret(Window view) {
    Canvas screen;
    screen.tools.font = kTextFont;
    const std::string& text = texts_[view];
    const int height = screen.Metrics().height;
    // The caret stands at the end of the text. "ab\ncd" gives row 1 and the width of "cd"; without
    // a '\n', rfind gives npos, npos + 1 wraps to 0, and the whole text is measured.
    const int row = static_cast<int>(std::ranges::count(text, '\n'));
    show_caret(view,
               Rect::At({screen.TextWidth(text.substr(text.rfind('\n') + 1)), row * height}, {2, height}));
}

void Program::Paint(Window view, Canvas& canvas) {
    canvas.tools.font = kTextFont;
    std::string_view rest = texts_[view];
    for (int y = 0; !rest.empty(); y += canvas.Metrics().height) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        canvas.TextOut({0, y}, line);
        // Drops the line and its '\n'. The last line may have none, so the count is capped:
        // "ab\nc" loses 3 characters, then min(2, 1) = 1.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
}

void Program::AskForOptions() {
    const Window dialog = create_dialog(kOptionsDialog, frame);
    set_window_data(dialog, this);
    set_window_proc(dialog, Procedure);
    // The users list gets whole rows, whose tabs part the columns; the other two get the first two
    // letters: "an", "ba" and "cy".
    for (const char* row : {"ann\tAnn Lee\tTest", "bartholomew\tBart Ives\tSupport", "cy\tCy Young\tTest"})
        for (const int id : {kUsers, kHistory, kKind})
            list_add(child_window(dialog, id), id == kUsers ? row : std::string(row, 2));
    set_window_text(child_window(dialog, kPath),
                    "C:\\A\\PATH\\THAT\\IS\\FAR\\TOO\\LONG\\FOR\\THE\\ROOM\\THAT\\IT\\HAS\\R&D.C");
    set_gauge(child_window(dialog, kGauge), 40);
    run_modal(dialog);
}

}  // namespace sample
