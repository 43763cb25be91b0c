/*
 * Shows a sub-project's fields and its saved setups, and moves entries between a derived dialog
 * and the setup files. Choosing a setup reads its file again and passes the entries to
 * LoadEntries. Saving collects them through Entries and lets SaveSetupDialog ask for a description
 * and write the file. The rows of the two lists are used as indexes into fields_ and setups_, so a
 * list has to be filled again whenever its table changes.
 */
#include "dbase/queries/setup_dialog.h"

#include "dbase/store/window_files.h"
#include "winpp/base/message.h"
#include "winpp/base/string_array.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr int kHelpSaveSetup = 360;
constexpr int kMaxDescriptionLength = 127;

// clang-format off
const ui::DialogTemplate kSaveSetupDialog{"DLGSAVESETUP", "Save Setup", {
    form({label("Description:"), combo(kIdSetupDescription, 36)}),
    buttons({ok("Save"), cancel(), help("Help")}),
}};
// clang-format on

StringArray descriptions_of(const SetupList& setups) {
    StringArray descriptions;
    for (const Setup& setup : setups)
        descriptions.Add(setup.description);
    return descriptions;
}

// Writes the file itself, in OnOk, whose result is that of the save. The owner only has to ask for
// the description afterwards.
class SaveSetupDialog : public WLModalDialog {
public:
    // `setup` has the key, the description to offer, and the entries.
    SaveSetupDialog(WLWin* owner, SetupKind kind, Setup setup)
        : WLModalDialog(kSaveSetupDialog, owner, kHelpSaveSetup),
          kind_(kind),
          setup_(std::move(setup)),
          descriptions_(descriptions_of(LoadSetupList(kind.extension, setup_.key))) {
        // The control is tied to setup_.description, which is why OnOk and Description() find the
        // user's text there. The list offers the existing descriptions, and choosing one of them
        // saves over that setup.
        Bind({make_combo_box(kIdSetupDescription, setup_.description, kMaxDescriptionLength)
                  .List(descriptions_)});
    }

    const std::string& Description() const { return setup_.description; }

private:
    void OnInitDialog() override { SetText(kind_.save_caption); }

    bool OnOk() override {
        const os::Status saved =
            save_setup(kind_.extension, setup_.key, setup_.description, setup_.entries).status();
        if (!saved)
            warning_box(kind_.save_caption, "Can't save '%s': %s.", Description().c_str(), saved.Text());
        return static_cast<bool>(saved);
    }

    SetupKind kind_;
    // Must stay before descriptions_, whose initializer reads the key from here: members are
    // initialized in the order of their declaration.
    Setup setup_;
    StringArray descriptions_;
};

}  // namespace

SetupDialog::SetupDialog(const ui::DialogTemplate& dialog, WLWin* owner, int help_context, SetupKind kind,
                         const ProjectRecord& project, int sub_project, const FieldDefs& definitions)
    : WLModalDialog(dialog, owner, help_context),
      kind_(kind),
      key_(sub_project_key(project.id, project.sub_projects.at(sub_project).id)),
      fields_(build_field_table(definitions)) {}

// The setups must be listed before one can be loaded. This already calls the derived dialog's
// LoadEntries, so whatever that needs has to be ready before this runs.
void SetupDialog::OnInitDialog() {
    ListFields();
    ListSetups();
    LoadSelectedSetup();
    FocusItem(kIdFieldList);
}

bool SetupDialog::OnCommand(int id, int code) {
    if (id == kIdSetupList && code == ui::CBN_SELCHANGE) {
        LoadSelectedSetup();
    } else if (id == kIdSaveSetup) {
        // The entries on screen are the ones just saved, so the setup is only selected in the new
        // list and not loaded again.
        if (SaveSetup()) ListSetups();
    } else {
        return WLModalDialog::OnCommand(id, code);
    }
    return true;
}

// Replaces table and list together, or a selected row would stand for another field. Pointers from
// SelectedField don't outlive this.
void SetupDialog::SetFields(const FieldDefs& definitions) {
    fields_ = build_field_table(definitions);
    ListFields();
}

void SetupDialog::ListFields() {
    StringArray names;
    for (const FieldAccessor& field : fields_)
        names.Add(field.PlainName());
    FillList(kIdFieldList, names);
}

const FieldAccessor* SetupDialog::SelectedField() const {
    const int row = SelectedRow(kIdFieldList);
    return row == ui::kNoRow ? nullptr : &fields_[row];
}

// The pointer goes into setups_, and is good until ListSetups loads them again.
const Setup* SetupDialog::SelectedSetup() const {
    const int row = SelectedRow(kIdSetupList);
    return row == ui::kNoRow ? nullptr : &setups_[row];
}

bool SetupDialog::SaveSetup() {
    const Setup* selected = SelectedSetup();
    // Offers the selected setup's description, so that confirming it as it stands updates that
    // setup.
    SaveSetupDialog dialog(this, kind_, {key_, selected ? selected->description : "", Entries()});
    if (!dialog.Run()) return false;
    saved_description_ = dialog.Description();
    return true;
}

void SetupDialog::ListSetups() {
    setups_ = LoadSetupList(kind_.extension, key_);
    // Falls back on the first row when no setup has the description, as before the first save.
    FillList(kIdSetupList, descriptions_of(setups_), find_setup(setups_, saved_description_).value_or(0));
}

// From the file, which may have been saved over since it was listed.
void SetupDialog::LoadSelectedSetup() {
    // With no setup selected the derived dialog gets an empty list of entries, which it must
    // accept.
    const Setup* setup = SelectedSetup();
    LoadEntries(setup ? read_setup(setup->path).value_or(*setup).entries : Lines());
}

}  // namespace dbase
