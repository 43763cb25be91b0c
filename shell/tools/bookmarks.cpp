/*
 * Keeps bookmarks as plain text in a recent list and jumps to the one chosen. Set writes the line
 * number, a colon, a blank and the file name; Choose takes that text apart again, so the two must
 * agree on the form. The dialog between them works directly on the stored list.
 */
#include "shell/tools/bookmarks.h"

#include <algorithm>
#include <utility>

#include "platform/ui/controls.h"
#include "windoc/frame/document_frame.h"
#include "windoc/frame/document_main_frame.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum { kList = 742, kDelete };

constexpr int kHelpBookmarks = 303;

const ui::DialogTemplate kBookmarkDialog{
    "DLGBOOKMARK",
    "Book Marks",
    {
        label("&Bookmark List"),
        row({list(kList, 48, 10),
             button_column({ok("Goto"), button(kDelete, "&Delete"), cancel(), help("Help")})}),
    }};

// Delete acts on the caller's list at once, so Cancel does not bring a deleted bookmark back.
class BookmarkDialog : public WLModalDialog {
public:
    BookmarkDialog(WLWin& parent, HistoryList& bookmarks)
        : WLModalDialog(kBookmarkDialog, &parent, kHelpBookmarks), bookmarks_(bookmarks) {
        Bind({make_list_box(kList, row_).List(bookmarks).Focus()});
    }

    // Empty for none.
    std::string Chosen() const { return HasRow() ? bookmarks_[row_] : std::string(); }

    bool OnCommand(int id, int code) override {
        // A double click counts as pressing Goto; the list's other notifications end here.
        if (id == kList) return code != ui::LBN_DBLCLK || WLModalDialog::OnCommand(kIdOk, 0);
        if (id != kDelete) return WLModalDialog::OnCommand(id, code);
        row_ = SelectedRow(kList);
        if (HasRow()) bookmarks_.RemoveAt(row_);
        FillList(kList, bookmarks_);
        // The same row now holds the entry that followed. Of three entries, deleting row 1 selects
        // the former row 2; deleting row 2 leaves no such row, and nothing is selected.
        SelectRow(kList, HasRow() ? row_ : ui::kNoRow);
        return true;
    }

private:
    bool OnOk() override {
        // Chosen is called after the dialog has ended, so the row is fetched while the list box
        // still exists.
        row_ = SelectedRow(kList);
        return true;
    }
    bool HasRow() const { return row_ >= 0 && std::cmp_less(row_, bookmarks_.Count()); }

    HistoryList& bookmarks_;
    int row_ = 0;
};

}  // namespace

void Bookmarks::Set(const DocumentFrame& window) {
    add_to_recent_list(
        list_, format_text("%d: %s", window.ActiveView()->CaretLine() + 1, window.GetFileName().c_str()));
}

void Bookmarks::Choose(DocumentMainFrame& frame) {
    BookmarkDialog dialog(frame, list_);
    if (!dialog.Run()) return;
    const std::string bookmark = dialog.Chosen();
    // The first colon is the one after the number; a drive's colon comes later. With nothing
    // chosen the text is empty and has none.
    const std::size_t colon = bookmark.find(':');
    if (colon == std::string::npos) return;
    // Past the blank that Set puts after the colon; the name itself may begin or end with blanks.
    const std::string file = bookmark.substr(std::min(colon + 2, bookmark.size()));
    if (file.empty() || !frame.OpenDocument(file)) return;
    if (DocumentFrame* window = frame.ActiveDocumentFrame()) {
        window->MoveCaret(std::max(leading_int(bookmark), 1) - 1, 0, EditKind::Command);
    }
}

}  // namespace shell
