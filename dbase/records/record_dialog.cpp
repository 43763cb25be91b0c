/*
 * Runs the dialog for a new or a stored record, from opening the database to storing the result.
 * submit_record and change_record build a context and an edit and hand them to RecordDialog, which
 * fills its controls from the edit, gathers what was typed back into edit_.edited and calls
 * store_record while it is still open. What the controls give back right after being filled is
 * kept beside the edit, so that only what the user altered counts as a change.
 */
#include "dbase/records/record_dialog.h"

#include "dbase/records/log_dialog.h"
#include "dbase/records/record_changes.h"
#include "dbase/records/record_ids.h"
#include "dbase/records/record_lists.h"
#include "dbase/records/record_printing.h"
#include "dbase/records/record_rights.h"
#include "dbase/records/user_combo.h"
#include "dbase/records/user_names.h"
#include "dbase/store/date_text.h"
#include "dbase/store/field_values.h"
#include "dbase/store/session.h"
#include "dbase/team/field_controls.h"
#include "dbase/team/field_designer.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kSubmitCaption[] = "Submit";
constexpr char kEditCaption[] = "Edit";
constexpr char kEditRecord[] = "Edit Record";
constexpr int kMaxDateLength = 19;

// Each field adds two cells, its label and its value controls, so the four columns hold two fields
// side by side.
ui::DialogItem field_grid() {
    Items cells;
    for (int field = 0; field < kFieldCount; ++field)
        cells.insert(cells.end(),
                     {field_label(field_ids(field)), field_value_controls(field_ids(field), 24)});
    return grid(4, cells);
}

// clang-format off
const ui::DialogTemplate kRecordDialog{"DLGPROBCREATE", "Submit Record", {
    row({label("Project:"), value(kIdRecordProject, 34), label("Record:"), value(kIdRecordIndex, 7),
         label("Last modified:"), value(kIdLastModified, 10)}),
    label("D&escription:"),
    multi_edit(kIdDescription, 84, 8),
    grid(6, {label("&Originator:"), combo(kIdOriginator, 22), label("on"), edit(kIdOriginatedOn, 10),
             stretch(), stretch(),
             label("&Assigned to:"), combo(kIdAssignee, 22), label("on"), value(kIdAssignedOn, 10),
             label("by"), value(kIdAssignedBy, 20)}),
    group("Fields", {field_grid()}),
    row({button(kIdRecordAttach, "A&ttach..."), button(kIdRecordNotes, "&Notes..."),
         button(kIdRecordLog, "&Log..."), button(kIdRecordFields, "&Fields..."),
         button(kIdRecordPrint, "Print"), stretch()}),
    buttons({ok(), cancel(), help()}),
}};
// clang-format on

std::string date_or_nothing(Time time) {
    // A time of 0 means that no date is set, and shows as an empty text.
    return time == 0 ? std::string() : format_date(time);
}

// Stores the record itself, so that it is still there with all that was typed when that fails.
class RecordDialog : public WLModalDialog {
public:
    // rights_ and origination_date_ are worked out from edit_, so edit_ must stay declared above
    // them. The rights come from the original record: choosing oneself as assignee in the dialog
    // gives no further rights until that is stored.
    RecordDialog(WLWin* parent, const RecordContext& context, RecordEdit edit)
        : WLModalDialog(kRecordDialog, parent, kHelpRecord),
          context_(context),
          edit_(std::move(edit)),
          rights_(edit_.IsNew() ? rights_to_submit() : rights_to_change(edit_.original)),
          origination_date_(date_or_nothing(edit_.original.originated)) {
        Bind({make_edit(kIdOriginatedOn, origination_date_, kMaxDateLength),
              make_multi_edit(kIdDescription).Focus()});
    }

    // Returns whether the record was stored.
    bool Ask() { return Run() && stored_; }

private:
    const char* Caption() const { return edit_.IsNew() ? kSubmitCaption : kEditCaption; }

    void OnReady() override {
        const ProblemRecord& record = edit_.original;
        if (!edit_.IsNew()) SetText(kEditRecord);
        SetItemText(kIdRecordProject, context_.Title());
        SetItemText(kIdRecordIndex, edit_.IsNew() ? "New" : std::to_string(edit_.index));
        SetItemText(kIdLastModified, edit_.IsNew() ? "N/A" : date_or_nothing(record.modified));
        SetItemText(kIdDescription, edit_.original_description);
        // Read back at once, because the control may return the text in another form than it was
        // given. OnOk compares with this copy, so an untouched description is not taken for a
        // change.
        shown_description_ = ItemText(kIdDescription);
        originator_.Show(record.originator);
        assignee_.Show(record.assignee);
        ShowAssignment();
        ShowFields();
        MarkButtons();
        ApplyRights();
    }

