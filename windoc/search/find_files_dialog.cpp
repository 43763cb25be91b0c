// The Find Files Containing dialog. It browses by changing the current directory, and runs the search itself
// so that its Cancel button can stop it.
#include <cstdint>
#include <limits>

#include "platform/os/clock.h"
#include "platform/os/drives.h"
#include "platform/ui/desktop.h"
#include "windoc/search/search_dialogs.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dialog.h"
#include "winpp/ui/directory_browser.h"

namespace {

using namespace search_id;
using namespace ui::layout;

constexpr int kHelpFindFiles = 310;

const ui::DialogTemplate kFindFilesDialog{
    "DLGFINDFILES",
    "Find Files Containing",
    {
        form({label("&Pattern"), combo(kPattern, 56), label("&Files"), combo(kMasks, 56), label("&Directory"),
              combo(kDirectory, 56)}),
        row({column({check(kSubdirectories, "&Search Subdirectories"),
                     check(kMatchCase, "&Match Upper/Lower case"), check(kRegExp, "&Regular expression"),
                     form({label("Dri&ve:"), drop_list(kDrives, 8)}), stretch()}),
             column({label("Di&rectories"), list(kDirectoryList, 32, 8)})}),
        row({value(kProgress, 10), value(kFoundCount, 6), value(kLastFound, 44)}),
        buttons({ok("Find"), cancel(), help()}),
    }};

// The search runs inside OnOk while the dialog stays up. Messages are pumped between its steps, so
// OnCommand can be entered while Search is still on the stack; running_ and stopped_ link the two.
class FindFilesDialog : public WLModalDialog {
public:
    FindFilesDialog(WLWin& parent, SearchState& state, const std::string& directory)
        : WLModalDialog(kFindFilesDialog, &parent, kHelpFindFiles),
          state_(state),
          browsing_(directory),
          search_{.pattern = state.find_text,
                  .case_match = state.case_match,
                  .regexp = state.regexp,
                  .masks = state.file_masks.First()} {
        constexpr int kLength = SearchState::kMaxText;
        // The controls are bound to the fields of search_, which is why OnOk and Remember read the
        // user's entries from there. Nothing reaches the shared state until Remember copies it.
        Bind({make_combo_box(kPattern, search_.pattern, kLength).List(state.patterns).Focus(),
              make_combo_box(kMasks, search_.masks, kLength).List(state.file_masks),
              make_combo_box(kDirectory, search_.directory, kLength).List(state.directories),
              make_button(kSubdirectories, search_.subdirectories),
              make_button(kMatchCase, search_.case_match), make_button(kRegExp, search_.regexp)});
    }

    bool OnCommand(int id, int code) override {
        // During a search commands are swallowed, and Cancel just sets a flag. Passed on to the
        // base class, it could end the dialog beneath the running search.
        if (running_) {
            if (id == kIdCancel) stopped_ = true;
        } else if (id == kDirectory && code == ui::CBN_SELCHANGE) {
            // The browser follows the entry picked from the history, and ShowDirectory then writes
            // back the directory that is really current.
            browser_.Browse(ItemText(kDirectory));
            ShowDirectory();
        } else if (browser_.OnCommand(id, code)) {
            ShowDirectory();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

private:
    void OnReady() override {
        browser_.Show();
        ShowDirectory();
    }

    bool OnOk() override {
        // Set before any message is pumped, and never cleared: one dialog object makes one search.
        running_ = true;
        EnableItems({kPattern, kMasks, kSubdirectories, kMatchCase, kDrives, kDirectory, kDirectoryList,
                     kIdHelp, kRegExp, kIdOk},
                    false);
        // The control that had the focus is probably disabled by now, and Cancel is the one button
        // that still has an effect.
        FocusItem(kIdCancel);
        // Resolved before Remember, so that the history and the search use the same directory.
        search_.directory = typed_directory(search_.directory);
        // Done before the search, so that the entries are kept even if it is stopped or the
        // expression is wrong.
        Remember();
        Search();
        return true;
    }

    void ShowDirectory() { SetItemText(kDirectory, to_lower(os::current_directory())); }

    void Remember() {
        state_.file_search = search_;
        state_.find_text = search_.pattern;
        state_.case_match = search_.case_match;
        state_.regexp = search_.regexp;
        add_to_recent_list(state_.patterns, search_.pattern);
        add_to_recent_list(state_.file_masks, search_.masks);
        if (!search_.directory.empty()) add_to_recent_list(state_.directories, search_.directory);
    }

    // Each file's path is shown as it is searched, and what is waiting is handled after each file and each
    // thousand lines, which is when a Cancel can take effect.
    void Search() {
        // The earlier results go at once, so a search that is stopped leaves just what it found
        // itself.
        state_.found_files.Clear();
        SetItemText(kProgress, "Searching");
        // The first callback merely notes the path, which keeps it cheap for small files; the
        // display is left to keep_going.
        const FileSearchProgress progress{.searching = [this](const std::string& path) { searched_ = path; },
                                          .found = [this](const std::string& path) { AddFoundFile(path); },
                                          .keep_going =
                                              [this] {
                                                  // The path is set before the pump, so that a paint
                                                  // handled there shows it. stopped_ is read after the
                                                  // pump, because that is what delivers a Cancel. A
                                                  // true result from PumpPending ends the search as
                                                  // well.
                                                  ShowSearched(false);
                                                  return !app().PumpPending() && !stopped_;
                                              }};
        const std::string_view error = find_in_files(search_, progress);
        // Shows the last path even if its frame has not yet passed.
        ShowSearched(true);
        if (!error.empty()) report_expression_error(error);
    }

    // Laying out a path takes longer than searching a small file, and the screen shows one path a frame, so
    // the path at hand is laid out when a frame has passed since the last one, before the window can paint.
    void ShowSearched(bool at_end) {
        constexpr std::int64_t kFrameMilliseconds = 16;
        const std::int64_t now = os::ticks();
        // With a path shown at 1000, another at 1010 is passed over and one at 1016 is shown. The
        // same path is not laid out twice, not even at the end.
        if (searched_ == shown_ || (!at_end && now - shown_at_ < kFrameMilliseconds)) return;
        shown_ = searched_;
        shown_at_ = now;
        SetItemText(kDirectory, shown_);
    }

    void AddFoundFile(const std::string& path) {
        // Added before the count is read, so the first file shows as "1:".
        state_.found_files.Add(path);
        SetItemText(kFoundCount, format_text("%zu:", state_.found_files.Count()));
        SetItemText(kLastFound, path);
    }

    SearchState& state_;
    // Declared before browser_, so it is constructed before the browser and destroyed after it.
    const DirectoryChange browsing_;
    DirectoryBrowser browser_{*this, kDrives, kDirectoryList};
    FileSearch search_;
    bool running_ = false;
    bool stopped_ = false;
    std::string searched_, shown_;
    // Far enough back for the first path to be shown at once. Half the minimum is used because
    // subtracting the minimum itself from a tick count would overflow.
    std::int64_t shown_at_ = std::numeric_limits<std::int64_t>::min() / 2;
};

}  // namespace

// The results stay in `state`, as the dialog object is gone when this returns.
bool run_find_files_dialog(WLWin& parent, SearchState& state, const std::string& directory) {
    return FindFilesDialog(parent, state, directory).Run();
}
