// The text view's state, caret and scrolling. Painting is in win_view_paint.cpp.
#include "windoc/view/win_view.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "windoc/document/refresh_flags.h"
#include "winpp/base/text.h"
#include "winpp/ui/dc.h"

namespace {

constexpr int kCaretThickness = 2;

// A key may move both bars: kScrollKeys sends VK_END to the last line and back to the first
// column.
struct ScrollKey {
    ui::VirtualKey key;
    std::optional<ui::ScrollCode> horizontal;
    std::optional<ui::ScrollCode> vertical;
};

constexpr ScrollKey kScrollKeys[] = {
    {ui::VK_PRIOR, {}, ui::SB_PAGEUP},       {ui::VK_NEXT, {}, ui::SB_PAGEDOWN},
    {ui::VK_END, ui::SB_TOP, ui::SB_BOTTOM}, {ui::VK_HOME, ui::SB_TOP, ui::SB_TOP},
    {ui::VK_LEFT, ui::SB_LINEUP, {}},        {ui::VK_UP, {}, ui::SB_LINEUP},
    {ui::VK_RIGHT, ui::SB_LINEDOWN, {}},     {ui::VK_DOWN, {}, ui::SB_LINEDOWN},
};

ScrollStep scroll_step(int code) {
    switch (code) {
    case ui::SB_LINEUP: return ScrollStep::LineBack;
    case ui::SB_LINEDOWN: return ScrollStep::LineForward;
    case ui::SB_PAGEUP: return ScrollStep::PageBack;
    case ui::SB_PAGEDOWN: return ScrollStep::PageForward;
    case ui::SB_TOP: return ScrollStep::Start;
    case ui::SB_BOTTOM: return ScrollStep::End;
    // Any other code counts as a thumb movement, for which Scroll passes the position along.
    default: return ScrollStep::Thumb;
    }
}

int divide_down(int pixels, int cell) {
    // Division in C++ rounds toward zero, this rounds down: -1 pixel in cells of 16 gives 0 - 1 =
    // -1, the row above the window, and not row 0.
    return pixels / cell - (pixels % cell < 0);
}

}  // namespace

WinView::WinView(WLWin& frame, WLTextDocument& document, int view_number, std::string class_name)
    : WLView(frame, std::move(class_name), document, view_number), text_(document) {
    CreateParams().style |= ui::WS_VSCROLL | ui::WS_HSCROLL;
    // The cell size has to be known before the first OnSize, which divides by it.
    MeasureFont();
}

void WinView::SetTopLine(int line) {
    ScrollToLine(text_.Snapped({line, 0}).line);
}

void WinView::SetCaret(TextPosition caret) {
    cursor_.PlaceCaret(text_.Snapped(caret));
}

// The kind is ignored, since this view journals nothing; WinEdit overrides this to do so.
void WinView::SetSelection(EditKind, TextRange selection) {
    cursor_.selection = text_.SnappedRange(selection);
    ShowSelection();
}

void WinView::PlaceCaret() {
    // The caret shows only in a view that has the focus, has no selection and has the caret's
    // place within its window.
    if (HasFocus() && !HasSelection() && viewport_.CaretVisible(cursor_.caret))
        ui::show_caret(Handle(), CaretRect());
    else
        HideCaret();
}

void WinView::ShowCaret() {
    PlaceCaret();
    if (WLWin* frame = Parent()) {
        const int state = kStatusEditState | (IsModified() ? kStatusModified : 0) |
                          (cursor_.insert_mode ? kStatusInsertMode : 0);
        frame->OnMenuSelect(kStatusText, state,
                            format_text("Line %ld:%d of %ld lines", cursor_.caret.line + 1L,
                                        cursor_.caret.column + 1, long{text_.LineCount()}));
    }
}

void WinView::HideCaret() {
    ui::hide_caret(Handle());
}

void WinView::Scroll(int code, ui::ScrollBar bar, int position) {
    Viewport target = viewport_;
    if (bar == ui::SB_HORZ)
        target.ScrollHorizontally(scroll_step(code), position);
    else
        target.ScrollVertically(scroll_step(code), position, text_.LineCount());
    // ScrollTo hides the caret when it moves the view, so it has to be shown again.
    if (ScrollTo(target)) ShowCaret();
}

