/*
 * Shows a dialog for general editor settings and for the buttons of the toolbar. The fields are
 * bound to workbench_settings and editor_settings, apart from the caret style, which passes
 * through an int. The layout is a list of strings, where an entry is a button's index or a gap;
 * the command handlers change it in place and then refill the toolbar list, so that row numbers
 * and entry numbers agree. OwnerDrawList draws both lists from the strings it refers to.
 */
#include "shell/options/editor_options.h"

#include "shell/bar/button_table.h"
#include "shell/bar/pictures.h"
#include "shell/frame/settings.h"
#include "windoc/document/editor_settings.h"
#include "winpp/base/string_array.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum {
    kAutonew = 723,
    kBackup,
    kCursor,
    kUndoPastSave = 729,
    kAutosave,
    kRestoreSession = 749,
    kActions = 1052,
    kAdd,
    kRemove,
    kToolbar,
    kUp,
    kDown,
    kGap,
    kEnableToolbar,
};

constexpr int kHelpEditorOptions = 321;
constexpr int kCaretStyles = 3;
constexpr int kAutosaveDigits = 5;

const ui::DialogTemplate kEditorOptionsDialog{
    "PREFDIALOG",
    "Editor Options",
    {
        row({
            radio_group(kCursor, "Cursor", {"&Vertical Bar", "&Block", "&Underline"}),
            group(
                "Files",
                {check(kBackup, "&Backup files on save"), check(kAutonew, "&Create blank file as default"),
                 check(kUndoPastSave, "&Undo past earlier save"), check(kRestoreSession, "&Restore Session"),
                 row({label("&Autosave every"), edit(kAutosave, 5), label("minutes"), stretch()})}),
        }),
        check(kEnableToolbar, "Enable Toolbar"),
        row({
            column({label("&Action"), list(kActions, 26, 12).With(ui::LBS_OWNERDRAW)}),
            button_column({stretch(), button(kAdd, ">>"), button(kRemove, "<<"), stretch(), button(kUp, "Up"),
                           button(kDown, "Down"), button(kGap, "Gap"), stretch()}),
            column({label("&Toolbar"), list(kToolbar, 26, 12).With(ui::LBS_OWNERDRAW)}),
        }),
        buttons({ok(), cancel(), help()}),
    }};

// Draws each entry of a layout as its button's picture and name.
class OwnerDrawList : public WLOwnerDraw {
public:
    // Keeps a reference, so the entries must outlive this object, and rows are drawn from their
    // current state.
    OwnerDrawList(WLWin& dialog, int id, const StringArray& entries)
        : WLOwnerDraw(dialog, id), entries_(entries) {}

    ui::Size MeasureItem(int64_t) override { return {kRowWidth, kPictureSize}; }

    void DrawItem(WLDrawItemDC& dc, int64_t index) override {
        // A negative index becomes a huge number in the cast, so it is turned away along with one
        // past the end.
        if (static_cast<size_t>(index) >= entries_.Count()) return;
        const ui::Rect& row = dc.ItemRect();
        const ui::Rect name_area{row.left + kNameOffset, row.top, row.right, row.bottom};
        if (const ButtonAction* action = layout_action(entries_[index])) {
            dc.DrawBitmap(ui::Rect::At({row.left, row.top}, {kPictureSize, kPictureSize}),
                          load_picture(action->picture));
            dc.Canvas().DrawText(name_area, action->name);
        } else if (is_layout_gap(entries_[index])) {
            dc.Canvas().DrawText(name_area, "Separator");
        }
    }

private:
    static constexpr int kRowWidth = 200;
    static constexpr int kPictureSize = 24;
    static constexpr int kNameOffset = 28;

    const StringArray& entries_;
};

// Names each button by its index in ButtonTable, "0", "1" and so on. Layout entries have the same
// form, which lets AddAction look for an action in the layout.
StringArray all_actions() {
    StringArray entries;
    for (size_t index = 0; index < ButtonTable().size(); ++index) {
        entries.Add(std::to_string(index));
    }
    return entries;
}

