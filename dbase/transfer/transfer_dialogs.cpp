/*
 * Runs the export and import dialogs on one shared base. TransferDialog holds the file name and
 * the format lists, enables OK while the file is usable and columns are chosen, and on OK opens
 * the database and calls Perform. The two derived classes say which files are usable, how to
 * browse for one and which transfer to run. Format turns the list selections into a LineFormat by
 * their index, so the order of the list entries matters.
 */
#include "dbase/transfer/transfer_dialogs.h"

#include "dbase/queries/field_list_dialog.h"
#include "dbase/store/session.h"
#include "dbase/team/field_designer.h"
#include "dbase/team/team_ids.h"
#include "dbase/transfer/import_error_dialog.h"
#include "dbase/transfer/transfer.h"
#include "platform/os/drives.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/common_dialogs.h"
#include "winpp/ui/directory_browser.h"
#include "winpp/ui/hourglass.h"

namespace dbase {
namespace {

using namespace ui::layout;

enum { kFile = 1242, kDateOrder, kQuote, kDelimiter, kBrowse = 1265 };

constexpr int kHelpImport = 359;
constexpr int kHelpExport = 362;

constexpr const char* kDelimiters[] = {"Comma", "Tab"};
// Format uses the first character of the chosen entry as the quote itself.
constexpr const char* kQuotes[] = {"\" Double quotes", "' Single quotes"};
// Entry 0 is the user's own order. The others have to follow DateOrder, as Format takes their
// index less one: Y/M/D, entry 3, becomes value 2.
constexpr const char* kDateOrders[] = {"Control panel", "M/D/Y", "D/M/Y", "Y/M/D"};

// Builds what both dialogs share. lists comes by value because the column of buttons is added
// behind the lists, with the caller's fields_button as its last one.
ui::DialogTemplate transfer_template(const char* name, const char* caption, const char* file_label,
                                     const char* save_label, Items lists, ui::DialogItem fields_button) {
    lists.push_back(button_column({stretch(), button(kIdColumnUp, "&Up"), button(kIdSkipColumn, "S&kip"),
                                   button(kIdColumnDown, "Do&wn"), std::move(fields_button), stretch()}));
    return {
        name,
        caption,
        {
            grid(3, {label("Field &setup:"), drop_list(kIdSetupList, 36), button(kIdSaveSetup, save_label),
                     label(file_label), edit(kFile, 36), button(kBrowse, "&Browse...")}),
            row(std::move(lists)),
            form({label("Field &delimiter:"), drop_list(kDelimiter, 16), label("&Qoute character:"),
                  drop_list(kQuote, 16), label("D&ate Format:"), drop_list(kDateOrder, 16)}),
            buttons({ok(caption), cancel(), help("Help")}),
        }};
}

const ui::DialogTemplate kExportDialog =
    transfer_template("DLGEXPORT", "Export", "&Export File:", "Save F&ield Setup...",
                      {labelled_list("&Source Fields", kIdFieldList), transfer_buttons(),
                       labelled_list("&Destination Fields", kIdColumnList)},
                      button(kIdAllFields, "&All Fields"));

// The lists change sides here: the chosen columns describe the file and stand under Source, so the
// ids given to the transfer buttons name removing first and adding second.
const ui::DialogTemplate kImportDialog = transfer_template(
    // Alt+I is the file's, as Alt+E is in Export.
    "DLGIMPORT", "Import", "&Import File:", "Sa&ve Field Setup...",
    {labelled_list("&Source Fields", kIdColumnList), transfer_buttons(kIdRemoveColumn, kIdAddColumn),
     labelled_list("D&estination Fields", kIdFieldList)},
    button(kIdDesignFields, "&Fields..."));

class TransferDialog : public FieldListDialog {
protected:
    // project and database are kept by reference and must outlive the dialog.
    TransferDialog(const ui::DialogTemplate& dialog, WLWin* owner, int help_context,
                   const ProjectRecord& project, int sub_project, RecordDatabase& database)
        : FieldListDialog(dialog, owner, help_context, kFieldSetup, project, sub_project, database.Fields()),
          project_(project),
          sub_project_(sub_project),
          database_(database) {
        Bind({make_edit(kFile, path_, os::kMaxPath), make_combo_box(kDelimiter, delimiter_).List(kDelimiters),
              make_combo_box(kQuote, quote_).List(kQuotes),
              make_combo_box(kDateOrder, date_order_).List(kDateOrders)});
    }

    virtual bool IsUsable(const std::string& path) const = 0;
    virtual bool AskForFile(std::string& path) = 0;
    virtual Verdict Perform(const Transfer& transfer) = 0;

