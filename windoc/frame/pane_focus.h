// What a pane with keys of its own (a list, a chart) does about the focus.
#pragma once

#include "windoc/frame/window_state.h"

class WLWin;

// While the pane has the focus the user's key map is off, the status panes are empty and the bar is that of
// its kind of window. A member of the pane, which may be destroyed without hearing that it lost the focus.
class PaneFocus {
public:
    PaneFocus() = default;
    PaneFocus(const PaneFocus&) = delete;
    ~PaneFocus() { Lose(); }

    void Gain(WLWin& frame, BarLayout layout);
    void Lose();
};