void WinView::ScrollToLine(int top_line) {
    Viewport target = viewport_;
    target.top_line = top_line;
    if (ScrollTo(target)) ShowCaret();
}

// Half a cell is added so that a point goes to the nearer edge of a character: in cells 8 wide, x
// = 11 gives 15 / 8 = 1 and x = 13 gives 17 / 8 = 2, before the first column and the margin are
// counted in. The result may lie outside the text, so callers must snap or clamp it.
TextPosition WinView::PointToPosition(ui::Point point) const {
    return {viewport_.top_line + divide_down(point.y, cell_.height),
            viewport_.first_column + divide_down(point.x + cell_.width / 2, cell_.width) - Viewport::kMargin};
}

// The last column and row are included, hence the + 1: equal first and last values give one cell.
ui::Rect WinView::CellRect(int first_column, int first_row, int last_column, int last_row) const {
    return {first_column * cell_.width, first_row * cell_.height, (last_column + 1) * cell_.width,
            (last_row + 1) * cell_.height};
}

// After a dialog the desktop takes the focus away and gives it back once more. That must not wipe out what
// the dialog's command has put in the status line.
bool WinView::OnSetFocus(WLWin* losing) {
    if (!HasFocus()) SetFocus();
    // The text may have become shorter in the meantime, so the caret is brought back to a position
    // that exists.
    cursor_.caret = text_.Snapped(cursor_.caret);
    InvalidateRange(cursor_.selection);
    // The exchange also clears the flag, so it spares the status line only once. PlaceCaret shows
    // the caret without writing there, ShowCaret does both.
    if (std::exchange(focus_went_outside_, false) && !losing)
        PlaceCaret();
    else
        ShowCaret();
    return true;
}

bool WinView::OnKillFocus(WLWin* gaining) {
    // With no window gaining the focus and none active, it has gone outside; OnSetFocus reads this
    // when it comes back.
    focus_went_outside_ = !gaining && !ui::active_window();
    InvalidateRange(cursor_.selection);
    HideCaret();
    return true;
}

bool WinView::OnKey(WLMessage& message) {
    const auto* found = std::ranges::find(kScrollKeys, message.key, &ScrollKey::key);
    // The kind of message matters, because in WM_CHAR the same numbers are characters: VK_PRIOR is
    // 0x21, which is also the exclamation mark.
    if (message.id != ui::WM_KEYDOWN || found == std::end(kScrollKeys)) return false;
    if (found->horizontal) Scroll(*found->horizontal, ui::SB_HORZ, 0);
    if (found->vertical) Scroll(*found->vertical, ui::SB_VERT, 0);
    return true;
}

bool WinView::OnScroll(int code, ui::ScrollBar bar, int position) {
    Scroll(code, bar, position);
    return true;
}

bool WinView::OnSize(const ui::Rect& client, ui::SizeKind) {
    // A window lower than one cell still counts as showing a line, so visible_lines is never 0.
    viewport_.visible_lines = std::max(client.Height() / cell_.height, 1);
    viewport_.visible_columns = client.Width() / cell_.width;
    UpdateScrollBars();
    if (HasFocus()) ShowCaret();
    return true;
}

bool WinView::OnMessage(WLMessage& message) {
    note_menu_loop(message);
    return false;
}

bool WinView::OpenDocument(const std::string& path, const DocumentPlacement*) {
    // A failed load leaves the views as they are.
    if (!text_.Load(path)) return false;
    // Carets, selections and scroll positions all refer to the former text, so every text view of
    // the document is reset and not just this one. The cast passes over views of other kinds.
    for (WLWin* view : text_.Views()) {
        if (auto* text_view = dynamic_cast<WinView*>(view)) text_view->ResetView();
    }
    text_.UpdateCaptions();
    ShowCaret();
    return true;
}

void WinView::SetCaretStyle(int style) {
    WLView::SetCaretStyle(style);
    if (HasFocus()) ShowCaret();
}

void WinView::SetFont(const WLFont& font) {
    // The order matters: MeasureFont reads the font from the document, and OnSize counts the
    // visible lines and columns with the new cell size.
    text_.SetFont(font.Font());
    MeasureFont();
    OnSize(ClientRect(), ui::SIZE_RESTORED);
    RequestRepaint();
}

