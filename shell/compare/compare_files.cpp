/*
 * Opens the two chosen files, finds their first difference, tiles the windows and runs a dialog
 * that steps by turns to the next match and the next difference. The dialog keeps the positions
 * and the last result, compare_step advances them, and ComparedWindow selects the lines. Each
 * window's placement, caret and selection are recorded before tiling. They are put back when the
 * stepping runs out, while Cancel leaves the windows tiled at the lines reached.
 */
#include "shell/compare/compare_files.h"

#include "shell/compare/choose_files_dialog.h"
#include "shell/compare/compare_step.h"
#include "windoc/document/text_document.h"
#include "windoc/frame/document_frame.h"
#include "windoc/frame/document_main_frame.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum { kPositionText = 1069 };

constexpr int kHelpCompareStep = 334;
constexpr char kCaption[] = "Compare";

const ui::DialogTemplate kCompareMatchDialog{
    "DLGCMPMATCH", kCaption, {value(kPositionText, 40), buttons({ok("&Next Difference"), cancel(), help()})}};

// One of the two windows, and how the user had left it.
class ComparedWindow {
public:
    // Records the placement at once, so the object must be made before the window is tiled.
    explicit ComparedWindow(DocumentFrame& window) : window_(window), before_(window.Placement()) {}

    // The document must be a text, which open_text has checked for both windows.
    WLTextDocument& Text() const { return *window_.Document()->AsText(); }

    void Tile(const ui::Rect& rect) {
        // A maximized window has to return to its normal state before it can take its half of the
        // area.
        window_.Show(ui::SW_RESTORE);
        window_.Move(rect);
    }

    void ShowSelectionAlways(bool always) {
        // The dialog holds the focus while the user steps, so the editors must show their
        // selections without it.
        Text().Options().show_selection_without_focus = always;
        window_.ActiveView()->Invalidate();
    }

    void SelectLine(int line) { Place({line, 0}, {{line, 0}, {line + 1, 0}}); }

    void PutBack() {
        // The rectangle is set before maximizing, so that a later restore returns the window to
        // it.
        window_.Move(*before_.rect);
        if (before_.maximized) window_.Show(ui::SW_MAXIMIZE);
        Place(before_.caret, before_.selection);
    }

private:
    void Place(TextPosition caret, TextRange selection) {
        const UndoGroup group(Text().UndoBuffer());
        window_.MoveCaret(caret.line, caret.column, EditKind::Command);
        window_.SetSelection(EditKind::Command, selection);
    }

    DocumentFrame& window_;
    DocumentPlacement before_;
};

// Ends with OK when there is nothing more to step to.
class CompareMatchDialog : public WLModalDialog {
public:
    CompareMatchDialog(WLWin& parent, ComparedWindow& a, ComparedWindow& b, ComparePosition first_difference)
        : WLModalDialog(kCompareMatchDialog, &parent, kHelpCompareStep),
          a_(a),
          b_(b),
          at_(first_difference) {}

private:
    void OnReady() override { ShowPosition(); }

    // The OK button serves as the step button: returning false keeps the dialog open, and true
    // ends it once nothing is left to step to.
    bool OnOk() override {
        last_ = compare_step(a_.Text(), b_.Text(), at_, last_);
        if (last_ == Comparison::NoMatch || last_ == Comparison::End) {
            show_message(kCaption, {}, last_ == Comparison::End ? "End of file" : "No match found");
            return true;
        }
        ShowPosition();
        return false;
    }

    void ShowPosition() {
        a_.SelectLine(at_.a);
        b_.SelectLine(at_.b);
        const bool differ = last_ == Comparison::Differ;
        const char* verb = differ ? "differ" : "match";
        SetItemText(kPositionText,
                    at_.a == at_.b ? format_text("Files %s at line %ld", verb, at_.a + 1L)
                                   : format_text("Files %s at line %ld (%ld)", verb, at_.a + 1L, at_.b + 1L));
        SetItemText(kIdOk, differ ? "&Next match" : "&Next Difference");
    }

    ComparedWindow& a_;
    ComparedWindow& b_;
    ComparePosition at_;
    // The dialog opens on a difference, so the first step must look for a match.
    Comparison last_ = Comparison::Differ;
};

DocumentFrame* open_text(DocumentMainFrame& frame, const std::string& path) {
    DocumentFrame* window = frame.OpenDocument(path) ? frame.FindDocumentFrame(path) : nullptr;
    return window && window->FlagBit3() && window->Document()->AsText() ? window : nullptr;
}

void tile(ComparedWindow& a, ComparedWindow& b, ui::Rect area, bool side_by_side) {
    ui::Rect first = area, second = area;
    if (side_by_side) {
        // Half the width serves as a coordinate, which needs an area that starts at 0, as a client
        // rectangle does. A width of 800 puts the border at 400.
        first.right = second.left = area.Width() / 2;
    } else {
        first.bottom = second.top = area.Height() / 2;
    }
    b.Tile(second);
    a.Tile(first);
}

}  // namespace

void compare_files(DocumentMainFrame& frame) {
    const auto request = ask_files_to_compare(frame);
    if (!request) return;
    // The second file is opened first, so the window of the first file is the last to be opened.
    // tile keeps the same order.
    DocumentFrame* second = open_text(frame, request->files[1]);
    DocumentFrame* first = open_text(frame, request->files[0]);
    if (!first || !second) return;

    ComparedWindow a(*first), b(*second);
    frame.ShowStatus("Comparing files . . .");
    ComparePosition at;
    const Comparison result = compare_from_start(a.Text(), b.Text(), at);
    if (result != Comparison::Differ) {
        show_message(kCaption, {},
                     result == Comparison::End ? "Files are identical." : "Files differ too much.");
        // Nothing has been tiled yet, so there is no placement to put back.
        return;
    }

    tile(a, b, frame.Client()->ClientRect(), request->side_by_side);
    a.ShowSelectionAlways(true);
    b.ShowSelectionAlways(true);
    const bool finished = CompareMatchDialog(frame, a, b, at).Run();
    for (ComparedWindow* window : {&b, &a}) {
        // Runs after Cancel too, as the option is meant only for the time the dialog is open.
        window->ShowSelectionAlways(false);
        if (finished) window->PutBack();
    }
}

}  // namespace shell
