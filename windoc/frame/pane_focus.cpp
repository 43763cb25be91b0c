/*
 * Remembers which pane last switched the key map off, so that only that pane's Lose switches it on
 * again.
 */
#include "windoc/frame/pane_focus.h"

#include "winpp/ui/app.h"

namespace {

const PaneFocus* key_holder = nullptr;

}  // namespace

void PaneFocus::Gain(WLWin& frame, BarLayout layout) {
    key_holder = this;
    app().EnableKeyMap(false);
    want_bar_layout(layout);
    frame.OnMenuSelect(kStatusText, kStatusClearState, {});
}

void PaneFocus::Lose() {
    // If B gains the focus before A loses it, A's late call must not give B's keys away.
    if (key_holder != this) return;
    key_holder = nullptr;
    if (WLApp* application = WLApp::Current()) application->EnableKeyMap(true);
}
