/*
 * Shows the records as lines and moves a caret that is always a whole line. Keys, mouse, timer and
 * editor commands all end in GoToLine, which keeps the line in range, scrolls and repaints. Other
 * commands pass to the frame, including those picked from the popup menu. Between a left press and
 * EndDrag, pointer_ holds the mouse position, which both mouse moves and the timer use to move the
 * caret. The in-tray's list differs only in its Delete key and its menu.
 */
#include "dbase/queries/query_win.h"

#include <algorithm>

#include "dbase/queries/query_document.h"
#include "dbase/queries/table_painter.h"
#include "platform/ui/loop.h"
#include "windoc/commands/command_ids.h"
#include "windoc/edit/edit_actions.h"
#include "winpp/base/text.h"
#include "winpp/ui/dc.h"
#include "winpp/ui/key_map.h"

namespace dbase {
namespace {

constexpr int kAutoScrollTimer = 1;
constexpr int kAutoScrollPeriod = 50;

// A kKeyCodeMessage already carries its key code; other messages are translated, which may give no
// key.
std::optional<int> key_of(const WLMessage& message) {
    return message.id == kKeyCodeMessage ? message.key : key_code_of(message);
}

}  // namespace

QueryWin::QueryWin(WLWin& frame, QueryDocument& document, int view_number)
    : WinView(frame, document, view_number, "QueryWin"), document_(document) {
    // GoToLine holds the first column at 0, so there is nothing to scroll sideways.
    CreateParams().style &= ~ui::WS_HSCROLL;
    SetFlags(kWinSearchable | kWinPrintable);
}

bool QueryWin::OnCommand(int id, int code) {
    if (!action::is_editor_action(id)) return Parent() && Parent()->OnCommand(id, code);
    RunMove(id);
    return true;
}

void QueryWin::RunMove(int action) {
    // One line less than the window shows, so a line stays in sight as a landmark: 20 visible
    // lines move the caret by 19. Even a tiny window moves by one.
    const int page = std::max(Visible().visible_lines - 1, 1);
    // Targets may lie outside the list, as GoToLine brings them back into it. Editor actions not
    // named here do nothing, yet OnCommand still reports them as handled.
    switch (action) {
    case action::kLineUp: return GoToLine(CaretLine() - 1);
    case action::kLineDown: return GoToLine(CaretLine() + 1);
    case action::kPageUp: return GoToLine(CaretLine() - page);
    case action::kPageDown: return GoToLine(CaretLine() + page);
    case action::kBuffTop: return GoToLine(0);
    case action::kBuffBottom: return GoToLine(document_.LineCount() - 1);
    case action::kWindowTop: return GoToLine(TopLine());
    case action::kWindowBottom: return GoToLine(Visible().BottomLine());
    // Stays on the same line, but brings it back into view if the list was scrolled away from it.
    case action::kLineStart: return GoToLine(CaretLine());
    }
}

bool QueryWin::OnKey(WLMessage& message) {
    const std::optional<int> key = key_of(message);
    if (key == kKeyEnter) return OnCommand(cmd::kEditRecord, 0);
    // Ctrl with an arrow scrolls the list and leaves the caret where it is.
    if (key == action::kCtrlUpKey) Scroll(ui::SB_LINEUP, ui::SB_VERT, 0);
    if (key == action::kCtrlDownKey) Scroll(ui::SB_LINEDOWN, ui::SB_VERT, 0);
    // Keys are reported as handled even if they did nothing. System keys are not, which leaves Alt
    // combinations to the default handling.
    return key && message.id != ui::WM_SYSKEYDOWN;
}

bool QueryWin::OnMenuSelect(int item, int flags, std::string_view text) {
    return Parent() && Parent()->OnMenuSelect(item, flags, text);
}

bool QueryWin::OnMouse(WLMessage& message) {
    if (message.id == ui::WM_MOUSEMOVE) {
        if (!pointer_ || !message.flag) return true;
        pointer_ = message.point;
        // Over a visible line the caret follows at once. Beyond the edge only the position is
        // kept, and the timer sets the pace of the scrolling.
        if (Visible().ShowsLine(LineAt(message.point))) FollowPointer();
        return true;
    }
    // Messages other than a move end a drag before they are handled themselves; for the button's
    // release this is all there is to do.
    EndDrag();
    if (message.id == ui::WM_LBUTTONDOWN) {
        SetFocus();
        GoToLine(LineAt(message.point));
        // Marks the start of a drag. Capture keeps the moves coming from outside the window, and
        // the timer goes on scrolling while the mouse rests there.
        pointer_ = message.point;
        ui::set_capture(Handle());
        ui::set_timer(Handle(), kAutoScrollTimer, kAutoScrollPeriod);
    } else if (message.id == ui::WM_LBUTTONDBLCLK) {
        // The first click of the pair has already put the caret on the record.
        OnCommand(cmd::kEditRecord, 0);
    } else if (message.id == ui::WM_RBUTTONDOWN) {
        SetFocus();
        OnRightButton(message.point);
    }
    return true;
}

bool QueryWin::OnTimer(int id) {
    if (id != kAutoScrollTimer || !pointer_) return false;
    if (pointer_->y < 0 || pointer_->y >= ClientRect().bottom) FollowPointer();
    return true;
}

void QueryWin::FollowPointer() {
    GoToLine(std::clamp(LineAt(*pointer_), TopLine() - 1, Visible().BottomLine() + 1));
}

void QueryWin::EndDrag() {
    // Tests and clears in one step, so OnMouse can call this without knowing whether a drag is on.
    if (!std::exchange(pointer_, std::nullopt)) return;
    ui::kill_timer(Handle(), kAutoScrollTimer);
    ui::release_capture();
}

void QueryWin::OnRightButton(ui::Point point) {
    // The caret moves first, so that the menu's commands apply to the record under the pointer.
    GoToLine(LineAt(point));
    OpenPopupMenu(point, {{cmd::kQueries, "&Queries..."},
                          {cmd::kSort, "S&ort..."},
                          {cmd::kSubmitRecord, "&Submit..."},
                          {cmd::kCopyToIntray, "&Copy to Intray"},
                          {cmd::kIntrayWindow, "&Intray Window"}});
}

// Both kinds of window begin and end their menus alike.
void QueryWin::OpenPopupMenu(ui::Point point, std::vector<ui::MenuItem> items) {
    items.insert(
        items.begin(),
        {{cmd::kEditRecord, "&Edit...\tEnter"}, {cmd::kFind, "&Find..."}, {cmd::kHeadings, "&Headings..."}});
    items.insert(items.end(),
                 {{cmd::kReportWindow, "&Report Window"}, ui::separator(), {cmd::kPrint, "&Print"}});
    ui::track_popup_menu(ui::Menu(std::move(items)), ui::client_to_screen(Handle(), point), Handle());
}

FindResult QueryWin::Find(const FindRequest& request) {
    const TextRange at_caret{GetCaret(), GetCaret()};
    if (const std::string_view error = finder_.Prepare(request); !error.empty())
        return {FindResult::Status::BadExpression, at_caret, std::string(error)};
    const int step = request.backward ? -1 : 1;
    for (int line = CaretLine() + step; line >= 0 && line < document_.LineCount(); line += step) {
        if (finder_.FindInLine(document_.LineText(line)))
            return {FindResult::Status::Found, {{line, 0}, {line, 0}}};
    }
    return {FindResult::Status::NotFound, at_caret};
}

void QueryWin::MoveCaret(int line, int, EditKind, bool) {
    GoToLine(line);
}

void QueryWin::GoToLine(int line) {
    // The old line is marked for repainting before the caret leaves it, and the new one after
    // scrolling, when its place is known. Otherwise the old highlight could stay behind.
    InvalidateText(0, CaretLine(), kToEnd, 1);
    // In an empty list the inner minimum is -1 and the outer maximum makes it 0. std::clamp would
    // not do, as its upper bound must not be below the lower one.
    SetCaret({std::max(std::min(line, document_.LineCount() - 1), 0), 0});
    Viewport target = Visible();
    target.FollowCaret(GetCaret());
    // Set after FollowCaret, so that it holds whatever column that call chose.
    target.first_column = 0;
    ScrollTo(target);
    InvalidateText(0, CaretLine(), kToEnd, 1);
    ShowCaret();
}

void QueryWin::ShowCaret() {
    // Without the focus, the window must not overwrite the status text of the one in use.
    if (!HasFocus()) return;
    const long count = document_.LineCount();
    OnMenuSelect(kStatusText, kStatusClearState,
                 format_text("Line %ld of %ld lines", std::min(CaretLine() + 1L, count), count));
}

void QueryWin::RequestRepaint() {
    if (!Parent()) return;
    // The list may have become shorter, so the caret is brought back to the last line before
    // anything is drawn.
    if (CaretLine() >= document_.LineCount()) SetCaret({std::max(document_.LineCount() - 1, 0), 0});
    UpdateScrollBars();
    // Goes through all the frame's child windows, because the heading bar has to follow a change
    // of columns too.
    for (WLWin* pane : Parent()->ChildObjects())
        pane->Invalidate();
}

void QueryWin::PaintLines(WLPaintDC& dc) {
    ui::Canvas& canvas = dc.Canvas();
    canvas.tools.font = document_.Font();
    canvas.tools.pen = {ui::system_color(ui::COLOR_BTNSHADOW)};
    const int height = CellSize().height;
    for (int row = dc.PaintRect().top / height; row * height < dc.PaintRect().bottom; ++row) {
        const int line = TopLine() + row;
        const ui::Rect rect{0, row * height, ClientRect().right, (row + 1) * height};
        const bool is_current = line == CaretLine() && line < document_.LineCount();
        if (is_current) canvas.FillRect(rect, ui::system_color(ui::COLOR_HIGHLIGHT));
        dc.SetTextColor(ui::system_color(is_current ? ui::COLOR_HIGHLIGHTTEXT : ui::COLOR_WINDOWTEXT));
        // Rows below the last record are drawn as well, so Cells has to accept a line past the
        // end.
        draw_cells(canvas, cell_rects(rect, document_.ShownColumns()), document_.Cells(line));
    }
}

bool IntrayWin::OnKey(WLMessage& message) {
    return key_of(message) == action::kDeleteKey ? OnCommand(cmd::kDeleteIntrayItem, 0)
                                                 : QueryWin::OnKey(message);
}

void IntrayWin::OnRightButton(ui::Point point) {
    OpenPopupMenu(point, {{cmd::kSort, "S&ort..."},
                          {cmd::kDeleteIntrayItem, "&Delete\tDel"},
                          {cmd::kSubmitRecord, "&Submit..."},
                          {cmd::kQueryWindow, "&Query Window"}});
}

}  // namespace dbase
