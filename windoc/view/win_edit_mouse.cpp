// Placing the caret and selecting with the mouse. A drag changes the selection without journalling;
// the release of the button enters the whole of it in the undo log.
#include <algorithm>
#include <utility>

#include "platform/ui/loop.h"
#include "windoc/text/word_runs.h"
#include "windoc/view/edit_popup.h"
#include "windoc/view/win_edit.h"

namespace {

constexpr int kAutoScrollTimer = 1;
constexpr int kAutoScrollPeriod = 20;  // milliseconds
constexpr int kPixelsPerStep = 6;
constexpr int kMaxLineStep = 20;
constexpr int kMaxColumnStep = 4;

// The further the pointer is outside the stretch from 0 to `end`, the faster the view follows it.
int auto_scroll_step(int pointer, int end, int limit) {
    // A pointer 13 pixels above the window gives -(13 / 6 + 1) = -3. The step is at least one as
    // soon as the pointer is outside, and never larger than the limit.
    if (pointer < 0) return -std::min(-pointer / kPixelsPerStep + 1, limit);
    return pointer < end ? 0 : std::min((pointer - end) / kPixelsPerStep + 1, limit);
}

// Where the caret still shows without scrolling.
int last_caret_column(const Viewport& viewport) {
    // The inner max keeps a very narrow window from giving a column before its first.
    return viewport.first_column + std::max(viewport.visible_columns - 1 - Viewport::kMargin, 0);
}

}  // namespace

bool WinEdit::OnMouse(WLMessage& message) {
    switch (message.id) {
    case ui::WM_LBUTTONDOWN: OnButtonDown(message.point, message.modifiers.shift); break;
    case ui::WM_MOUSEMOVE: OnMouseMove(message.point); break;
    case ui::WM_LBUTTONUP:
    // OnButtonUp does nothing unless a drag is on, so the release of either button may come here.
    case ui::WM_RBUTTONUP: OnButtonUp(); break;
    case ui::WM_LBUTTONDBLCLK: OnDoubleClick(message.point); break;
    case ui::WM_RBUTTONDOWN: OpenPopupMenu(message.point); break;
    default: break;
    }
    return true;
}

// Carries a drag on while the pointer rests outside the window and sends no moves. Lines go before
// columns: the view scrolls sideways only while line_step is 0.
bool WinEdit::OnTimer(int id) {
    if (id != kAutoScrollTimer || !drag_) return false;
    Viewport target = Visible();
    TextPosition end = GetSelection().end;
    if (drag_->line_step != 0) {
        // Never less than the present top line, so a view that already stands further down isn't
        // pulled back.
        const int last_top = std::max(target.MaxTopLine(Document().LineCount()), target.top_line);
        target.top_line = std::clamp(target.top_line + drag_->line_step, 0, last_top);
        end = {drag_->line_step < 0 ? target.top_line : target.BottomLine(), drag_->column};
    } else if (drag_->column_step != 0) {
        const int line_end = TextDocument().Snapped({end.line, kLineEndColumn}).column;
        // What the line still has beyond the last caret column. It stops scrolling to the right at
        // the line's end; a step to the left is negative and passes the min unchanged.
        const int room = std::max(line_end - last_caret_column(target), 0);
        target.first_column = std::max(target.first_column + std::min(drag_->column_step, room), 0);
        end.column = drag_->column_step < 0 ? target.first_column : last_caret_column(target);
    }
    // At the edge ScrollTo has nothing to do and returns false, and the selection stays as it is.
    if (ScrollTo(target)) DragTo(end);
    return true;
}

void WinEdit::OnButtonDown(ui::Point point, bool extend) {
    if (!ClientRect().Contains(point)) return;
    SetFocus();
    // With the capture the moves and the release arrive even when the pointer has left the window.
    ui::set_capture(Handle());
    editing_.SnapCursor();
    const TextPosition press = PointToCaret(point);
    // The selection is kept as it was before the press, because OnButtonUp needs it for the undo
    // log.
    drag_ = MouseDrag{point, press, GetSelection()};
    if (extend) {
        const TextRange old =
            HasSelection() ? GetSelection().Normalized() : TextRange{GetCaret(), GetCaret()};
        StartDragging({press < old.start ? old.end : old.start, press});
    } else {
        Cursor().selection = {};
    }
    ShowSelection();
}