    // Shows the stamp of the edited record, not the original, since StampAssignment calls this
    // again after each new assignment.
    void ShowAssignment() {
        SetItemText(kIdAssignedBy, user_display_name(context_.users, edit_.edited.assigner));
        SetItemText(kIdAssignedOn, date_or_nothing(edit_.edited.assigned));
    }

    // Also runs after the field designer, so the definitions are fetched anew and the values come
    // from the edited record. Each value is read back after it is set, which gives ReadFields the
    // control's own spelling to compare with.
    void ShowFields() {
        fields_ = context_.database.Fields();
        for (int i = 0; i < kFieldCount; ++i) {
            show_field_controls(fields_[i], *this, field_ids(i));
            set_field_value(fields_[i], *this, field_ids(i), edit_.edited.values[i]);
            shown_values_[i] = edit_.edited.values[i];
            get_field_value(fields_[i], *this, field_ids(i), shown_values_[i]);
        }
    }

    void MarkButtons() {
        SetItemText(kIdRecordNotes, in_use(edit_.edited.notes).empty() ? "&Notes..." : "* &Notes...");
        SetItemText(kIdRecordAttach,
                    in_use(edit_.edited.attachments).empty() ? "A&ttach..." : "* A&ttach...");
    }

    void ApplyRights() {
        EnableItem(kIdOk, rights_.store);
        ui::edit_set_read_only(Item(kIdDescription), !rights_.store);
        EnableItem(kIdOriginator, rights_.originator);
        EnableItem(kIdOriginatedOn, rights_.origination_date);
        EnableItem(kIdAssignee, rights_.assignee);
        for (int field = 0; field < kFieldCount; ++field)
            EnableField(field, rights_.store);
        // These two fields have rights of their own. They must come after the loop, which has just
        // set every field by the right to store.
        EnableField(kDispositionField, rights_.disposition);
        EnableField(kClassificationField, rights_.classification);
        EnableItem(kIdRecordFields, has_permission(Permission::SpecifyFieldNames));
        EnableItems({kIdRecordLog, kIdRecordPrint}, !edit_.IsNew());
    }

    void EnableField(int field, bool enable) {
        const FieldIds ids = field_ids(field);
        // Read-only instead of disabled, so that the text can still be selected and copied.
        ui::edit_set_read_only(Item(ids.Edit()), !enable);
        EnableItems({ids.Combo(), ids.CheckBox()}, enable);
    }

