// What the message window and the project window share: an MDI child filled by one list, which has keys
// of its own and a pop-up menu.
#pragma once

#include <string>
#include <vector>

#include "windoc/frame/document_frame.h"
#include "windoc/frame/pane_focus.h"
#include "winpp/ui/key_map.h"
#include "winpp/ui/list_control.h"

namespace shell {

// The user's key map is off while the list has the focus, so that keys such as Delete can be the list's.
struct ListKeys {
    std::vector<KeyBinding> own;
    std::vector<int> assigned_commands;  // these still answer to the keys that the user has given them
};

class ListWindow : public DocumentFrame {
public:
    static constexpr int kListId = -1;

    BarLayout Layout() const { return layout_; }
    const ui::Menu& Popup() const { return popup_; }

    bool CanPaste() const override { return false; }
    bool OnClose() override;
    bool OnCommand(int id, int code) override;
    bool OnMessage(WLMessage& message) override;

protected:
    ListWindow(std::string class_name, WLMDIFrame& main_frame, WLDocument* document,
               const DocumentPlacement* placement, BarLayout layout, ui::Menu popup);

    WLListBox& List() const { return static_cast<WLListBox&>(*ActiveView()); }

private:
    BarLayout layout_;
    ui::Menu popup_;
};

// Its commands, from keys or from the pop-up menu, go to its window.
class ListPane : public WLListBox {
public:
    ListPane(ListWindow& window, ListKeys keys);

    bool Create() override;
    bool OnKey(WLMessage& message) override;
    bool OnMouse(WLMessage& message) override;
    bool OnSetFocus(WLWin* losing) override;
    bool OnKillFocus(WLWin* gaining) override;

private:
    ListWindow& Window() const { return static_cast<ListWindow&>(*Parent()); }
    std::optional<int> CommandOfKey(int key) const;

    ListKeys keys_;
    PaneFocus focus_;
};

}  // namespace shell
