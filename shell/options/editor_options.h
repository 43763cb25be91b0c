// Options, Editor Options: the caret, saving habits and the buttons of the bar.
#pragma once

class StringArray;
class WLWin;

namespace shell {

// The layout is edited in place, and keeps its changes even after Cancel. True for OK.
bool edit_editor_options(WLWin& parent, StringArray& layout);

}  // namespace shell
