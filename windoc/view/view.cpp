/*
 * Ties a window to its document: the view fills its parent's client area, hands changes of the
 * modified state to the document, which passes them on to the views, and unregisters itself when
 * it is destroyed.
 */
#include "windoc/view/view.h"

#include <utility>

WLView::WLView(WLWin& frame, std::string class_name, WLDocument& document, int view_number)
    : WLWin(&frame, std::move(class_name)), document_(document), view_number_(view_number) {}

WLView::~WLView() {
    document_.UnregisterView(*this);
}

bool WLView::Create() {
    if (!WLWin::Create()) return false;
    Move(Parent()->ClientRect());
    OnSize(ClientRect(), ui::SIZE_RESTORED);
    return true;
}

void WLView::UpdateCaption() {
    if (WLWin* frame = Parent()) frame->UpdateCaption();
}

void WLView::SetModified(bool modified) {
    document_.SetModified(modified);
    document_.UpdateAllViews();
}

void WLView::UpdateAllViews(int first_column, int first_line, int columns, int lines) {
    document_.UpdateAllViews(first_column, first_line, columns, lines);
}
