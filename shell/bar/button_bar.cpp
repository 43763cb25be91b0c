/*
 * Builds the bar's window and fills it with the buttons of one layout at a time. The constructor
 * loads a list for each layout, in an order that ShownLayout relies on when it uses the BarLayout
 * value as an index. SetLayout then translates the entries of the chosen list through the button
 * table and replaces all buttons at once.
 */
#include "shell/bar/button_bar.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "shell/bar/button_table.h"
#include "shell/bar/pictures.h"
#include "windoc/document/refresh_flags.h"
#include "winpp/base/text.h"
#include "winpp/ui/settings.h"

namespace shell {
namespace {

constexpr size_t kLayoutCapacity = 50;

// In the order of BarLayout.
constexpr struct {
    const char* key;
    const char* buttons;
} kDefaultLayouts[] = {
    {"ButtonBar", "8;9;-1;17;20;-1;21;0"},
    {"EditBar", "24;1;25;26;23;-1;8;9;10;11;12;13;-1;3;5;6;7;4;-1;19;14;17;20;18;-1;-1;21;0"},
    {"MessageBar", "24;1;25;26;23;-1;8;9;-1;17;20;-1;21;0"},
    {"ProjectBar", "24;1;25;26;23;-1;8;9;-1;17;20;-1;21;0"},
    {"QueryBar", "24;1;25;26;23;-1;8;9;13;-1;17;20;-1;21;0"},
    {"ReportBar", "24;1;25;26;23;-1;8;9;13;-1;17;20;-1;21;0"},
};

}  // namespace

ButtonBar::ButtonBar(WLWin& frame, int id) : WLWin(&frame, "ButtonBar", id) {
    for (const auto& [key, buttons] : kDefaultLayouts) {
        // A missing layout is stored before the list of the same key is made, so that the list can
        // find it there.
        if (WLSettings::GetString(key).empty()) WLSettings::WriteString(key, buttons);
        layouts_.push_back(std::make_unique<HistoryList>(key, kLayoutCapacity, HistoryList::Storage::Joined,
                                                         HistoryList::Compare::Exactly));
        // Settings that can't be read or written still leave the user a bar.
        if (layouts_.back()->empty()) static_cast<StringArray&>(*layouts_.back()) = split(buttons, ";");
    }
    // The kind has to be set before Create, and SetLayout needs the handle that Create provides.
    CreateParams().kind = ui::WindowKind::ToolBar;
    Create();
    SetLayout(BarLayout::Default);
}

void ButtonBar::SetLayout(BarLayout kind) {
    shown_ = kind;
    std::vector<ui::ToolButton> buttons;
    for (const std::string& entry : ShownLayout()) {
        // The action is null for a gap too, so the gap is tested first. An entry such as "99" is
        // beyond the table and is dropped, as is a second button for the same command.
        const ButtonAction* action = layout_action(entry);
        if (is_layout_gap(entry)) {
            buttons.emplace_back();
        } else if (action && std::ranges::count(buttons, action->command, &ui::ToolButton::command) == 0) {
            buttons.push_back({action->command, action->name, load_picture(action->picture)});
        }
    }
    ui::set_tool_buttons(Handle(), buttons);
    bar_refresh_flag = true;
}

}  // namespace shell
