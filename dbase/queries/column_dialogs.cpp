/*
 * Provides two dialogs for choosing and ordering fields, both built on FieldListDialog, which
 * handles the lists and their buttons. They differ in what they hand back: Headings returns the
 * path of a stored setup, so edits must be saved before they can be used, while Sort returns the
 * columns themselves and saves only on request. A column's value is a width in the first and the
 * descending flag in the second. Both run functions open the database for its fields first and
 * return nothing if that fails.
 */
#include "dbase/queries/column_dialogs.h"

#include <algorithm>

#include "dbase/queries/field_list_dialog.h"
#include "dbase/queries/headings.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr int kHelpHeadings = 366;
constexpr int kHelpSort = 367;

// clang-format off
const ui::DialogTemplate kHeadingsDialog{"DLGSUMMARY", "Headings Setup", {
    form({label("Display &setup:"), drop_list(kIdSetupList, 32)}),
    row({labelled_list("&Fields", kIdFieldList), transfer_buttons(), labelled_list("&Display Fields", kIdColumnList),
         column({stretch(), button(kIdColumnUp, "&Up"), button(kIdColumnDown, "Do&wn"), stretch()})}),
    buttons({default_button(kIdSaveSetup, "Use"), cancel(), help("Help")}),
}};

const ui::DialogTemplate kSortDialog{"DLGSORT", "Sort Setup", {
    row({label("Sort &setup:"), drop_list(kIdSetupList, 32), button(kIdSaveSetup, "Save Sort Setup...")}),
    row({labelled_list("&Fields", kIdFieldList), transfer_buttons(), labelled_list("&Sort Fields", kIdColumnList),
         column({stretch(), button(kIdColumnUp, "&Up"), button(kIdColumnDown, "Do&wn"),
                 check(kIdDescending, "Descending"), stretch()})}),
    buttons({ok("Sort"), cancel(), help("Help")}),
}};
// clang-format on

class HeadingsDialog : public FieldListDialog {
public:
    HeadingsDialog(WLWin* owner, const SubProject& target, const FieldDefs& fields)
        : FieldListDialog(kHeadingsDialog, owner, kHelpHeadings, {kHeadingsExtension, "Save Summary Setup"},
                          target.project, target.index, fields) {}

    std::optional<std::string> Ask() {
        Run();
        return path_;
    }

private:
    bool OnCommand(int id, int code) override {
        // Enter and the Use button are treated alike, and neither does anything while no column is
        // chosen.
        if (id != kIdSaveSetup && id != kIdOk) return FieldListDialog::OnCommand(id, code);
        if (!ChosenColumns().empty()) Use();
        return true;
    }

    // An edited list is saved first, and the setups are listed again before the selected one's
    // path is read. If saving doesn't go through, the dialog stays open. With no setup selected,
    // path_ stays empty and the result is the same as for Cancel.
    void Use() {
        if (IsChanged()) {
            if (!SaveSetup()) return;
            ListSetups();
        }
        if (const Setup* setup = SelectedSetup()) path_ = setup->path;
        End(kResultOk);
    }

    Lines Entries() const override {
        Columns columns = ChosenColumns();
        // Widths below the default are raised to it in the copy that gets written; the chosen
        // columns themselves are not altered.
        for (Column& column : columns)
            column.value = std::max(column.value, kDefaultColumnWidth);
        return column_entries(columns);
    }

    std::optional<std::string> path_;
};

class SortDialog : public FieldListDialog {
public:
    SortDialog(WLWin* owner, const SubProject& target, const FieldDefs& fields)
        : FieldListDialog(kSortDialog, owner, kHelpSort, {kSortExtension, "Save Sort Setup"}, target.project,
                          target.index, fields) {}

    std::optional<Columns> Ask() { return Run() ? std::optional(ChosenColumns()) : std::nullopt; }

private:
    bool OnCommand(int id, int code) override {
        if (id == kIdDescending) {
            // Stores 1 for descending and 0 otherwise in the selected column.
            if (Column* column = SelectedColumn()) column->value = IsChecked(kIdDescending);
            SetChanged(true);
        } else if (id == kIdSaveSetup) {
            // The changed mark is cleared only after a successful save, so the button can be
            // pressed again after a failed one.
            if (IsChanged() && SaveSetup()) SetChanged(false);
        } else {
            return FieldListDialog::OnCommand(id, code);
        }
        return true;
    }

    // Runs after edits and after a mere change of selection, so the check box shows the flag of
    // the column now selected.
    void OnColumnsShown() override {
        EnableItems({kIdOk, kIdDescending}, !ChosenColumns().empty());
        SetChecked(kIdDescending, SelectedColumn() && SelectedColumn()->value != 0);
    }
};

}  // namespace

std::optional<std::string> run_headings_dialog(WLWin* owner, const SubProject& target) {
    // The database is held until the dialog has ended, since the dialog is given its fields.
    const auto database = target.Open("Summary");
    return database ? HeadingsDialog(owner, target, database->Fields()).Ask() : std::nullopt;
}

std::optional<Columns> run_sort_dialog(WLWin* owner, const SubProject& target) {
    const auto database = target.Open("Sort");
    return database ? SortDialog(owner, target, database->Fields()).Ask() : std::nullopt;
}

}  // namespace dbase
