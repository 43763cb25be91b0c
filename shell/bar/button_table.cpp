/*
 * Holds the commands that can be put on the bar and turns the text of a layout entry into a row of
 * that table. A negative number stands for a gap, and any other is an index. Callers tell a gap
 * from an unknown index with is_layout_gap, as layout_action returns null for both.
 */
#include "shell/bar/button_table.h"

#include "windoc/commands/command_ids.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

// Rows count from 0, so "8" is File New and "21" is Help. A new row belongs at the end: one put in
// the middle would shift the meaning of every later index, in the default layouts as well. The
// picture must match a name in the drawings exactly, or the button gets an empty picture.
constexpr ButtonAction kButtons[] = {
    {"BmpAbout", "About", cmd::kAbout},
    {"BmpCascade", "Cascade", cmd::kCascade},
    {"BmpDOSCmd", "DOS Command", cmd::kDosCommand},
    {"BmpUndo", "Edit Undo", cmd::kUndo},
    {"BmpRedo", "Edit Redo", cmd::kRedo},
    {"BmpCut", "Edit Cut", cmd::kCut},
    {"BmpCopy", "Edit Copy", cmd::kCopy},
    {"BmpPaste", "Edit Paste", cmd::kPaste},
    {"BmpFileNew", "File New", cmd::kNew},
    {"BmpFileOpen", "File Open", cmd::kOpen},
    {"BmpFileSave", "File Save", cmd::kSave},
    {"BmpFileSaveAll", "File Save All", cmd::kSaveAll},
    {"BmpFileSaveAs", "File Save As", cmd::kSaveAs},
    {"BmpPrint", "File Print", cmd::kPrint},
    {"BmpFind", "Find", cmd::kFind},
    {"BmpFindBrack", "Find bracket", cmd::kFindBracket},
    {"BmpFindFun", "Find function", cmd::kFindFunction},
    {"BmpFindFiles", "Find in Files", cmd::kFindFiles},
    {"BmpFindNext", "Find next", cmd::kFindNext},
    {"BmpFindPrev", "Find previous", cmd::kFindPrevious},
    {"BmpListFound", "Found files", cmd::kListFoundFiles},
    {"BmpHelp", "Help", cmd::kHelp},
    {"BmpVCInit", "New Version Archive", cmd::kPlaceUnderControl},
    {"BmpNextWin", "Next Window", cmd::kNextWindow},
    {"BmpPrevWin", "Previous Window", cmd::kPreviousWindow},
    {"BmpTileHorz", "Tile Horiz", cmd::kTileHorizontally},
    {"BmpTileVert", "Tile Vert", cmd::kTileVertically},
    {"BmpLower", "To lower case", action::kLowercase},
    {"BmpUpper", "To upper case", action::kUppercase},
    {"BmpVCPut", "Version CI (put)", cmd::kCheckIn},
    {"BmpVCGet", "Version CO (get)", cmd::kCheckOut},
    {"BmpVCInfo", "Version Status", cmd::kVersionStatus},
    {"BmpVCUget", "Version unlock", cmd::kUnlock},
    {"BmpNewmail", "Network New", cmd::kNewMail},
    {"BmpChkMail", "Network Inbasket", cmd::kInBasket},
};

}  // namespace

std::span<const ButtonAction> ButtonTable() {
    return kButtons;
}

bool is_layout_gap(std::string_view entry) {
    return leading_int(entry) < 0;
}

// The cast turns -1 into the largest size_t, so the single comparison rejects negative numbers as
// well as those past the end.
const ButtonAction* layout_action(std::string_view entry) {
    const auto index = static_cast<size_t>(leading_int(entry));
    return index < std::size(kButtons) ? &kButtons[index] : nullptr;
}

}  // namespace shell
