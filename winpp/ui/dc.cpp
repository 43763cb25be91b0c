/*
 * Implements drawing contexts that save a canvas's tools when they are made and put them back when
 * they end. Contexts that make their own canvas share its ownership, while the others borrow one
 * that must outlive them.
 */
#include "winpp/ui/dc.h"

#include <utility>

#include "platform/ui/desktop.h"
#include "winpp/ui/win.h"

WLDC::WLDC(ui::Canvas& canvas) : canvas_(&canvas), original_(canvas.tools) {}

// The delegated constructor uses the canvas before the pointer is moved into keeper_.
WLDC::WLDC(std::shared_ptr<ui::Canvas> canvas) : WLDC(*canvas) {
    keeper_ = std::move(canvas);
}

WLDC::~WLDC() {
    // Members are destroyed after this body, so a canvas held by keeper_ still exists here.
    RestoreObjects();
}

void WLDC::SetTabStops(std::vector<int> stops, int origin) {
    tab_stops_ = std::move(stops);
    tab_origin_ = origin;
}

void WLDC::TabbedTextOut(ui::Point at, std::string_view text) {
    canvas_->TabbedTextOut(at, text, tab_stops_, tab_origin_);
}

bool WLDC::DrawBitmap(const ui::Rect& rect, ui::Picture picture) {
    if (!picture) return false;
    canvas_->DrawPicture(rect, picture);
    return true;
}

WLWindowDC::WLWindowDC() : WLDC(std::make_shared<ui::Canvas>()) {}

WLMemoryDC::WLMemoryDC(const ui::Rect& area) : WLDC(std::make_shared<ui::Canvas>(area)), area_(area) {}

void WLMemoryDC::CopyTo(WLDC& target) const {
    // An area whose corner is (10, 20) lands at (10, 20) in the target.
    target.Canvas().DrawCanvas({area_.left, area_.top}, Canvas());
}

WLDrawItemDC::WLDrawItemDC(const ui::Message& draw_item)
    : WLDC(*draw_item.canvas), rect_(draw_item.rect), row_(draw_item.position), selected_(draw_item.flag) {}

WLRect WLRect::FromWindow(const WLWin* window) {
    return {window ? window->ClientRect() : ui::screen_rect()};
}

void WLRect::Normalize() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}