void WinEdit::OnMouseMove(ui::Point point) {
    // A move reported at the very point of the press starts no drag, so a plain click selects
    // nothing.
    if (!drag_ || (!drag_->dragging && point == drag_->press_point)) return;
    if (!drag_->dragging) StartDragging({drag_->press, drag_->press});

    const Viewport& viewport = Visible();
    const ui::Size cell = CellSize();
    drag_->line_step = auto_scroll_step(point.y, viewport.visible_lines * cell.height, kMaxLineStep);
    // At the first or last line the line step is dropped, which also lets OnTimer turn to the
    // columns.
    if (drag_->line_step < 0 ? viewport.top_line == 0 : viewport.BottomLine() >= Document().LineCount() - 1)
        drag_->line_step = 0;
    drag_->column_step =
        auto_scroll_step(point.x, (viewport.visible_columns - 1) * cell.width, kMaxColumnStep);

    const TextPosition pointer = PointToPosition(point);
    drag_->column = std::clamp(pointer.column, viewport.first_column, last_caret_column(viewport));
    // A move only selects within what is visible; going beyond that is left to the timer.
    DragTo({std::clamp(pointer.line, viewport.top_line, viewport.BottomLine()), drag_->column});
}

void WinEdit::OnButtonUp() {
    if (!drag_) return;
    // drag_ is emptied first, so that nothing called from here finds a drag still going on.
    const MouseDrag drag = *std::exchange(drag_, std::nullopt);
    ui::release_capture();
    ui::kill_timer(Handle(), kAutoScrollTimer);

    // The caret has stayed in its old place during the drag and moves to the press only now. The
    // old selection is put back for a moment, so that SetSelection sees one change from old to
    // new, and JournalMove adds the caret's move.
    const TextPosition anchor = GetCaret();
    SetCaret(drag.press);
    const TextRange selection = std::exchange(Cursor().selection, drag.old_selection);
    editing_.SetSelection(
        EditKind::Journal | (GetCaret() == anchor ? UndoLog::kFullMask : EditKind::GroupStart), selection);
    editing_.JournalMove(EditKind::Journal, anchor);
    WinEdit::DoAction(HasSelection() ? action::kRefresh : action::kShowCaret, EditKind::Visible);
}

void WinEdit::OnDoubleClick(ui::Point point) {
    if (!ClientRect().Contains(point)) return;
    OnButtonUp();
    SetCaret(PointToCaret(point));
    const WLTextDocument& text = TextDocument();
    const TextSpot at = text.SpotOf(GetCaret());
    const auto run_at_caret = [&](CharTest test) {
        const std::string_view line = text.LineText(at.line);
        return TextRange{text.PositionOf({at.line, run_start(line, at.offset, test)}),
                         text.PositionOf({at.line, run_end(line, at.offset, test)})};
    };
    const TextRange word = run_at_caret(is_word_char);
    // A double click in a word selects the word, and one between words selects the run of blanks.
    SetSelection(EditKind::Command | UndoLog::kFullMask, word.IsEmpty() ? run_at_caret(is_blank_char) : word);
}

void WinEdit::OpenPopupMenu(ui::Point point) {
    SetFocus();
    OnButtonUp();
    // The menu is opened for this window, whose OnInitMenu enables the items.
    ui::track_popup_menu(edit_popup.Menu(), ui::client_to_screen(Handle(), point), Handle());
}

// Needs drag_ to be set already. The caret is hidden because it isn't shown along with a
// selection.
void WinEdit::StartDragging(TextRange selection) {
    Cursor().selection = selection;
    drag_->dragging = true;
    ui::set_timer(Handle(), kAutoScrollTimer, kAutoScrollPeriod);
    HideCaret();
}

// Coming down onto the last line takes all of it, since there is no next line to drag to.
void WinEdit::DragTo(TextPosition position) {
    const int last_line = Document().LineCount() - 1;
    // A reference to the live selection, so until it is assigned below it still holds the previous
    // end, which tells whether the drag comes from above.
    TextPosition& end = Cursor().selection.end;
    if (position.line > last_line || (position.line == last_line && end.line < last_line))
        position.column = kLineEndColumn;
    end = TextDocument().Snapped(position);
    ShowSelection();
}
