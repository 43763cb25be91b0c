/*
 * Routes a window's owner-draw messages to the handler registered for the control's id. A handler
 * registers through its window when constructed and leaves the list when destroyed. If the list
 * goes first, it clears the handlers' back pointers, so that their destructors don't reach for it.
 */
#include "winpp/ui/owner_draw.h"

#include <algorithm>

WLOwnerDraw::WLOwnerDraw(WLWin& window, int control_id) : control_id_(control_id) {
    window.AddOwnerDraw(*this);
}

WLOwnerDraw::~WLOwnerDraw() {
    if (list_) list_->Remove(*this);
}

WLOwnerDrawList::~WLOwnerDrawList() {
    for (WLOwnerDraw* handler : handlers_)
        handler->list_ = nullptr;
}

void WLOwnerDrawList::Add(WLOwnerDraw& handler) {
    // Goes to the front, so that Find meets the newest first: a second handler for the same
    // control hides the earlier one until it is removed.
    handlers_.insert(handlers_.begin(), &handler);
    handler.list_ = this;
}

void WLOwnerDrawList::Remove(WLOwnerDraw& handler) {
    std::erase(handlers_, &handler);
    handler.list_ = nullptr;
}

WLOwnerDraw* WLOwnerDrawList::Find(int control_id) const {
    const auto found = std::ranges::find(handlers_, control_id, &WLOwnerDraw::GetControlId);
    return found == handlers_.end() ? nullptr : *found;
}

bool WLOwnerDrawList::Dispatch(WLMessage& message) const {
    WLOwnerDraw* handler = Find(message.command);
    if (!handler) return false;
    switch (message.id) {
    case ui::WM_DRAWITEM: {
        WLDrawItemDC dc(message);
        handler->DrawItem(dc, message.data);
        return true;
    }
    case ui::WM_MEASUREITEM: message.result = handler->MeasureItem(message.data).height; return true;
    case ui::WM_COMPAREITEM:
        message.result = handler->CompareItem(message.data, message.other_data);
        return true;
    case ui::WM_DELETEITEM: handler->DeleteItem(message.data); return true;
    default: return false;
    }
}
