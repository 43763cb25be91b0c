// The driver's use of menus and the tool bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "platform/os/ascii.h"
#include "platform/ui/qt/peer.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/widgets.h"

namespace test {
namespace {

// Another kind of popup, such as the list of a combo box, gives null here.
QMenu* open_popup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// An open popup menu goes before the menu bar, so while a context menu is up, paths and commands
// are looked for in it alone. Without a window or a bar the list is empty.
QList<QAction*> root_actions() {
    if (open_popup()) return open_popup()->actions();
    const QMenuBar* bar = front_widget() ? front_widget()->findChild<QMenuBar*>() : nullptr;
    return bar ? bar->actions() : QList<QAction*>();
}

// The program brings a menu up to date as it opens.
QList<QAction*> items_of(const QAction& action) {
    if (!action.menu()) return {};
    // The signals are sent by hand, so handlers run though nothing is shown. The actions are read
    // afterwards, because a handler may have rebuilt them.
    Q_EMIT action.menu()->aboutToShow();
    Q_EMIT action.menu()->aboutToHide();
    return action.menu()->actions();
}

struct Found {
    QAction* action = nullptr;
    bool enabled = true;  // it, and every menu on the way
};

// Walks one name at a time: for "File|Print" it finds File among the root actions, then Print
// among the items of File. If File is disabled the result is too, even if Print itself is enabled.
Found find_path(std::string_view path) {
    Found found;
    for (const std::string& name : os::split(path, "|")) {
        const QList<QAction*> actions = found.action ? items_of(*found.action) : root_actions();
        const auto match =
            std::ranges::find(actions, name, [](QAction* action) { return plain_text(action->text()); });
        if (match == actions.end()) {
            ADD_FAILURE() << "no menu item \"" << name << "\" of \"" << path << "\"";
            return {nullptr, false};
        }
        found = {*match, found.enabled && (*match)->isEnabled()};
    }
    return found;
}

// Searches depth first and returns the first action whose data equals the command. On the way back
// each menu adds its own state, so a command inside a disabled menu counts as disabled. Submenus
// get their opening signals as they are searched.
Found find_command(const QList<QAction*>& actions, int command) {
    for (QAction* action : actions) {
        if (action->data() == command) return {action, action->isEnabled()};
        const Found inner = find_command(items_of(*action), command);
        if (inner.action) return {inner.action, inner.enabled && action->isEnabled()};
    }
    return {nullptr, false};
}

bool trigger(const Found& found) {
    if (!found.action || !found.enabled) return false;
    // Triggering an action from code leaves the popup standing, so it is closed by hand, before
    // the program's handler runs.
    if (open_popup()) open_popup()->close();
    found.action->trigger();
    return true;
}

const QToolBar* front_tool_bar() {
    return front_widget() ? front_widget()->findChild<QToolBar*>() : nullptr;
}

QAction* find_tool(int command) {
    const QToolBar* bar = front_tool_bar();
    // Only the action is kept; callers ask it for its own enabled state.
    QAction* tool = bar ? find_command(bar->actions(), command).action : nullptr;
    if (!tool) ADD_FAILURE() << "no tool button for command " << command;
    return tool;
}

}  // namespace

void Driver::Choose(std::string_view path) {
    // The message includes the text of a message box, if one is in front, since an unexpected box
    // is a likely reason for the menu being out of reach.
    if (!trigger(find_path(path)))
        ADD_FAILURE() << "can't choose \"" << path << "\" in \"" << Caption() << "\" " << BoxText();
    Settle();
}

void Driver::Choose(int command) {
    if (!trigger(find_command(root_actions(), command)))
        ADD_FAILURE() << "can't choose command " << command << " in \"" << Caption() << "\" " << BoxText();
    Settle();
}

bool Driver::IsEnabled(std::string_view path) {
    return find_path(path).enabled;
}

std::vector<std::string> Driver::MenuItems(std::string_view path) {
    const QAction* menu = find_path(path).action;
    std::vector<std::string> texts;
    // An empty path lists the top level. An item without a submenu gives an empty list, as does
    // one that wasn't found.
    for (const QAction* action : path.empty() ? root_actions() : menu ? items_of(*menu) : QList<QAction*>())
        texts.push_back(action->isSeparator() ? "-" : plain_text(action->text()));
    return texts;
}

void Driver::ClickTool(int command) {
    QAction* tool = find_tool(command);
    // A missing tool has been reported by find_tool, so the only cause left for trigger to refuse
    // is a disabled button.
    if (tool && !trigger({tool, tool->isEnabled()}))
        ADD_FAILURE() << "tool button " << command << " is disabled";
    Settle();
}

int Driver::ToolLeft(int command) {
    QAction* tool = find_tool(command);
    // Takes the action's parent to be the tool bar, so it suits actions that the bar owns. The
    // position is relative to the bar, and -1 stands for no button.
    const QWidget* button = tool ? static_cast<QToolBar*>(tool->parent())->widgetForAction(tool) : nullptr;
    return button ? button->x() : -1;
}

ui::Window Driver::ToolBar() {
    const ui::qt::PeerRef peer = ui::qt::peer_of(front_tool_bar());
    return peer ? peer->handle : ui::Window{};
}

bool Driver::IsToolEnabled(int command) {
    const QAction* tool = find_tool(command);
    // A missing tool records a failure and counts as disabled.
    return tool && tool->isEnabled();
}

}  // namespace test
