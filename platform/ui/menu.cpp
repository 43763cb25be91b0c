/*
 * Makes menu items and changes them by id. Every lookup and change goes through one recursive walk
 * over the shared item tree, so all copies of a Menu see the change; a null Menu is left alone.
 */
#include "platform/ui/menu.h"

#include <functional>

namespace ui {
namespace {

// Visits an item before its children, and goes on after a match because ids may repeat. Separators
// and pop-ups keep id 0, so 0 matches them all.
void for_each_with_id(std::vector<MenuItem>& items, int id, const std::function<void(MenuItem&)>& action) {
    for (MenuItem& item : items) {
        if (item.id == id) action(item);
        for_each_with_id(item.items, id, action);
    }
}

}  // namespace

MenuItem separator() {
    return {};
}

MenuItem popup(std::string text, std::vector<MenuItem> items) {
    return {.text = std::move(text), .items = std::move(items)};
}

Menu::Menu(std::vector<MenuItem> items) : items_(std::make_shared<std::vector<MenuItem>>(std::move(items))) {}

// The pointer leads into the menu's own vectors, so adding or removing items can invalidate it.
MenuItem* Menu::Find(int id) const {
    MenuItem* first = nullptr;
    if (items_) for_each_with_id(*items_, id, [&](MenuItem& item) { first = first ? first : &item; });
    return first;
}

void Menu::Enable(int id, bool enabled) const {
    if (items_) for_each_with_id(*items_, id, [&](MenuItem& item) { item.enabled = enabled; });
}

void Menu::Check(int id, bool checked) const {
    if (items_) for_each_with_id(*items_, id, [&](MenuItem& item) { item.checked = checked; });
}

void Menu::SetText(int id, const std::string& text) const {
    if (items_) for_each_with_id(*items_, id, [&](MenuItem& item) { item.text = text; });
}

}  // namespace ui