    bool OnCommand(int id, int code) override {
        switch (id) {
        case kIdAssignee:
            // Only a choice from the list is stamped here; a typed name is caught by ReadPeople.
            if (code == ui::CBN_SELCHANGE) StampAssignment();
            break;
        case kIdRecordAttach: Attach(); break;
        case kIdRecordNotes: Notes(); break;
        case kIdRecordLog: view_log(this, context_, edit_.index, edit_.original.log.id); break;
        case kIdRecordFields: DesignFields(); break;
        case kIdRecordPrint: print_record(this, context_, edit_.edited); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    // Makes the current user the assigner as of now. merge_record looks at the new time as well,
    // so choosing the same assignee again still counts as an assignment.
    void StampAssignment() {
        edit_.edited.assigner = session().team_settings.user_id;
        edit_.edited.assigned = current_time();
        ShowAssignment();
    }

    // An attached file is in the text store at once, before any record refers to it. From then on
    // Cancel is shut, until an attempt to store the record has failed.
    void Attach() {
        if (run_attachment_list(this, context_, edit_.edited.attachments, rights_.attachments))
            AllowCancel(false);
        MarkButtons();
    }

    void Notes() {
        run_notes_list(this, context_, edit_.edited.notes, rights_.notes);
        MarkButtons();
    }

    // The values are read first because ShowFields fills the controls from the edited record
    // again, and anything typed since would be lost.
    void DesignFields() {
        ReadFields();
        design_fields(this, context_.database, context_.project, context_.sub_project);
        ShowFields();
    }

    void AllowCancel(bool allow) {
        may_cancel_ = allow;
        EnableItem(kIdCancel, allow);
    }

    // A disabled button does not stop the other ways of closing a window, so the same flag answers
    // here.
    bool CanClose() override { return may_cancel_; }

    // Each false keeps the dialog open with all that was typed. Parts that were already read into
    // the edit do no harm, since the next OK reads them again.
    bool OnOk() override {
        if (!rights_.store || !ReadOriginationDate()) return false;
        ReadPeople();
        ReadFields();
        for (int i = 0; i < kFieldCount; ++i) {
            // Checked against the definitions that the controls were filled by, not against those
            // that the database may have read since.
            if (!validate_field_value(fields_[i], edit_.edited.values[i])) return false;
        }
        const std::string description = ItemText(kIdDescription);
        // No value means that the description was left alone; one that was cleared is a change to
        // an empty text.
        edit_.description = description == shown_description_ ? std::nullopt : std::optional(description);
        // Closes the dialog without storing, and stored_ stays false, so Ask reports that nothing
        // was stored. A new record is stored even when nothing was filled in.
        if (!edit_.IsNew() && !edit_.HasChanges()) return true;
        stored_ = Store();
        // Nobody is to be shut in with a record that can't be stored.
        if (!stored_) AllowCancel(true);
        return stored_;
    }

    bool ReadOriginationDate() {
        std::string_view text = origination_date_;
        std::optional<Time> time = edit_.original.originated;
        // A text that still reads as at the start keeps the original time, including whatever the
        // text does not show. With an original of 0 the text starts empty, and leaving it empty
        // keeps 0. A date that was cleared becomes the current time, and anything else must parse.
        if (text != date_or_nothing(*time)) time = text.empty() ? current_time() : parse_date(text);
        if (!time) return accepted({"The origination time is not valid."}, kEditRecord);
        edit_.edited.originated = *time;
        return true;
    }

    // An assignee who differs from the original one is stamped again at each OK, even after a
    // choice from the list, so the time stored is that of the OK.
    void ReadPeople() {
        edit_.edited.originator = originator_.UserId();
        edit_.edited.assignee = assignee_.UserId();
        // A name that was typed is an assignment too.
        if (!equal_ignoring_case(edit_.edited.assignee, edit_.original.assignee)) StampAssignment();
    }

    // A control may give back another spelling of what it was given; that alone is no change.
    void ReadFields() {
        for (int i = 0; i < kFieldCount; ++i) {
            CustomValue value = shown_values_[i];
            get_field_value(fields_[i], *this, field_ids(i), value);
            // The shown value moves along with the edit, so the next read looks for changes since
            // this one. A new record takes every value, including those that the controls show
            // without the user's doing.
            if (value != shown_values_[i] || edit_.IsNew()) edit_.edited.values[i] = shown_values_[i] = value;
        }
    }

    // The first attempt refuses to replace what others have changed meanwhile. Only when parts
    // conflict and the user answers Yes is the same edit stored again with Overrule.
    bool Store() {
        StoreOutcome outcome = store_record(context_, edit_);
        if (!outcome.conflicts.empty()) {
            if (show_message(Caption(), {Buttons::YesNo, Icon::None, kNoByDefault},
                             "%s Replace their changes by yours?",
                             outcome.verdict.refusal.c_str()) != Answer::Yes) {
                // The question already contained the refusal, so it is not reported a second time.
                return false;
            }
            outcome = store_record(context_, edit_, OnConflict::Overrule);
        }
        // Users who could not be told don't make the store a failure; the verdict alone decides
        // the result.
        if (!outcome.unreached.empty()) {
            warning_box(Caption(), "The record is stored, but these users could not be notified: %s.",
                        join_texts(outcome.unreached, ", ").c_str());
        }
        return accepted(outcome.verdict, Caption());
    }

    const RecordContext& context_;
    RecordEdit edit_;
    const RecordRights rights_;
    // As the controls show them: the database's own change whenever its lock is taken.
    FieldDefs fields_;
    // What the controls gave back when they were last filled or read.
    std::array<CustomValue, kFieldCount> shown_values_;
    std::string shown_description_;
    std::string origination_date_;
    // Both combos are given context_, which must therefore stay declared above them.
    UserCombo originator_{*this, kIdOriginator, context_};
    UserCombo assignee_{*this, kIdAssignee, context_};
    bool may_cancel_ = true;
    bool stored_ = false;
};

}  // namespace

bool submit_record(WLWin* parent, ProjectRecord project, int sub_project) {
    // Checked before the database is opened, so a user without the right opens nothing.
    if (!rights_to_submit().store)
        return accepted({"You are not permitted to originate reports."}, kSubmitCaption);
    const auto database = open_record_database(project, sub_project, kSubmitCaption);
    if (!database) return false;
    // The project is moved only now, after the open has used it. The context refers to the
    // database, which must live until Ask returns.
    const RecordContext context{*session().user_database, *database, std::move(project), sub_project};
    return RecordDialog(parent, context, begin_new_record(context)).Ask();
}

bool change_record(WLWin* parent, ProjectRecord project, int sub_project, int record_index) {
    const auto database = open_record_database(project, sub_project, kEditCaption);
    if (!database) return false;
    const RecordContext context{*session().user_database, *database, std::move(project), sub_project};
    RecordEdit edit;
    // The edit is filled by begin_record_change before the dialog takes it over, and a refusal
    // shows no dialog at all. Rights are not checked here, because a user who may not store can
    // still read the record.
    return accepted(begin_record_change(context, record_index, edit), kEditCaption) &&
           RecordDialog(parent, context, std::move(edit)).Ask();
}

}  // namespace dbase
