/*
 * Keeps a list of function definitions up to date and offers it in a dialog for going to one. Text
 * documents whose functions_listed flag is off are scanned first, then the sorted list is shown,
 * and the outcome either moves the caret to a definition or empties the list. The flags must agree
 * with the list, so clearing it means resetting them too.
 */
#include "shell/functions/find_function.h"

#include "windoc/document/text_document.h"
#include "windoc/frame/document_frame.h"
#include "windoc/frame/document_main_frame.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum { kFunctions = 1071, kClear, kSearchText, kCount };

constexpr int kHelpFindFunction = 335;
constexpr int kResultClear = 2;
constexpr int kSearchLength = 127;
constexpr int kFileColumn = 200;
constexpr int kRowsAboveMatch = 10;

const ui::DialogTemplate kFindFunctionDialog{
    "DLGFINDFUNC",
    "Find Function",
    {row({
        column({label("&Function List"), edit(kSearchText, 40), list(kFunctions, 70, 21).Tabs({kFileColumn}),
                value(kCount, 30)}),
        button_column({ok("Goto"), button(kClear, "&Clear"), cancel(), help("Help")}),
    })}};

class FindFunctionDialog : public WLModalDialog {
public:
    FindFunctionDialog(WLWin& parent, FunctionSearch& search)
        : WLModalDialog(kFindFunctionDialog, &parent, kHelpFindFunction), search_(search) {
        Bind({make_edit(kSearchText, search.text, kSearchLength).Focus(),
              make_list_box(kFunctions, selection).List(search.list)});
    }

    bool OnCommand(int id, int code) override {
        if (id == kSearchText && code == ui::EN_CHANGE) {
            SelectByPrefix();
        } else if (id == kFunctions && code == ui::LBN_SELCHANGE) {
            // An entry reads like "draw(-)", a tab and "a.cpp(12)"; just the part before the tab
            // goes into the search box.
            const std::string entry = SelectedText(kFunctions);
            SetItemText(kSearchText, entry.substr(0, entry.find('\t')));
        } else if (id == kClear) {
            End(kResultClear);
        } else {
            // A double click on a function counts as pressing Goto.
            return WLModalDialog::OnCommand(id == kFunctions && code == ui::LBN_DBLCLK ? kIdOk : id, code);
        }
        return true;
    }

    int selection = 0;

private:
    void OnReady() override {
        SetItemText(kCount, format_text("%d functions found.", static_cast<int>(search_.list.Count())));
        SelectByPrefix();
    }

    // Leaves the selection alone when nothing matches. Otherwise up to ten rows stay visible above
    // the match: row 25 puts row 15 at the top, row 4 puts row 0 there.
    void SelectByPrefix() {
        const int row = ui::list_find_prefix(Item(kFunctions), ItemText(kSearchText));
        if (row == ui::kNoRow) return;
        SelectRow(kFunctions, row);
        ui::list_set_top(Item(kFunctions), std::max(row - kRowsAboveMatch, 0));
    }

    FunctionSearch& search_;
};

void scan_changed_documents(DocumentMainFrame& frame, FunctionList& list) {
    for (WLMDIChild* child : frame.Children()) {
        const auto* window = dynamic_cast<DocumentFrame*>(child);
        if (!window || !window->FlagBit2() || !window->FlagBit3()) continue;
        WLTextDocument* document = window->Document()->AsText();
        const bool searchable = window->ActiveView()->Flags() & file_type_flag::kFunctionSearch;
        // The exchange comes last, so the flag is set just for documents that go on to be scanned,
        // and a second window on the same document is passed over.
        if (!document || !searchable || std::exchange(document->Options().functions_listed, true)) continue;
        frame.ShowStatus(document->Title());
        // Drops the entries of an earlier scan, which the new one would otherwise duplicate.
        remove_file_functions(list, document->Title());
        scan_function_definitions(*document, document->Title(), list);
    }
    list.Sort();
}

void go_to(DocumentMainFrame& frame, const FunctionEntry& entry) {
    if (frame.OpenDocument(entry.file)) frame.ActiveChild()->MoveCaret(entry.line - 1, 0, EditKind::Command);
}

}  // namespace

void find_functions(DocumentMainFrame& frame, FunctionSearch& search) {
    scan_changed_documents(frame, search.list);
    FindFunctionDialog dialog(frame, search);
    // The cast turns a negative selection into a huge number, so this one comparison rejects it,
    // as it does row 0 of an empty list.
    if (dialog.Run() && static_cast<size_t>(dialog.selection) < search.list.Count()) {
        go_to(frame, search.list[dialog.selection]);
    } else if (dialog.Result() == kResultClear) {
        search.list.Clear();
        // With the flags left set, the next use would skip these documents and their functions
        // would be missing from the list.
        for (WLDocument* document : frame.Registry().Documents()) {
            document->Options().functions_listed = false;
        }
    }
}

}  // namespace shell
