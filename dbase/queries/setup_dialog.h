// The base of the dialogs that offer a sub-project's fields, and keep what is made of them as saved setups.
#pragma once

#include <string>

#include "dbase/queries/field_table.h"
#include "dbase/queries/setups.h"
#include "dbase/store/user_records.h"
#include "winpp/ui/dialog.h"

namespace dbase {

inline constexpr int kIdFieldList = 1258;
inline constexpr int kIdColumnList = 1261;
inline constexpr int kIdSetupDescription = 1266;
inline constexpr int kIdSetupList = 1267;
inline constexpr int kIdSaveSetup = 1268;

struct SetupKind {
    const char* extension;
    const char* save_caption;
};

// The template has kIdFieldList, kIdColumnList, the drop list kIdSetupList and the button kIdSaveSetup.
class SetupDialog : public WLModalDialog {
protected:
    SetupDialog(const ui::DialogTemplate& dialog, WLWin* owner, int help_context, SetupKind kind,
                const ProjectRecord& project, int sub_project, const FieldDefs& definitions);

    // Lists the fields and the setups, and loads the first of those.
    void OnInitDialog() override;
    // Loads the setup that is chosen. Saves at kIdSaveSetup, and lists the setups again.
    bool OnCommand(int id, int code) override;

    virtual void LoadEntries(const Lines& entries) = 0;
    virtual Lines Entries() const = 0;

    const FieldTable& Fields() const { return fields_; }
    void SetFields(const FieldDefs& definitions);
    // Null when there is none.
    const FieldAccessor* SelectedField() const;
    const Setup* SelectedSetup() const;

    // Asks for a description and saves the entries under it. False when cancelled.
    [[nodiscard]] bool SaveSetup();
    // Selects the one that was saved last.
    void ListSetups();

private:
    void ListFields();
    void LoadSelectedSetup();

    SetupKind kind_;
    std::string key_;
    FieldTable fields_;
    SetupList setups_;
    std::string saved_description_;
};

}  // namespace dbase
