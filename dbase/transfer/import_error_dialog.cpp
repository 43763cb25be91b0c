/*
 * Shows one value that an import couldn't take and returns what the user wants done with it.
 * ask_import_error builds the dialog over the caller's question, so an edited text goes back
 * through question.text, while the choice comes back as the return value. last_action keeps that
 * choice from one call to the next.
 */
#include "dbase/transfer/import_error_dialog.h"

#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

// kAction stays last: the radio buttons take the ids that follow it, and button_of counts on that.
// Convert, value 2, is 1273 + 1 + 2 = 1276.
enum { kFileName = 1269, kLine, kText, kMessage, kAction };

constexpr int kHelpImportError = 361;
constexpr int kActions = 6;
constexpr int kTextLength = 127;

const ui::DialogTemplate kImportErrorDialog{
    "DLGIMPERROR",
    "Import Error",
    {
        form({label("File:"), value(kFileName, 44), label("Line:"), value(kLine, 10), label("Fiel&d:"),
              edit(kText, 44)}),
        paragraph(kMessage, "\n", 52).With(ui::SS_NOPREFIX),
        radio_group(kAction, "Action",
                    {"&Add field as is", "&Retry changed", "&Convert field", "&Skip record", "&Leave blank",
                     "&Fail import"}),
        buttons({ok("Continue"), cancel(), help("Help")}),
    }};

int last_action = 0;

int button_of(ImportAction action) {
    return kAction + 1 + static_cast<int>(action);
}

class ImportErrorDialog : public WLModalDialog {
public:
    ImportErrorDialog(WLWin& owner, const std::string& file_name, ImportQuestion& question)
        : WLModalDialog(kImportErrorDialog, &owner, kHelpImportError),
          file_name_(file_name),
          question_(question) {
        Bind({make_edit(kText, question.text, kTextLength).Focus(),
              make_radio_group(kAction, last_action, kActions)});
    }

    bool OnCommand(int id, int code) override {
        // Editing the text selects Retry, since a changed value is there to be tried again.
        if (id != kText || code != ui::EN_CHANGE) return WLModalDialog::OnCommand(id, code);
        Control<WLRadioGroup>(kAction)->SetSelection(static_cast<int>(ImportAction::Retry));
        return true;
    }

private:
    void OnInitDialog() override {
        SetItemText(kFileName, file_name_);
        SetItemText(kLine, format_text("%ld", question_.line));
        SetItemText(kMessage, question_.message);
        const int convert = button_of(ImportAction::Convert);
        // The conversion is tested by its first character, so it may be empty but not null.
        if (*question_.conversion) return SetItemText(convert, question_.conversion);
        // Nothing can be done to the field here; the group's own first choice stands in for this one.
        EnableItem(convert, false);
        if (last_action == static_cast<int>(ImportAction::Convert))
            last_action = static_cast<int>(ImportAction::AddAsIs);
    }

    const std::string& file_name_;
    const ImportQuestion& question_;
};

}  // namespace

// Cancel counts as Fail, and last_action isn't looked at then.
ImportAction ask_import_error(WLWin& owner, const std::string& file_name, ImportQuestion& question) {
    return ImportErrorDialog(owner, file_name, question).Run() ? static_cast<ImportAction>(last_action)
                                                               : ImportAction::Fail;
}

}  // namespace dbase