class EditorOptionsDialog : public WLModalDialog {
public:
    EditorOptionsDialog(WLWin& parent, StringArray& layout)
        : WLModalDialog(kEditorOptionsDialog, &parent, kHelpEditorOptions), layout_(layout) {
        Bind({make_radio_group(kCursor, caret_style_, kCaretStyles),
              make_button(kBackup, workbench_settings.backup).Focus(),
              make_button(kAutonew, workbench_settings.autonew),
              make_button(kUndoPastSave, editor_settings.undo_past_save),
              make_button(kRestoreSession, workbench_settings.restore_session),
              make_edit(kAutosave, workbench_settings.autosave_minutes, kAutosaveDigits),
              make_button(kEnableToolbar, workbench_settings.bar_enabled),
              make_list_box(kActions).List(actions_), make_list_box(kToolbar).List(layout_)});
    }

    bool OnCommand(int id, int code) override {
        const bool double_click = code == ui::LBN_DBLCLK;
        // A double click does the same as the button beside the list: >> for an action, << for a
        // toolbar entry.
        if (id == kAdd || (id == kActions && double_click)) return AddAction();
        if (id == kRemove || (id == kToolbar && double_click)) return RemoveEntry();
        switch (id) {
        case kUp: return MoveEntry(-1);
        case kDown: return MoveEntry(+1);
        case kGap: return InsertEntry(kLayoutGap);
        case kEnableToolbar: EnableBarControls(); return true;
        default: return WLModalDialog::OnCommand(id, code);
        }
    }

private:
    void OnReady() override { EnableBarControls(); }

    bool OnOk() override {
        // The radio group is bound to an int, so the choice has to be converted and stored here.
        editor_settings.caret_style = static_cast<CaretStyle>(caret_style_);
        return true;
    }

    void EnableBarControls() {
        EnableItems({kActions, kToolbar, kAdd, kRemove, kUp, kDown}, IsChecked(kEnableToolbar));
    }

    // Serves for the target of a move as well: with three entries, moving row 2 down would lead to
    // row 3, which does not exist.
    bool IsRow(int row) const { return row >= 0 && static_cast<size_t>(row) < layout_.Count(); }

    // Has to follow each change to layout_, or the list would go on showing the old entries. The
    // true it returns serves the callers as the result of their command.
    bool ShowLayout(int selection) {
        FillList(kToolbar, layout_, selection);
        return true;
    }

    // Puts the entry below the selected one and selects it, so entries added one after another
    // keep their order: with row 2 selected they become rows 3, 4 and so on.
    bool InsertEntry(const std::string& entry) {
        const int row = SelectedRow(kToolbar) + 1;
        layout_.Insert(entry, row);
        return ShowLayout(row);
    }

    // With no action selected, or one that the layout already has, the || stops before InsertEntry
    // and nothing changes. Gaps go to InsertEntry directly, so they may repeat.
    bool AddAction() {
        const int action = SelectedRow(kActions);
        return action == ui::kNoRow || layout_.Find(actions_[action]) || InsertEntry(actions_[action]);
    }

    bool RemoveEntry() {
        const int row = SelectedRow(kToolbar);
        if (!IsRow(row)) return true;
        layout_.RemoveAt(row);
        // Selects the row above, if there is one: removing row 3 selects row 2, removing row 0
        // selects row 0.
        return ShowLayout(std::max(row - 1, 0));
    }

    bool MoveEntry(int step) {
        const int row = SelectedRow(kToolbar);
        if (!IsRow(row) || !IsRow(row + step)) return true;
        std::swap(layout_[row], layout_[row + step]);
        // The selection follows the entry, so repeated clicks go on moving the same one.
        return ShowLayout(row + step);
    }

    StringArray& layout_;
    // Must stay ahead of action_rows_, which refers to it: members are built in the order of
    // declaration and destroyed in reverse.
    const StringArray actions_ = all_actions();
    OwnerDrawList action_rows_{*this, kActions, actions_};
    OwnerDrawList toolbar_rows_{*this, kToolbar, layout_};
    int caret_style_ = static_cast<int>(editor_settings.caret_style);
};

}  // namespace

bool edit_editor_options(WLWin& parent, StringArray& layout) {
    return EditorOptionsDialog(parent, layout).Run();
}

}  // namespace shell
