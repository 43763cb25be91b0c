#include "windoc/commands/command_table.h"

#include <algorithm>

#include "platform/ui/keys.h"
#include "windoc/commands/command_ids.h"
#include "winpp/base/text.h"
#include "winpp/ui/key_map.h"

namespace {

constexpr NamedCommand kCommandTable[] = {
    {cmd::kNew, "File New"},
    {cmd::kOpen, "File Open"},
    {cmd::kClose, "File Close"},
    {cmd::kSave, "File Save"},
    {cmd::kSaveAs, "File Save As"},
    {cmd::kSaveAll, "File Save All"},
    {cmd::kInsertFile, "File Insert"},
    {cmd::kRevert, "File Revert"},
    {cmd::kSaveSelection, "File Save Selection As"},
    {cmd::kPageSetup, "File Page Setup"},
    {cmd::kPrint, "File Print"},
    {cmd::kCompareFiles, "File Compare"},
    {cmd::kExit, "File Exit"},
    {cmd::kUndo, "Edit Undo Action"},
    {cmd::kRedo, "Edit Redo Action"},
    {cmd::kSelectAll, "Edit Select All"},
    {cmd::kRecordMacro, "Edit Record Macro"},
    {cmd::kPlayMacro, "Edit Replay Macro"},
    {cmd::kFind, "Search Find"},
    {cmd::kFindNext, "Search Find Next"},
    {cmd::kFindPrevious, "Search Find Previous"},
    {cmd::kReplace, "Search Replace"},
    {cmd::kFindBracket, "Search Find Bracket"},
    {cmd::kFindFunction, "Search Find functions"},
    {cmd::kFindFiles, "Search Find Files"},
    {cmd::kListFoundFiles, "Search List Files"},
    {cmd::kGotoLine, "Search Goto Line"},
    {cmd::kGotoBookmark, "Search Goto Bookmark"},
    {cmd::kSetBookmark, "Search Set Bookmark"},
    {cmd::kNewProject, "Lint New Lint File"},
    {cmd::kOpenProject, "Lint Open Lint File"},
    {cmd::kEditProject, "Lint Edit Lint File"},
    {cmd::kLintSource, "Lint Lint Source"},
    {cmd::kPreprocess, "Lint Preprocess"},
    {cmd::kPrototypes, "Lint Prototypes"},
    {cmd::kDependencies, "Lint Dependancies"},
    {cmd::kMessageWindow, "Lint Message"},
    {cmd::kVersionStatus, "Lint VersionStatus"},
    {cmd::kDosCommand, "Lint DOSCommand"},
    {cmd::kFont, "Options Font"},
    {cmd::kDocumentOptions, "Options Document"},
    {cmd::kEditorOptions, "Options Edit Pref"},
    {cmd::kFileTypeOptions, "Options File Type"},
    {cmd::kKeyAssignments, "Options Key Assign"},
    {cmd::kLintOptions, "Options Checking"},
    {cmd::kVersionControlOptions, "Options VersionControl"},
    {cmd::kMailSetup, "Options Mail Setup"},
    {cmd::kInBasket, "Network In Basket"},
    {cmd::kNewMail, "Network New Mail"},
    {cmd::kMailFolders, "Network Mail Folders"},
    {cmd::kWorkGroups, "Network Work Groups"},
    {cmd::kUsers, "Network Users"},
    {cmd::kProjects, "Network Projects"},
    {cmd::kNotifications, "Network Notifications"},
    {cmd::kNewWindow, "Window New"},
    {cmd::kCascade, "Window Cascade"},
    {cmd::kTileHorizontally, "Window Tile Horiz"},
    {cmd::kTileVertically, "Window Tile Vert"},
    {cmd::kArrangeIcons, "Window Arrange Icons"},
    {cmd::kCloseAll, "Window Close All"},
    {cmd::kNextWindow, "Window Next"},
    {cmd::kHelp, "Help"},
    {cmd::kUsingHelp, "Help Using Help"},
    {cmd::kAbout, "Help About"},
    {action::kClearSelection, "Clear Selection"},
    {action::kCopySelection, "Copy Selection"},
    {action::kCutSelection, "Cut Selection"},
    {action::kDeleteLine, "Delete Line"},
    {cmd::kDelete, "Delete Selection"},
    {action::kBuffBottom, "Goto Buff Bot"},
    {action::kBuffTop, "Goto Buff Top"},
    {action::kInsertOvertype, "Insert/Overtype"},
    {action::kLeft, "Left"},
    {action::kLineDown, "Line Down"},
    {action::kLineEnd, "Line End"},
    {action::kLineStart, "Line Start"},
    {action::kLineUp, "Line Up"},
    {action::kLowercase, "Lowercase"},
    {action::kPageDown, "Page Down"},
    {action::kPageUp, "Page Up"},
    {action::kPaste, "Paste"},
    {action::kRight, "Right"},
    {action::selecting(action::kLeft), "Select Left"},
    {action::selecting(action::kLineDown), "Select Line Down"},
    {action::selecting(action::kLineUp), "Select Line Up"},
    {action::selecting(action::kPageDown), "Select Page Down"},
    {action::selecting(action::kPageUp), "Select Page Up"},
    {action::selecting(action::kRight), "Select Right"},
    {action::selecting(action::kWordLeft), "Select Word Left"},
    {action::selecting(action::kWordRight), "Select Word Right"},
    {action::selecting(action::kBuffBottom), "Select to Buff Bot"},
    {action::selecting(action::kBuffTop), "Select to Buff Top"},
    {action::selecting(action::kLineEnd), "Select to Line End"},
    {action::selecting(action::kLineStart), "Select to Line Start"},
    {action::selecting(action::kWindowBottom), "Select to Window Bot"},
    {action::selecting(action::kWindowTop), "Select to Wondow Top"},
    {action::kUppercase, "Uppercase"},
    {action::kWordLeft, "Word Left"},
    {action::kWordRight, "Word Right"},
    {action::kWindowBottom, "Window Bottom"},
    {action::kWindowTop, "Window Top"},
};

// clang-format off
constexpr const char* kKeyNameTable[] = {
    "Alt-A", "Alt-B", "Alt-Backspace", "Alt-C", "Alt-D", "Alt-E", "Alt-Escape", "Alt-F", "Alt-F1", "Alt-F2",
    "Alt-F3", "Alt-F4", "Alt-F5", "Alt-F6", "Alt-F7", "Alt-F8", "Alt-F9", "Alt-F10", "Alt-G", "Alt-H",
    "Alt-I", "Alt-J", "Alt-K", "Alt-L", "Alt-M", "Alt-N", "Alt-O", "Alt-P", "Alt-Q", "Alt-R", "Alt-S",
    "Alt-T", "Alt-U", "Alt-V", "Alt-W", "Alt-X", "Alt-Y", "Alt-Z", "Ctrl-A", "Ctrl-B", "Ctrl-Backspace",
    "Ctrl-C", "Ctrl-D", "Ctrl-Delete", "Ctrl-Down", "Ctrl-E", "Ctrl-End", "Ctrl-Escape", "Ctrl-F",
    "Ctrl-F1", "Ctrl-F2", "Ctrl-F3", "Ctrl-F4", "Ctrl-F5", "Ctrl-F6", "Ctrl-F7", "Ctrl-F8", "Ctrl-F9",
    "Ctrl-F10", "Ctrl-G", "Ctrl-H", "Ctrl-Home", "Ctrl-I", "Ctrl-Insert", "Ctrl-J", "Ctrl-K", "Ctrl-L",
    "Ctrl-Left", "Ctrl-M", "Ctrl-N", "Ctrl-O", "Ctrl-P", "Ctrl-Page Down", "Ctrl-Page Up", "Ctrl-Q",
    "Ctrl-R", "Ctrl-Right", "Ctrl-S", "Ctrl-T", "Ctrl-U", "Ctrl-Up", "Ctrl-V", "Ctrl-W", "Ctrl-X", "Ctrl-Y",
    "Ctrl-Z", "Delete", "Down", "End", "Escape", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "Home", "Insert", "Left", "Page Down", "Page Up", "Right", "Shift-Backspace",
    "Shift-Ctrl-Backspace", "Shift-Ctrl-Delete", "Shift-Ctrl-Down", "Shift-Ctrl-End", "Shift-Ctrl-Escape",
    "Shift-Ctrl-F1", "Shift-Ctrl-F2", "Shift-Ctrl-F3", "Shift-Ctrl-F4", "Shift-Ctrl-F5", "Shift-Ctrl-F6",
    "Shift-Ctrl-F7", "Shift-Ctrl-F8", "Shift-Ctrl-F9", "Shift-Ctrl-F10", "Shift-Ctrl-Home",
    "Shift-Ctrl-Insert", "Shift-Ctrl-Left", "Shift-Ctrl-Right", "Shift-Ctrl-Page Down",
    "Shift-Ctrl-Page Up", "Shift-Ctrl-Up", "Shift-Delete", "Shift-Down", "Shift-End", "Shift-Escape",
    "Shift-F1", "Shift-F2", "Shift-F3", "Shift-F4", "Shift-F5", "Shift-F6", "Shift-F7", "Shift-F8",
    "Shift-F9", "Shift-F10", "Shift-Home", "Shift-Insert", "Shift-Left", "Shift-Right", "Shift-Page Down",
    "Shift-Page Up", "Shift-Up", "Up",
};
// clang-format on

constexpr DefaultKeyBinding kDefaultKeyBindings[] = {
    {"Page Up", action::kPageUp},
    {"Page Down", action::kPageDown},
    {"Up", action::kLineUp},
    {"Down", action::kLineDown},
    {"Ctrl-Home", action::kBuffTop},
    {"Ctrl-End", action::kBuffBottom},
    {"Home", action::kLineStart},
    {"End", action::kLineEnd},
    {"Left", action::kLeft},
    {"Right", action::kRight},
    {"Ctrl-Left", action::kWordLeft},
    {"Ctrl-Right", action::kWordRight},
    {"Ctrl-Page Up", action::kWindowTop},
    {"Ctrl-Page Down", action::kWindowBottom},
    {"Shift-Page Up", action::selecting(action::kPageUp)},
    {"Shift-Page Down", action::selecting(action::kPageDown)},
    {"Shift-Up", action::selecting(action::kLineUp)},
    {"Shift-Down", action::selecting(action::kLineDown)},
    {"Shift-Ctrl-Home", action::selecting(action::kBuffTop)},
    {"Shift-Ctrl-End", action::selecting(action::kBuffBottom)},
    {"Shift-Home", action::selecting(action::kLineStart)},
    {"Shift-End", action::selecting(action::kLineEnd)},
    {"Shift-Left", action::selecting(action::kLeft)},
    {"Shift-Right", action::selecting(action::kRight)},
    {"Shift-Ctrl-Left", action::selecting(action::kWordLeft)},
    {"Shift-Ctrl-Right", action::selecting(action::kWordRight)},
    {"Shift-Ctrl-Page Up", action::selecting(action::kWindowTop)},
    {"Shift-Ctrl-Page Down", action::selecting(action::kWindowBottom)},
    {"Escape", action::kClearSelection},
    {"Ctrl-X", action::kCutSelection},
    {"Shift-Delete", action::kCutSelection},
    {"Ctrl-Y", action::kDeleteLine},
    {"Ctrl-C", action::kCopySelection},
    {"Ctrl-Insert", action::kCopySelection},
    {"Ctrl-V", action::kPaste},
    {"Shift-Insert", action::kPaste},
    {"Ctrl-P", cmd::kPrint},
    {"Alt-X", cmd::kExit},
    {"Alt-Backspace", cmd::kUndo},
    {"Shift-Backspace", cmd::kRedo},
    {"Ctrl-S", cmd::kFind},
    {"F3", cmd::kFindNext},
    {"Ctrl-F3", cmd::kFindPrevious},
    {"F4", cmd::kFindBracket},
    {"Ctrl-G", cmd::kGotoLine},
    {"Ctrl-B", cmd::kGotoBookmark},
    {"Alt-B", cmd::kSetBookmark},
    {"Shift-F5", cmd::kCascade},
    {"Shift-F4", cmd::kTileVertically},
    {"Ctrl-F6", cmd::kNextWindow},
    {"F9", cmd::kLintSource},
    {"F8", cmd::kPreprocess},
    {"F7", cmd::kPrototypes},
    {"F6", cmd::kDependencies},
    {"F1", cmd::kHelp},
    {"Insert", action::kInsertOvertype},
    {"F2", action::kUppercase},
    {"Ctrl-F2", action::kLowercase},
};

struct KeyLabel {
    std::string_view label;
    int code;
};

constexpr KeyLabel kKeyLabels[] = {
    {"Shift", kKeyShift},       {"Ctrl", kKeyCtrl},        {"Alt", kKeyAlt},
    {"Backspace", ui::VK_BACK}, {"Escape", ui::VK_ESCAPE}, {"Page Up", ui::VK_PRIOR},
    {"Page Down", ui::VK_NEXT}, {"End", ui::VK_END},       {"Home", ui::VK_HOME},
    {"Left", ui::VK_LEFT},      {"Up", ui::VK_UP},         {"Right", ui::VK_RIGHT},
    {"Down", ui::VK_DOWN},      {"Insert", ui::VK_INSERT}, {"Delete", ui::VK_DELETE},
};

// A label from the table above, a letter, or a function key.
int label_code(std::string_view label) {
    const auto* named = std::ranges::find(kKeyLabels, label, &KeyLabel::label);
    if (named != std::end(kKeyLabels)) return named->code;
    return label.size() == 1 ? label.front() : ui::VK_F1 - 1 + leading_int(label.substr(1));
}

int spelled_code(std::string_view name) {
    int code = kKeyVirtual;
    for (const std::string& label : split(name, "-"))
        code |= label_code(label);
    return code;
}

}  // namespace

std::span<const NamedCommand> command_table() {
    return kCommandTable;
}

std::span<const char* const> key_name_table() {
    return kKeyNameTable;
}

std::span<const DefaultKeyBinding> default_key_bindings() {
    return kDefaultKeyBindings;
}

const char* command_name(int id) {
    const auto* found = std::ranges::find(kCommandTable, id, &NamedCommand::id);
    return found == std::end(kCommandTable) ? nullptr : found->name;
}

int command_id(std::string_view name) {
    const auto* found = std::ranges::find(kCommandTable, name, &NamedCommand::name);
    return found == std::end(kCommandTable) ? 0 : found->id;
}

const char* key_name(int code) {
    const auto* found = std::ranges::find(kKeyNameTable, code, spelled_code);
    return found == std::end(kKeyNameTable) ? nullptr : *found;
}

int named_key_code(std::string_view name) {
    return std::ranges::count(kKeyNameTable, name) ? spelled_code(name) : 0;
}
