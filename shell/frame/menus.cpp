/*
 * Holds the command tables from which the menu bar is built, and answers questions about a command
 * by its id. make_menu_bar turns the tables into items, without key names; show_bound_keys then
 * writes the keys into the finished menu, and can run again after the bindings change. It and
 * command_help both look an id up through find_command, so one row serves an item's text, its keys
 * and its help on the status line.
 */
#include "shell/frame/menus.h"

#include <cstring>
#include <span>

#include "windoc/commands/command_ids.h"
#include "windoc/commands/command_table.h"

namespace shell {
namespace {

// An id of 0 marks a separator, and a twin of 0 means that there is none, so 0 can't be the id of
// a real command.
struct Command {
    int id = 0;
    const char* text = "";
    const char* help = "";
    int twin = 0;  // the command that keys are bound to in its place
};

constexpr Command kSeparator;

// These 17 rows and the separator that goes in front of the recent files make up the 18 of
// kFixedFileItems, which must change with any row added or removed here, separators included.
constexpr Command kFileMenu[] = {
    {cmd::kNew, "&New", "Start a new document"},
    {cmd::kOpen, "&Open...", "Open a file"},
    {cmd::kClose, "C&lose", "Close the active window"},
    kSeparator,
    {cmd::kSave, "&Save", "Save the active document"},
    {cmd::kSaveAs, "Save &As...", "Save the active document under a new name"},
    {cmd::kSaveAll, "Sa&ve All", "Save every changed document"},
    {cmd::kInsertFile, "&Insert...", "Insert a file at the cursor"},
    {cmd::kRevert, "&Revert", "Discard the changes and read the file again"},
    {cmd::kSaveSelection, "Save S&election As...", "Write the selected text to a file"},
    kSeparator,
    {cmd::kPageSetup, "Page Set&up...", "Set the margins, headings and font for printing"},
    {cmd::kPrint, "&Print", "Print the active document"},
    kSeparator,
    {cmd::kCompareFiles, "&Compare...", "Step through the differences between two files"},
    kSeparator,
    {cmd::kExit, "E&xit", "Leave Dovik, offering to save what has changed"},
};

// Cut, Copy and Paste have twins: a key bound to action::kCutSelection is shown behind Cut just
// like one bound to cmd::kCut. Without the twin, such a key would be missing from the menu.
constexpr Command kEditMenu[] = {
    {cmd::kUndo, "&Undo", "Take back the last change"},
    {cmd::kRedo, "R&edo", "Make the change again that was last taken back"},
    kSeparator,
    {cmd::kCut, "Cu&t", "Move the selection to the clipboard", action::kCutSelection},
    {cmd::kCopy, "&Copy", "Copy the selection to the clipboard", action::kCopySelection},
    {cmd::kPaste, "&Paste", "Insert the clipboard's text at the cursor", action::kPaste},
    {cmd::kDelete, "&Delete", "Delete the selection"},
    {cmd::kSelectAll, "Select &All", "Select the whole document"},
    kSeparator,
    {cmd::kRecordMacro, "&Record Macro", "Start or stop recording keystrokes"},
    {cmd::kPlayMacro, "Play Back &Macro", "Repeat the recorded keystrokes"},
};

// The letter behind each & occurs once in this menu, so F finds, N repeats and U lists the
// functions. A new row needs a letter that is still free, since in a Windows menu a shared letter
// only moves the highlight.
constexpr Command kSearchMenu[] = {
    {cmd::kFind, "&Find...", "Search the active window for a text or a regular expression"},
    {cmd::kFindNext, "Find &Next", "Repeat the last search forwards"},
    {cmd::kFindPrevious, "Find &Previous", "Repeat the last search backwards"},
    {cmd::kReplace, "&Replace...", "Replace one text by another"},
    {cmd::kFindBracket, "Find Matching Brac&ket", "Go to the partner of the bracket at the cursor"},
    {cmd::kFindFunction, "Find f&unctions", "List the functions that are defined, and go to one"},
    kSeparator,
    {cmd::kFindFiles, "Find Files &Containing...", "Search the files of a directory for a text"},
    {cmd::kListFoundFiles, "&List Found Files...", "Show the files that the last search found"},
    kSeparator,
    {cmd::kGotoLine, "&Goto Line...", "Go to a line by its number"},
    {cmd::kGotoBookmark, "Goto Book &Mark...", "Go to a place that was marked earlier"},
    {cmd::kSetBookmark, "Set &Book Mark", "Mark the line of the cursor"},
};

constexpr Command kLintMenu[] = {
    {cmd::kNewProject, "&New Lint File...", "Start a project: files that are checked together"},
    {cmd::kOpenProject, "&Open Lint File...", "Open a project"},
    {cmd::kEditProject, "&Edit Lint File...", "Change the checking options of the active project"},
    kSeparator,
    {cmd::kLintSource, "&Lint Source...", "Check the active file or project"},
    {cmd::kPreprocess, "&Preprocess...", "Show the active file as the preprocessor leaves it"},
    {cmd::kPrototypes, "&Generate prototypes...", "Write a prototype for every function that is defined"},
    {cmd::kDependencies, "&Dependancies...", "List the included files, in the form of a makefile"},
    {cmd::kMessageWindow, "&Message", "Show the messages of the last run"},
    kSeparator,
    {cmd::kVersionStatus, "&Version Status...", "Show and change the file's state in version control"},
    {cmd::kDosCommand, "&Run DOS Command", "Run the command of this file's type"},
};

constexpr Command kOptionsMenu[] = {
    {cmd::kFont, "&Font...", "Choose the editor's font"},
    {cmd::kDocumentOptions, "&Document Options...",
     "Set the tabs, margin and indenting of the active document"},
    {cmd::kEditorOptions, "&Editor Options...", "Set the cursor, backups, autosave and the toolbar"},
    {cmd::kFileTypeOptions, "&File Type Options...",
     "Set the colours, keywords and command of each type of file"},
    {cmd::kKeyAssignments, "&Key Assignments...", "Bind keys to commands"},
    kSeparator,
    {cmd::kLintOptions, "&Lint Options...", "Choose the compiler, include directories and warnings"},
    {cmd::kVersionControlOptions, "&Version Control...", "Set up PVCS or RCS"},
    {cmd::kMailSetup, "&Mail Setup...", "Join a team, or start one"},
};

constexpr Command kNetworkMenu[] = {
    {cmd::kInBasket, "&In Basket...", "Read your new mail"},
    {cmd::kNewMail, "&New Mail...", "Write a message"},
    {cmd::kMailFolders, "&Mail Folders...", "Read the mail that you have kept"},
    kSeparator,
    {cmd::kWorkGroups, "&Work Groups...", "List the work groups, their permissions and notifications"},
    {cmd::kUsers, "&Users...", "List the team's users"},
    {cmd::kProjects, "&Projects...", "List the team's projects, and open their problem records"},
    kSeparator,
    {cmd::kNotifications, "&Notifications", "Collect new notifications into your in-trays"},
};

// kNextWindow has its counterpart, kPreviousWindow, in kOtherCommands: that one has help for the
// status line but no item, so this bar doesn't show its key.
constexpr Command kWindowMenu[] = {
    {cmd::kNewWindow, "New &Window", "Open another window on the active document"},
    {cmd::kCascade, "&Cascade", "Overlap the windows"},
    {cmd::kTileHorizontally, "Tile &Horizontally", "Put the windows one above another"},
    {cmd::kTileVertically, "&Tile Vertically", "Put the windows side by side"},
    {cmd::kArrangeIcons, "Arrange &Icons", "Line up the minimized windows"},
    {cmd::kCloseAll, "Close &All", "Close every window"},
    {cmd::kNextWindow, "&Next", "Go to the next window"},
};

constexpr Command kHelpMenu[] = {
    {cmd::kHelpContents, "&Help on Dovik", "Show the contents of the help"},
    {cmd::kUsingHelp, "&Using Help", "Explain the help window"},
    kSeparator,
    {cmd::kAbout, "&About...", "Show the version of Dovik"},
};

// Reached from buttons and pop-up menus.
constexpr Command kOtherCommands[] = {
    {cmd::kPreviousWindow, "", "Go to the previous window"},
    {cmd::kHelp, "", "Show help on the active window"},
    {action::kUppercase, "", "Change the selection to upper case"},
    {action::kLowercase, "", "Change the selection to lower case"},
    {cmd::kCheckOut, "", "Lock the file for editing"},
    {cmd::kUnlock, "", "Remove the edit lock"},
    {cmd::kCheckIn, "", "Update the archive and remove the lock"},
    {cmd::kPlaceUnderControl, "", "Place this file under version control"},
    {cmd::kOpenProjectFile, "", "Open the selected file"},
    {cmd::kHelpOnError, "", "Explain the selected message"},
    {cmd::kNextError, "", "Select the next message that has a line"},
    {cmd::kPreviousError, "", "Select the previous message that has a line"},
    {cmd::kDeleteProjectFile, "", "Take the selected file out of the project"},
    {cmd::kAddProjectFiles, "", "Add files to the project"},
    {cmd::kFileVersionStatus, "", "Show and change the selected file's state in version control"},
    {cmd::kEditProjectAsText, "", "Edit the project file as a text"},
    {cmd::kQueries, "", "Choose which records are shown"},
    {cmd::kHeadings, "", "Choose the columns"},
    {cmd::kSort, "", "Choose the order of the records"},
    {cmd::kEditRecord, "", "Open the selected record"},
    {cmd::kDeleteIntrayItem, "", "Take the selected item out of the in-tray"},
    {cmd::kSubmitRecord, "", "Report a new problem"},
    {cmd::kIntrayWindow, "", "Open the in-tray of this sub-project"},
    {cmd::kReportWindow, "", "Chart the records of this sub-project"},
    {cmd::kQueryWindow, "", "Open the query window of this sub-project"},
    {cmd::kCopyToIntray, "", "Put the selected record into your in-tray"},
    {cmd::kReportFormat, "", "Choose what the chart shows"},
};

// The order counts: from 0, Network is at 5 and Window at 6, as kNetworkMenuPosition and
// kWindowMenuPosition say. A menu put in front of either shifts it, and the constant has to
// follow. Each span takes its length from its array, so the rows need no end mark.
constexpr struct {
    const char* title;
    std::span<const Command> commands;
} kMenuBar[] = {
    {"&File", kFileMenu},       {"&Edit", kEditMenu},       {"&Search", kSearchMenu}, {"&Lint", kLintMenu},
    {"&Options", kOptionsMenu}, {"&Network", kNetworkMenu}, {"&Window", kWindowMenu}, {"&Help", kHelpMenu},
};

// Asked for 0, this gives the first separator, if there is one; its empty help keeps
// command_help(0) empty, and show_bound_keys doesn't ask for 0.
const Command* find_in(std::span<const Command> commands, int id) {
    for (const Command& command : commands) {
        if (command.id == id) return &command;
    }
    return nullptr;
}

// The menus are searched before kOtherCommands, so if an id were in both, the menu's row would
// win. Null means that no table has the id.
const Command* find_command(int id) {
    for (const auto& menu : kMenuBar) {
        if (const Command* found = find_in(menu.commands, id)) return found;
    }
    return find_in(kOtherCommands, id);
}

// Of several keys, the one with the shortest name.
const char* bound_key_name(const Command& command, const KeyMap& keys) {
    const char* best = nullptr;
    for (const auto& [key, id] : keys.Bindings()) {
        // An id of 0 is passed over, since it would match the twin of every command without one.
        // Find must also give the same id for the key, so that a binding which the map doesn't
        // follow isn't shown as if it ran the command.
        if (id == 0 || (id != command.id && id != command.twin) || keys.Find(key) != id) continue;
        const char* name = key_name(key);
        // A key without a name can't be shown. Among names of equal length the first one met
        // stays, as only a strictly shorter name replaces it.
        if (name && (!best || std::strlen(name) < std::strlen(best))) best = name;
    }
    return best;
}

}  // namespace

ui::Menu make_menu_bar() {
    std::vector<ui::MenuItem> bar;
    for (const auto& [title, commands] : kMenuBar) {
        std::vector<ui::MenuItem> items;
        for (const Command& command : commands) {
            items.push_back(command.id ? ui::MenuItem{command.id, command.text} : ui::separator());
        }
        bar.push_back(ui::popup(title, std::move(items)));
    }
    return ui::Menu(std::move(bar));
}

// Changes the items in place, though the menu comes as const, and reaches two levels: the bar's
// pop-ups and their items. Separators and items whose id has no row keep their text.
void show_bound_keys(const ui::Menu& menu, const KeyMap& keys) {
    for (ui::MenuItem& popup : menu.Items()) {
        for (ui::MenuItem& item : popup.items) {
            const Command* command = item.id ? find_command(item.id) : nullptr;
            if (!command) continue;
            // The old key goes first, so repeated calls don't pile up names: "Cu&t", a tab and
            // "Ctrl+X" are cut back to "Cu&t" before the new name follows. Without a tab, find
            // gives npos and substr keeps the whole text. A command that has lost its last key is
            // left with the bare text.
            item.text = item.text.substr(0, item.text.find('\t'));
            if (const char* name = bound_key_name(*command, keys)) item.text.append("\t").append(name);
        }
    }
}

// The ids of the recent files form a range, both ends included, and share one text, so they are
// dealt with before the tables are searched.
std::string command_help(int id) {
    if (id >= cmd::kFirstRecentFile && id <= cmd::kLastRecentFile) return "Open this file again";
    const Command* command = find_command(id);
    return command ? command->help : "";
}

}  // namespace shell
