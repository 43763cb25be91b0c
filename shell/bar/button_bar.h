// The strip of buttons under the menu bar, and its layouts: one for each kind of active window.
#pragma once

#include <memory>
#include <vector>

#include "windoc/frame/window_state.h"
#include "winpp/ui/history_list.h"
#include "winpp/ui/win.h"

namespace shell {

// The layouts come from the settings, and go back there when the bar is destroyed.
class ButtonBar : public WLWin {
public:
    // Creates its window.
    ButtonBar(WLWin& frame, int id);

    void SetLayout(BarLayout kind);
    BarLayout ShownKind() const { return shown_; }
    // Changes to it appear at the next SetLayout.
    StringArray& ShownLayout() { return *layouts_[static_cast<size_t>(shown_)]; }

private:
    std::vector<std::unique_ptr<HistoryList>> layouts_;
    BarLayout shown_ = BarLayout::Default;
};

}  // namespace shell
