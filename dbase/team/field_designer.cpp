/*
 * Lets the user pick which custom fields a sub-project uses and configure them. The dialog edits a
 * copy of the database's field definitions and keeps the original beside it; saving hands both to
 * the database. Checking a box turns the field into a string and opens its configuration at once,
 * while clearing it makes the field unassigned. After either, the row is redrawn from the copy.
 */
#include "dbase/team/field_designer.h"

#include "dbase/team/configure_field_dialog.h"
#include "dbase/team/field_controls.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kCaption[] = "Configure Database";
// One access key for each field, by index: field 0 gets 1, field 8 gets 9, field 9 gets A and
// field 15 gets G.
constexpr char kFieldKeys[] = "123456789ABCDEFG";

ui::DialogItem half_of_fields(int first) {
    Items cells;
    for (int field = first; field < first + kFieldCount / 2; ++field) {
        const FieldIds ids = field_ids(field);
        // Three cells a field, to match the three columns of the grid: the box with its key, the
        // label, and the value controls that share a cell.
        cells.insert(cells.end(), {check(ids.InUse(), {'&', kFieldKeys[field]}), field_label(ids),
                                   field_value_controls(ids, 20)});
    }
    return grid(3, cells);
}

// clang-format off
const ui::DialogTemplate kDesignerDialog{"DLGFORMDESIGN", "Configure Form", {
    label("Check a box to use a field and configure it; clear the box to drop the field."),
    row({group("Fields 1 to 8", {half_of_fields(0)}),
         group("Fields 9 to 16", {half_of_fields(kFieldCount / 2)})}),
    buttons({ok("Save"), cancel(), help()}),
}};
// clang-format on

class FieldDesigner : public WLModalDialog {
public:
    FieldDesigner(WLWin* parent, RecordDatabase& database, std::string caption)
        : WLModalDialog(kDesignerDialog, parent, kHelpFieldDesigner),
          database_(database),
          caption_(std::move(caption)) {}

private:
    void OnInitDialog() override {
        SetText(caption_);
        for (int field = 0; field < kFieldCount; ++field)
            ShowField(field);
        FocusItem(kIdOk);
    }

    bool OnCommand(int id, int code) override {
        for (int field = 0; field < kFieldCount; ++field) {
            // The boxes lie five ids apart, so field 2 answers to 1312 + 10 = 1322.
            if (id != field_ids(field).InUse()) continue;
            UseField(fields_[field], IsChecked(id));
            ShowField(field);
            return true;
        }
        return WLModalDialog::OnCommand(id, code);
    }

    bool OnOk() override {
        const os::Status saved = database_.ChangeFields(original_, fields_);
        if (!saved) warning_box(kCaption, "Can't save the fields: %s.", saved.Text());
        // A failed save returns false, which keeps the dialog open with the user's changes.
        return static_cast<bool>(saved);
    }

    void UseField(FieldDef& field, bool use) {
        // A field comes back as a string, which must not take a number of choices for its length.
        if (field.type != FieldType::String && !use) field.size = 0;
        // The type is set before the dialog opens, because its list of types has no row for
        // Unassigned. If that dialog is cancelled, the field stays in use as a plain string.
        field.type = use ? FieldType::String : FieldType::Unassigned;
        if (use) configure_field(this, field);
    }

    void ShowField(int field) {
        // Set from the definition, so the box agrees with the field's type after configuration
        // too.
        SetChecked(field_ids(field).InUse(), fields_[field].type != FieldType::Unassigned);
        show_example_field(fields_[field], *this, field_ids(field));
    }

    RecordDatabase& database_;
    std::string caption_;
    // Order matters here: original_ reads from database_, and fields_ starts as a copy of
    // original_.
    const FieldDefs original_ = database_.Fields();
    FieldDefs fields_ = original_;
};

}  // namespace

bool design_fields(WLWin* parent, RecordDatabase& database, const ProjectRecord& project, int sub_project) {
    // The index isn't checked, so sub_project must be a valid position in project.sub_projects.
    const std::string& name = project.sub_projects[sub_project].name;
    return FieldDesigner(parent, database,
                         format_text("Configure Form for %s:%s", project.id.c_str(), name.c_str()))
        .Run();
}

void configure_database(WLWin* parent, const ProjectRecord& project, int sub_project) {
    // When no database is opened, the designer isn't shown.
    if (const auto database = open_record_database(project, sub_project, kCaption)) {
        design_fields(parent, *database, project, sub_project);
    }
}

}  // namespace dbase