void WinView::LinesChanged(WLWin* sender, int first_line, int count) {
    // The sender is left out, so its caret and scroll position must already fit the change.
    if (sender == this) return;
    viewport_.top_line = after_lines_changed({viewport_.top_line, 0}, first_line, count).line;
    for (TextPosition* position : {&cursor_.caret, &cursor_.selection.start, &cursor_.selection.end})
        *position = after_lines_changed(*position, first_line, count);
    // Set without invalidating, because the old range names lines by numbers that no longer hold.
    shown_selection_ = cursor_.selection;
    UpdateScrollBars();
}

void WinView::ResetView() {
    // Everything in the cursor goes back to its default except the insert mode, which is the
    // user's choice and not part of the text.
    cursor_ = {.insert_mode = cursor_.insert_mode};
    shown_selection_ = {};
    viewport_.top_line = 0;
    viewport_.first_column = 0;
    UpdateScrollBars();
    RequestRepaint();
}

bool WinView::ScrollTo(const Viewport& target) {
    const int lines = std::exchange(viewport_.top_line, target.top_line) - target.top_line;
    const int columns = std::exchange(viewport_.first_column, target.first_column) - target.first_column;
    if (lines == 0 && columns == 0) return false;
    HideCaret();
    // Pixels are moved only if part of the old picture stays in the window. Otherwise all of it is
    // painted anew.
    if (std::abs(lines) < viewport_.visible_lines && std::abs(columns) < viewport_.visible_columns)
        ui::scroll_window(Handle(), columns * cell_.width, lines * cell_.height);
    else
        RequestRepaint();
    UpdateScrollBars();
    return true;
}

void WinView::ShowSelection() {
    if (shown_selection_ == cursor_.selection) return;
    // Both ranges are invalidated: the old one to lose its highlight, the new one to get it.
    InvalidateRange(std::exchange(shown_selection_, cursor_.selection));
    InvalidateRange(cursor_.selection);
}

void WinView::UpdateScrollBars() {
    const ui::Style style = CreateParams().style;
    if (style & ui::WS_VSCROLL) {
        // A text that fits can't scroll: its thumb fills the track, which is the top of it. Any range
        // would leave a sliver of track below a thumb that size, and the sliver looks like the thumb.
        const int scrollable = viewport_.MaxTopLine(text_.LineCount());
        const int range = scrollable > 0 ? Viewport::kThumbRange : 0;
        // The thumb has the share of the track that the window has of the scrollable lines: 30
        // visible lines and 60 scrollable ones make it half of kThumbRange. The max avoids a
        // division by zero for a text that fits.
        ui::set_scroll_range(Handle(), ui::SB_VERT, 0, range,
                             Viewport::kThumbRange * viewport_.visible_lines / std::max(scrollable, 1));
        ui::set_scroll_pos(Handle(), ui::SB_VERT, viewport_.VerticalThumb(text_.LineCount()));
    }
    if (style & ui::WS_HSCROLL) {
        ui::set_scroll_range(Handle(), ui::SB_HORZ, 0, Viewport::kColumnRange - 1, viewport_.visible_columns);
        ui::set_scroll_pos(Handle(), ui::SB_HORZ, viewport_.first_column + 1);
    }
}

void WinView::MeasureFont() {
    WLWindowDC dc;
    dc.Canvas().tools.font = text_.Font();
    const ui::TextMetrics metrics = dc.Metrics();
    // Both sizes are used as divisors, so neither may be 0.
    cell_ = {std::max(metrics.average_width, 1), std::max(metrics.height, 1)};
}

ui::Rect WinView::CaretRect() const {
    // The column is counted from the left edge of the window, where the margin comes before the
    // text.
    const int column = cursor_.caret.column + Viewport::kMargin - viewport_.first_column;
    const int row = cursor_.caret.line - viewport_.top_line;
    ui::Rect rect = CellRect(column, row, column, row);
    if (GetCaretStyle() == CaretStyle::Underline)
        rect = {rect.left, rect.bottom, rect.right, rect.bottom + kCaretThickness};
    else if (GetCaretStyle() != CaretStyle::Block)
        rect.right = rect.left + kCaretThickness;
    return rect;
}
