#include "windoc/search/search_dialogs.h"

#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/list_choice_dialog.h"

namespace {

using namespace search_id;
using namespace ui::layout;

constexpr int kHelpFind = 309;
constexpr int kHelpMatchingFiles = 312;
constexpr int kHelpReplace = 315;
constexpr int kHelpGotoLine = 327;
constexpr int kHelpConfirm = 328;

// Enough for the last line of the longest text.
constexpr int kLineNumberDigits = 7;

const ui::DialogTemplate kGotoLineDialog{"DLGGOTOLINE",
                                         "Goto Line",
                                         {
                                             form({label("&Line number:"), combo(kLineNumber, 12)}),
                                             buttons({ok("Goto"), cancel(), help()}),
                                         }};

const ui::DialogTemplate kFindDialog{"DLGFIND",
                                     "Find",
                                     {
                                         form({label("&Pattern"), combo(kPattern, 40)}),
                                         check(kMatchCase, "&Match Upper/Lower case"),
                                         check(kRegExp, "&Regular expression"),
                                         buttons({ok("&Fwd"), button(kBack, "&Back"), cancel(), help()}),
                                     }};

const ui::DialogTemplate kReplaceDialog{
    "DLGREPLACE",
    "Replace",
    {
        form({label("&Pattern"), combo(kPattern, 40), label("&Replace with"), combo(kReplacement, 40)}),
        check(kMatchCase, "&Match Upper/Lower case"),
        check(kConfirm, "&Confirm changes"),
        check(kRegExp, "&Regular expression"),
        buttons({ok("Start"), cancel(), help()}),
    }};

const ui::DialogTemplate kConfirmDialog{"DLGREPCONFIRM",
                                        "Confirm Replacement",
                                        {
                                            label("Replace the selected text?"),
                                            check(kReplaceAll, "&Replace all"),
                                            buttons({ok("&Yes"), button(kNo, "&No"), cancel(), help()}),
                                        }};

const ui::DialogTemplate kMatchingFilesDialog{
    "DLGMATCH",
    "Matching Files",
    {
        form({label("Pattern:"), value(kFoundPattern, 40), label("In files:"), value(kFoundMasks, 40),
              label("Regular expression:"), value(kRegExp, 4)}),
        label("&Files"),
        list(kFoundFiles, 64, 12),
        buttons({ok("Goto"), cancel(), help()}),
    }};

WLControlMap pattern_controls(SearchState& state) {
    return {make_combo_box(kPattern, state.find_text, SearchState::kMaxText).List(state.patterns).Focus(),
            make_button(kMatchCase, state.case_match), make_button(kRegExp, state.regexp)};
}

class FindDialog : public WLModalDialog {
public:
    FindDialog(WLWin& parent, SearchState& state)
        : WLModalDialog(kFindDialog, &parent, kHelpFind, pattern_controls(state)), state_(state) {}

    bool OnCommand(int id, int code) override {
        if (id == kIdOk || id == kBack) state_.backward = id == kBack;
        return WLModalDialog::OnCommand(id == kBack ? kIdOk : id, code);
    }

private:
    SearchState& state_;
};

class ConfirmDialog : public WLModalDialog {
public:
    ConfirmDialog(WLWin& parent, const std::function<bool(bool)>& go_on)
        : WLModalDialog(kConfirmDialog, &parent, kHelpConfirm), go_on_(go_on) {}

    bool OnCommand(int id, int code) override {
        const bool one_match = id == kNo || (id == kIdOk && !IsChecked(kReplaceAll));
        if (!one_match) return WLModalDialog::OnCommand(id, code);
        if (!go_on_(id == kIdOk)) End(kResultCancel);
        return true;
    }

private:
    // Matches are scrolled to the middle of the window, so the dialog keeps to its top right corner.
    void OnReady() override {
        constexpr ui::Size kInset{32, 96};
        const ui::Rect frame = ui::window_rect(ParentHandle());
        const ui::Size size = ui::preferred_size(Handle());
        Move(ui::Rect::At({frame.right - size.width - kInset.width, frame.top + kInset.height}, size));
        FocusItem(kIdOk);
    }

    const std::function<bool(bool)>& go_on_;
};

}  // namespace

std::optional<int> run_goto_line_dialog(WLWin& parent, SearchState& state) {
    std::string line = state.line_numbers.empty() ? "1" : state.line_numbers.First();
    WLModalDialog dialog(
        kGotoLineDialog, &parent, kHelpGotoLine,
        {make_combo_box(kLineNumber, line, kLineNumberDigits).Digits().List(state.line_numbers)});
    if (!dialog.Run() || line.empty()) return std::nullopt;
    add_to_recent_list(state.line_numbers, line);
    return std::max(leading_int(line), 1);
}

bool run_find_dialog(WLWin& parent, SearchState& state) {
    if (!FindDialog(parent, state).Run()) return false;
    if (!state.find_text.empty()) add_to_recent_list(state.patterns, state.find_text);
    return true;
}

bool run_replace_dialog(WLWin& parent, SearchState& state, bool& confirm) {
    state.replace_text = state.replacements.First();
    WLModalDialog dialog(kReplaceDialog, &parent, kHelpReplace, pattern_controls(state));
    dialog.Bind(
        {make_combo_box(kReplacement, state.replace_text, SearchState::kMaxText).List(state.replacements),
         make_button(kConfirm, confirm)});
    if (!dialog.Run()) return false;
    add_to_recent_list(state.patterns, state.find_text);
    add_to_recent_list(state.replacements, state.replace_text);
    return true;
}

bool run_confirm_dialog(WLWin& parent, const std::function<bool(bool replace)>& go_on) {
    return ConfirmDialog(parent, go_on).Run();
}

std::optional<size_t> run_matching_files_dialog(WLWin& parent, const SearchState& state) {
    FileSearch search = state.file_search;
    std::string regexp = search.regexp ? "Yes" : "No";
    int row = 0;
    ListChoiceDialog dialog(
        kMatchingFilesDialog, &parent, kHelpMatchingFiles,
        {make_static(kFoundPattern, search.pattern), make_static(kFoundMasks, search.masks),
         make_static(kRegExp, regexp), make_list_box(kFoundFiles, row).List(state.found_files).Focus()});
    if (!dialog.Run() || row == ui::kNoRow) return std::nullopt;
    return row;
}

void report_expression_error(std::string_view error) {
    show_message("Regular Expression", Icon::Exclamation, "Expression error: %s.",
                 std::string(error).c_str());
}
