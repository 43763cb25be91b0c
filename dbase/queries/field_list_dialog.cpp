/*
 * Maintains the list of chosen columns behind dialogs that pick and order fields. Commands edit
 * columns_, and ShowColumns then redraws the list box from it and calls OnColumnsShown, where a
 * derived dialog updates its own controls.
 */
#include "dbase/queries/field_list_dialog.h"

#include "winpp/base/string_array.h"

namespace dbase {

using namespace ui::layout;

ui::DialogItem labelled_list(std::string text, int id) {
    return column({label(std::move(text)), list(id, 24, 12)});
}

ui::DialogItem transfer_buttons(int rightward_id, int leftward_id) {
    return column({stretch(), button(rightward_id, ">>"), button(leftward_id, "<<"), stretch()});
}

void FieldListDialog::OnInitDialog() {
    // Done before the base class opens, so that it can't undo an OnColumnsShown that enables OK
    // during the opening.
    EnableItem(kIdOk, false);
    SetupDialog::OnInitDialog();
}

bool FieldListDialog::OnCommand(int id, int code) {
    // The list box's selection is copied first, because removing and moving act on
    // columns_.selection.
    if (id == kIdColumnList) columns_.selection = SelectedRow(kIdColumnList);
    if (EditColumns(id, code)) {
        // Set for each handled edit command, even one that left the columns as they were.
        changed_ = true;
        ShowColumns();
    } else if (id == kIdColumnList) {
        OnColumnsShown();
    } else {
        return SetupDialog::OnCommand(id, code);
    }
    return true;
}

bool FieldListDialog::EditColumns(int id, int code) {
    if (id == kIdFieldList && code == ui::LBN_DBLCLK) id = kIdAddColumn;
    if (id == kIdColumnList && code == ui::LBN_DBLCLK) id = kIdRemoveColumn;
    switch (id) {
    case kIdAddColumn: AddSelectedField(); break;
    case kIdRemoveColumn: columns_.Remove(); break;
    case kIdColumnUp: columns_.Move(-1); break;
    case kIdColumnDown: columns_.Move(1); break;
    case kIdSkipColumn: columns_.Insert({Column::kSkip}); break;
    case kIdAllFields: ChooseAllFields(); break;
    default: return false;
    }
    return true;
}

void FieldListDialog::AddSelectedField() {
    const FieldAccessor* field = SelectedField();
    // A field can be added once; skip entries may be repeated.
    if (field && !has_field(columns_.items, field->position)) columns_.Insert({field->position});
}

void FieldListDialog::ChooseAllFields() {
    columns_ = {};
    for (const FieldAccessor& field : Fields())
        columns_.items.push_back({field.position});
}

void FieldListDialog::LoadEntries(const Lines& entries) {
    // Loading a setup counts as unchanged, whereas SetColumns alone leaves the mark as it is.
    changed_ = false;
    SetColumns(read_setup_columns(entries));
}

void FieldListDialog::SetColumns(Columns columns) {
    columns_ = {std::move(columns)};
    ShowColumns();
}

void FieldListDialog::ShowColumns() {
    StringArray names;
    // Skip entries are tested first, because their field is a marker and not an index into
    // Fields().
    for (const Column& column : columns_.items)
        names.Add(column.IsSkip() ? kSkipEntry : Fields()[column.field].PlainName());
    FillList(kIdColumnList, names, columns_.selection);
    EnableItem(kIdSaveSetup, !names.empty());
    OnColumnsShown();
}

}  // namespace dbase
