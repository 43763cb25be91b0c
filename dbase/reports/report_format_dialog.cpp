/*
 * Lets the user take a saved format or make a new one, and saves it before reporting success.
 * Choosing a title copies that saved format into the bound fields and from there into the
 * controls; OK checks the fields and writes them to the team's files. The caller's format changes
 * only after that has worked.
 */
#include "dbase/reports/report_format_dialog.h"

#include "winpp/base/message.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

// The state boxes take consecutive ids from 1444 on, which leaves room for 16 before kKind.
enum { kTitle = 1443, kFirstState, kKind = 1460 };

constexpr int kHelpReportFormat = 369;
constexpr int kTitleLength = 63;
constexpr char kCaption[] = "Report Format";

ui::DialogItem state_boxes() {
    // Each pass adds a state and the one kRows after it as neighbours, so the states run down the
    // columns. The texts are empty until OnInitDialog knows the names.
    constexpr int kRows = kMaxStates / 2;
    Items boxes;
    for (int row = 0; row < kRows; ++row) {
        boxes.push_back(check(kFirstState + row, "").Width(14));
        boxes.push_back(check(kFirstState + kRows + row, "").Width(14));
    }
    return grid(2, boxes);
}

const ui::DialogTemplate kReportFormatDialog{
    "DLGREPORTFORMAT",
    kCaption,
    {
        form({label("&Title:"), combo(kTitle, 40)}),
        row({group("Enable &Fields", {state_boxes()}),
             radio_group(kKind, "Report &Type",
                         {"Week Rate", "Month Rate", "Week Cumulative", "Month Cumulative", "Week Line",
                          "Month Line"})}),
        buttons({ok("Use"), cancel(), help("Help")}),
    }};

class ReportFormatDialog : public WLModalDialog {
public:
    ReportFormatDialog(WLWin& owner, const std::string& key, const std::vector<std::string>& states,
                       const ReportFormat& current)
        : WLModalDialog(kReportFormatDialog, &owner, kHelpReportFormat), key_(key), states_(states) {
        // Added in the order of saved_, because a row's index is used to pick the format.
        for (const SavedReportFormat& saved : saved_) {
            titles_.Add(saved.format.title);
        }
        // A saved format with the current title is preferred to current itself. If none has that
        // title the first saved one is taken, and current only when nothing is saved.
        Take(saved_.empty() ? current : saved_[titles_.Find(current.title).value_or(0)].format);
        Bind({make_combo_box(kTitle, format.title, kTitleLength).List(titles_).Focus(),
              make_radio_group(kKind, kind_, kChartKinds)});
        for (int state = 0; state < kMaxStates; ++state) {
            Bind({make_button(kFirstState + state, format.shown[state])});
        }
    }

    bool OnCommand(int id, int code) override {
        if (id != kTitle || code != ui::CBN_SELCHANGE) return WLModalDialog::OnCommand(id, code);
        // Replaces whatever was edited so far, title included.
        Take(saved_.at(SelectedRow(kTitle)).format);
        WriteValues();
        return true;
    }

    ReportFormat format;

private:
    // The radio group is bound to an int, so kind_ must follow the format here, and OnOk copies it
    // back.
    void Take(const ReportFormat& other) {
        format = other;
        kind_ = static_cast<int>(other.kind);
    }

    void OnInitDialog() override {
        for (size_t state = 0; state < kMaxStates; ++state) {
            const int box = kFirstState + static_cast<int>(state);
            // Boxes beyond the field's states stay disabled and without text.
            EnableItem(box, state < states_.size());
            if (state < states_.size()) SetItemText(box, without_mnemonics(states_[state]));
        }
    }

    // Refuses to finish without a title or when saving fails; the user is told why in both cases.
    bool OnOk() override {
        format.kind = static_cast<ChartKind>(kind_);
        if (format.title.empty()) {
            show_message(kCaption, Icon::Exclamation, "The report must have a title.");
            return false;
        }
        const os::Status saved = save_report_format(key_, format);
        if (!saved) warning_box(kCaption, "Can't save the report format: %s.", saved.Text());
        return static_cast<bool>(saved);
    }

    const std::string& key_;
    const std::vector<std::string>& states_;
    // Read while the members are being initialised, in the order of their declaration, so key_ has
    // to stand before it.
    const std::vector<SavedReportFormat> saved_ = list_report_formats(key_);
    StringArray titles_;
    int kind_ = 0;
};

}  // namespace

bool run_report_format_dialog(WLWin& owner, const std::string& key, const std::vector<std::string>& states,
                              ReportFormat& format) {
    ReportFormatDialog dialog(owner, key, states, format);
    if (!dialog.Run()) return false;
    format = dialog.format;
    return true;
}

}  // namespace dbase
