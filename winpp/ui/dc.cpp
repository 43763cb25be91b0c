#include "winpp/ui/dc.h"

#include <utility>

WLDC::WLDC(ui::Canvas& canvas) : canvas_(&canvas), original_(canvas.tools) {}

WLDC::WLDC(std::shared_ptr<ui::Canvas> canvas) : WLDC(*canvas) {
    keeper_ = std::move(canvas);
}

WLDC::~WLDC() {
    RestoreObjects();
}

void WLDC::TabbedTextOut(ui::Point at, std::string_view text) {
    canvas_->TabbedTextOut(at, text, {}, 0);
}

bool WLDC::DrawBitmap(const ui::Rect& rect, ui::Picture picture) {
    if (!picture) return false;
    canvas_->DrawPicture(rect, picture);
    return true;
}

WLWindowDC::WLWindowDC() : WLDC(std::make_shared<ui::Canvas>()) {}

WLDrawItemDC::WLDrawItemDC(const ui::Message& draw_item)
    : WLDC(*draw_item.canvas), rect_(draw_item.rect), row_(draw_item.position), selected_(draw_item.flag) {}
