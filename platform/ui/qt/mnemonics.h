// Replayed keys pass by Qt's shortcut map, so the layer looks mnemonics up itself.
#pragma once

class QWidget;

namespace ui::qt {

// Opens the menu, presses the button or focuses the labelled item whose mnemonic is the Qt key.
bool trigger_mnemonic(QWidget* top_level, int key);

}  // namespace ui::qt
