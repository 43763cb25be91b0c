/*
 * Drives a dialog of check boxes from a table: OnReady loads the boxes from the switches,
 * OnCommand keeps dependent boxes in step, and OnOk writes them all back. is_checked and store are
 * inverses of each other, so loading and storing an untouched box leaves its switch as it was. The
 * order of the table carries meaning, because a refining entry belongs to the one directly before
 * it.
 */
#include "shell/checking/switches_dialog.h"

#include <algorithm>

namespace shell {
namespace {

using checker::Switch;
using checker::WarningSwitchTable;

constexpr int kIndent = 2;

bool is_checked(const SwitchBox& box, const WarningSwitchTable& switches) {
    const Switch* id = std::get_if<Switch>(&box.value);
    const bool on = id ? switches.IsOn(*id) : switches.*std::get<SwitchBox::Flag>(box.value);
    // The comparison flips the value for an inverted box only: a switch that is on gives true !=
    // true, so its box is unchecked.
    return on != (box.kind == SwitchBox::Kind::Inverted);
}

void store(const SwitchBox& box, bool checked, WarningSwitchTable& switches) {
    const bool on = checked != (box.kind == SwitchBox::Kind::Inverted);
    if (const Switch* id = std::get_if<Switch>(&box.value))
        switches.Set(*id, on);
    else
        switches.*std::get<SwitchBox::Flag>(box.value) = on;
}

}  // namespace

ui::DialogItem switch_column(std::span<const SwitchBox> boxes) {
    using namespace ui::layout;
    Items items;
    for (const SwitchBox& box : boxes) {
        const ui::DialogItem item = check(box.id, box.text);
        items.push_back(
            box.kind == SwitchBox::Kind::Refining ? row({label("").Width(kIndent), item, stretch()}) : item);
    }
    return column(std::move(items));
}

SwitchesDialog::SwitchesDialog(const ui::DialogTemplate& layout, WLWin& parent, int help_context,
                               std::span<const SwitchBox> boxes, WarningSwitchTable& switches)
    : WLModalDialog(layout, &parent, help_context), boxes_(boxes), switches_(switches) {
    // The table must have at least one entry, as front() is undefined for an empty span.
    FocusItem(boxes.front().id);
}

void SwitchesDialog::OnReady() {
    for (const SwitchBox& box : boxes_) {
        SetChecked(box.id, is_checked(box, switches_));
    }
    FollowMasters();
}

bool SwitchesDialog::OnCommand(int id, int code) {
    const auto clicked = std::ranges::find(boxes_, id, &SwitchBox::id);
    if (clicked == boxes_.end()) return WLModalDialog::OnCommand(id, code);
    const auto next = clicked + 1;
    // Clearing a box also clears its refinement, because OnOk stores disabled boxes too and would
    // otherwise keep the refinement on. Checking the box again enables the refinement but leaves
    // it unchecked.
    if (next != boxes_.end() && next->kind == SwitchBox::Kind::Refining && !IsChecked(id))
        SetChecked(next->id, false);
    FollowMasters();
    return true;
}

void SwitchesDialog::FollowMasters() {
    // Starts at 1, as the first entry has none before it to depend on.
    for (size_t i = 1; i < boxes_.size(); ++i) {
        if (boxes_[i].kind == SwitchBox::Kind::Refining)
            EnableItem(boxes_[i].id, IsChecked(boxes_[i - 1].id));
    }
}

bool SwitchesDialog::OnOk() {
    for (const SwitchBox& box : boxes_) {
        store(box, IsChecked(box.id), switches_);
    }
    return true;
}

}  // namespace shell
