// The key map of a first start, and the dialog in which the user changes it.
#pragma once

#include "winpp/ui/key_map.h"

namespace key_dialog_id {
constexpr int kFunctions = 872;
constexpr int kCurrentKeys = 873;
constexpr int kKeys = 874;
constexpr int kAssign = 875;
constexpr int kUnassign = 876;
constexpr int kMappedTo = 877;
constexpr int kDefault = 878;
}  // namespace key_dialog_id

KeyMap build_default_key_map();

// The Keyboard Assignments dialog. Every change takes effect at once.
void edit_key_assignments(WLWin& parent, KeyMap& keys);
