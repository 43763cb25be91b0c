// Menus are plain data, which the layer shows afresh each time one opens:
//
//     Menu bar({popup("&File", {{kNew, "&New\tCtrl+N"}, separator(), {kExit, "E&xit"}})});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/handle.h"

namespace ui {

struct MenuItem {
    int id = 0;
    std::string text;             // '&' marks the mnemonic; what follows a tab is shown as the key
    std::vector<MenuItem> items;  // of a pop-up
    bool enabled = true;
    bool checked = false;
};

MenuItem separator();
MenuItem popup(std::string text, std::vector<MenuItem> items);

// A shared handle: copies are the same menu and compare equal. A maximized MDI child adds no item.
class Menu {
public:
    Menu() = default;
    explicit Menu(std::vector<MenuItem> items);
    explicit operator bool() const { return items_ != nullptr; }
    bool operator==(const Menu&) const = default;

    std::vector<MenuItem>& Items() const { return *items_; }
    // The first item with that id, at any depth.
    MenuItem* Find(int id) const;
    // These change every item with the id, and ignore an id that the menu lacks.
    void Enable(int id, bool enabled) const;
    void Check(int id, bool checked) const;
    void SetText(int id, const std::string& text) const;

private:
    std::shared_ptr<std::vector<MenuItem>> items_;
};

Menu window_menu(Window frame);
// Shows changes to the items of the bar itself.
void draw_menu_bar(Window frame);
// Opens the menu and returns at once. The owner gets WM_INITMENU, WM_MENUSELECT and the WM_COMMAND.
void track_popup_menu(const Menu& menu, Point on_screen, Window owner);

}  // namespace ui
