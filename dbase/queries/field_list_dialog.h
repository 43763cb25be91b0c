// The base of the dialogs in which fields are picked and put in order: Headings, Sort, Export and Import.
#pragma once

#include "dbase/queries/list_edit.h"
#include "dbase/queries/setup_dialog.h"

namespace dbase {

inline constexpr int kIdAddColumn = 1259;
inline constexpr int kIdRemoveColumn = 1260;
inline constexpr int kIdColumnUp = 1262;
inline constexpr int kIdSkipColumn = 1263;
inline constexpr int kIdColumnDown = 1264;
inline constexpr int kIdAllFields = 1467;

inline constexpr SetupKind kFieldSetup{kFieldSetupExtension, "Save Field Setup"};

// For templates: a list under its label, and the buttons ">>" and "<<" that stand between two such lists.
ui::DialogItem labelled_list(std::string label, int id);
ui::DialogItem transfer_buttons(int rightward_id = kIdAddColumn, int leftward_id = kIdRemoveColumn);

// Answers those of the buttons above that the template has, and double clicks in both lists.
class FieldListDialog : public SetupDialog {
protected:
    using SetupDialog::SetupDialog;

    void OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void LoadEntries(const Lines& entries) override;
    Lines Entries() const override { return column_entries(columns_.items); }

    // After the opening, every change of the columns, and every change of their selection.
    virtual void OnColumnsShown() {}

    const Columns& ChosenColumns() const { return columns_.items; }
    void SetColumns(Columns columns);
    // Null when there is none.
    Column* SelectedColumn() { return columns_.Selected(); }

    // Whether the columns were edited since a setup was loaded.
    bool IsChanged() const { return changed_; }
    void SetChanged(bool changed) { changed_ = changed; }

private:
    bool EditColumns(int id, int code);
    void AddSelectedField();
    void ChooseAllFields();
    void ShowColumns();

    ListEdit<Column> columns_;
    bool changed_ = false;
};

}  // namespace dbase