    bool OnCommand(int id, int code) override {
        // Without a chosen file, the name already typed stays.
        if (std::string path; id == kBrowse && AskForFile(path)) SetItemText(kFile, to_lower(path));
        if (id != kBrowse && id != kFile) return FieldListDialog::OnCommand(id, code);
        // The path may have changed, and OK depends on it as much as on the columns.
        OnColumnsShown();
        return true;
    }

    const ProjectRecord& project_;
    const int sub_project_;
    RecordDatabase& database_;

private:
    void OnColumnsShown() override {
        // Looks at the text now in the control, put through typed_directory as in
        // PerformOnPresentRecords, so that the check and the transfer mean the same file.
        EnableItem(kIdOk, !ChosenColumns().empty() && IsUsable(typed_directory(ItemText(kFile))));
    }

    LineFormat Format() const {
        return {delimiter_ == 0 ? ',' : '\t', kQuotes[quote_][0],
                date_order_ == 0 ? user_date_order() : static_cast<DateOrder>(date_order_ - 1)};
    }

    // The hourglass lasts until Perform has returned. If the database can't be opened, Perform
    // isn't called, and OnOk shows that refusal like one from the transfer itself.
    Verdict PerformOnPresentRecords() {
        const WLHourglass hourglass;
        if (!database_.Open()) return {format_text("Can't open database for '%s'.", project_.name.c_str())};
        return Perform({database_, *session().user_database, project_.name, typed_directory(path_),
                        ChosenColumns(), Format()});
    }

    bool OnOk() override {
        const Verdict verdict = PerformOnPresentRecords();
        // The refusal goes in through "%s" because a path or project name in it may hold a percent
        // sign.
        if (!verdict) warning_box(Text().c_str(), "%s", verdict.refusal.c_str());
        return static_cast<bool>(verdict);
    }

    std::string path_;
    int delimiter_ = 0;
    int quote_ = 0;
    int date_order_ = 0;
};

// Takes an rvalue so that the callers can pass a temporary dialog of either kind, open or save.
bool choose_file(WLFileDialog&& dialog, const char* filter_name) {
    dialog.SetFilter({{filter_name, "*.CSV"}, {"Any Files", "*.*"}});
    return dialog.Execute();
}

class ExportDialog : public TransferDialog {
public:
    ExportDialog(WLWin* owner, const ProjectRecord& project, int sub_project, RecordDatabase& database)
        : TransferDialog(kExportDialog, owner, kHelpExport, project, sub_project, database) {}

private:
    // An export may create its file, so a name is enough.
    bool IsUsable(const std::string& path) const override { return !path.empty(); }
    bool AskForFile(std::string& path) override {
        return choose_file(WLSaveFileDialog(path, "Export File"), "Export Files");
    }
    Verdict Perform(const Transfer& transfer) override { return export_records(transfer); }
};

class ImportDialog : public TransferDialog {
public:
    ImportDialog(WLWin* owner, const ProjectRecord& project, int sub_project, RecordDatabase& database)
        : TransferDialog(kImportDialog, owner, kHelpImport, project, sub_project, database) {}

private:
    void OnReady() override { EnableItem(kIdDesignFields, has_permission(Permission::SpecifyFieldNames)); }

    bool OnCommand(int id, int code) override {
        if (id != kIdDesignFields) return TransferDialog::OnCommand(id, code);
        if (design_fields(this, database_, project_, sub_project_)) {
            // Columns chosen earlier may refer to fields that have changed, so they are cleared
            // once the new definitions are in. When design_fields returns false, they stay.
            SetFields(database_.Fields());
            SetColumns({});
        }
        return true;
    }

    // An import needs a file that exists; until one is named, OK stays disabled.
    bool IsUsable(const std::string& path) const override { return file_exists(path); }
    bool AskForFile(std::string& path) override {
        return choose_file(WLFileDialog(path, "Import File"), "Import Files");
    }

    Verdict Perform(const Transfer& transfer) override {
        // Capturing by reference is enough, as import_records keeps the function in a reader of
        // its own that is gone when it returns.
        return import_records(transfer, [&](ImportQuestion& question) {
            return ask_import_error(*this, transfer.path, question);
        });
    }
};

}  // namespace

void run_export_dialog(WLWin* owner, const ProjectRecord& project, int sub_project) {
    // Without a database no dialog is shown.
    if (const auto database = open_record_database(project, sub_project, "Export")) {
        ExportDialog(owner, project, sub_project, *database).Run();
    }
}

void run_import_dialog(WLWin* owner, const ProjectRecord& project, int sub_project) {
    // The database is held here until Run has returned, since the dialog has just a reference to
    // it.
    if (const auto database = open_record_database(project, sub_project, "Import")) {
        ImportDialog(owner, project, sub_project, *database).Run();
    }
}

}  // namespace dbase
