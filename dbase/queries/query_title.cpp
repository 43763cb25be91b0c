/*
 * Draws the column headings and lets their borders be dragged. The widths live in the document
 * alone: edges are added up from them at each use, and a drag writes the new width straight back.
 * Only the dragged column is remembered between mouse messages.
 */
#include "dbase/queries/query_title.h"

#include <algorithm>
#include <cstdlib>

#include "dbase/queries/query_document.h"
#include "dbase/queries/table_painter.h"
#include "winpp/ui/dc.h"

namespace dbase {
namespace {

constexpr int kMinHeight = 18;
constexpr int kTextPadding = 4;
constexpr int kBorderReach = 2;

}  // namespace

QueryTitle::QueryTitle(WLWin& frame, QueryDocument& document)
    : WLWin(&frame, "QueryTitle"), document_(document) {
    Create();
}

int QueryTitle::Height() const {
    // A font 16 high gives a bar of 20; one 10 high would give 14 and is raised to 18.
    return std::max(WLFont(document_.Font().Description()).Metrics().height + kTextPadding, kMinHeight);
}

bool QueryTitle::OnSetFocus(WLWin*) {
    // The bar doesn't keep the focus, so keys go on working in the window below it.
    if (Parent()) Parent()->SetFocus();
    return true;
}

bool QueryTitle::OnMouse(WLMessage& message) {
    const int x = message.point.x;
    if (message.id == ui::WM_LBUTTONDOWN || message.id == ui::WM_RBUTTONDOWN) Parent()->SetFocus();
    if (message.id == ui::WM_LBUTTONDOWN || message.id == ui::WM_LBUTTONDBLCLK) {
        // A double click counts as a press too, since the second of two quick presses arrives as
        // one. Away from a border this leaves no drag.
        dragged_ = BorderAt(x);
        if (dragged_) ui::set_capture(Handle());
    } else if (dragged_ && message.id == ui::WM_MOUSEMOVE && message.flag) {
        // A border beyond the window's edge could not be taken hold of again.
        document_.SetColumnWidth(*dragged_, std::min(x, ClientRect().right - 1) - LeftEdge(*dragged_));
    } else if (dragged_) {
        // Reached by a button's release and also by a move without the flag, so a drag can't
        // outlive the button.
        dragged_.reset();
        ui::release_capture();
    }
    ui::set_window_cursor(Handle(),
                          dragged_ || BorderAt(x) ? ui::Cursor::SplitHorizontal : ui::Cursor::Arrow);
    return true;
}

std::optional<int> QueryTitle::BorderAt(int x) const {
    // The last column's right border is left out. A border at 50 is caught from 48 to 52.
    for (int column = 0; column + 1 < std::ssize(document_.ShownColumns()); ++column) {
        if (std::abs(LeftEdge(column + 1) - x) <= kBorderReach) return column;
    }
    return std::nullopt;
}

int QueryTitle::LeftEdge(int column) const {
    const Columns& columns = document_.ShownColumns();
    int left = 0;
    for (int i = 0; i < column && i < std::ssize(columns); ++i)
        left += columns[i].value;
    return left;
}

bool QueryTitle::OnPaint(WLPaintDC& dc) {
    dc.Canvas().tools.font = document_.Font();
    const std::vector<ui::Rect> rects = cell_rects(ClientRect(), document_.ShownColumns());
    for (std::size_t i = 0; i < rects.size(); ++i)
        dc.Canvas().DrawHeading(rects[i], document_.ColumnTitles()[i]);
    return true;
}

bool QueryTitle::OnSize(const ui::Rect&, ui::SizeKind) {
    Invalidate();
    return true;
}

}  // namespace dbase
