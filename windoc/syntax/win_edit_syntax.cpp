/*
 * Paints rows in syntax colours, expands keyword macros and records keystrokes on top of what
 * WinEdit does. Keys come in through DoAction, which records them, offers them to keyword
 * expansion, and passes on to WinEdit what that leaves. PaintRow turns a line into cells and asks
 * CellElements for the syntax element of each. Colours and scanner states come from the document,
 * and RescanFrom has it bring the states up to date after an edit.
 */
#include "windoc/syntax/win_edit_syntax.h"

#include <algorithm>

#include "platform/ui/desktop.h"
#include "windoc/document/refresh_flags.h"
#include "windoc/frame/document_frame.h"
#include "windoc/syntax/keyword_macro.h"
#include "winpp/ui/dc.h"

namespace {

// A very long line is coloured only this far beyond the window: enough to see its last token whole.
constexpr size_t kLookAhead = 256;

}  // namespace

WinEditSyntax::WinEditSyntax(WLWin& frame, SyntaxDocument& document, int view_number)
    : WinEdit(frame, document, view_number, "WinEditSyntax"), document_(document) {
    TakeTypeFlags();
}

void WinEditSyntax::ReloadSettings() {
    TakeTypeFlags();
    Invalidate();
}

// Both sides are masked with kAll, so the view's other flags survive a change of settings and the
// type can't set a bit outside its share.
void WinEditSyntax::TakeTypeFlags() {
    SetFlags((Flags() & ~file_type_flag::kAll) | (document_.Settings().ViewFlags() & file_type_flag::kAll));
}

void WinEditSyntax::RescanFrom(int first_line, int last_edited_line) {
    document_.RescanFrom(first_line, last_edited_line);
}

void WinEditSyntax::PaintRow(WLPaintDC& dc, const TextRow& row) {
    const std::u32string cells = FormatLine(document_.LineText(row.line), row.first_cell, row.width);
    const std::vector<SyntaxElement> elements = CellElements(row);
    const ColourTable& table = document_.Syntax().colours;
    const auto colours_at = [&](int cell) { return table[static_cast<int>(elements[cell])]; };

    // A run starts with `end` equal to `start`, so the inner loop takes at least one cell and the
    // outer loop ends. Runs are split by colour, not by element: neighbours with equal colours go
    // out in one TextOut.
    for (int start = 0, end = 0; start < row.width; start = end) {
        const ColourPair colours = colours_at(start);
        while (end < row.width && colours_at(end) == colours)
            ++end;
        dc.SetTextColor(colours.foreground);
        dc.SetBkColor(colours.background);
        dc.TextOut({row.origin.x + start * CellSize().width, row.origin.y},
                   std::u32string_view(cells).substr(start, end - start));
    }
}

std::vector<SyntaxElement> WinEditSyntax::CellElements(const TextRow& row) const {
    std::vector<SyntaxElement> cells(row.width, SyntaxElement::PlainText);
    if (document_.Syntax().enabled) {
        const std::string_view text =
            document_.LineText(row.line).substr(0, row.first_cell + row.width + kLookAhead);
        std::vector<SyntaxElement> elements;
        colour_line(text, document_.StateAt(row.line), document_.Syntax(), elements);

        const TabStops tabs = document_.Tabs();
        // Both ends are clamped to the row, so a character scrolled off to the left gives the
        // range 0 to 0 and fills nothing, and a tab half in view fills just its visible cells.
        const auto cell_of = [&](int column) {
            return cells.begin() + std::clamp(column + Viewport::kMargin - row.first_cell, 0, row.width);
        };
        int column = 0;
        for (size_t i = 0; i < text.size(); i = tabs.CharacterEnd(text, i)) {
            const int next = tabs.ColumnAfter(text, i, column);
            std::fill(cell_of(column), cell_of(next), elements[i]);
            column = next;
        }
    }
    // Comes last, so that the selection overrides the syntax colours; it is marked even when
    // colouring is off.
    std::fill(cells.begin() + row.selection_start, cells.begin() + row.selection_end,
              SyntaxElement::MarkedBlock);
    return cells;
}

// Escape is usually bound to Clear Selection, and arrives as that; here they are one key.
void WinEditSyntax::DoAction(int code, EditKind kind) {
    const int key = code == action::kClearSelection ? action::kEscapeKey : code;
    // Recorded before expansion, so the macro holds the key itself. The presses of an expansion
    // call WinEdit::DoAction directly and aren't recorded here.
    if (recording_) Record(key);
    if (ExpandsOn(key) && ExpandKeyword(key, kind)) return;
    WinEdit::DoAction(key == action::kEscapeKey ? action::kClearSelection : key, kind);
}

bool WinEditSyntax::ExpandsOn(int key) const {
    if (!(Flags() & file_type_flag::kKeywordMacros) || HasSelection()) return false;
    return key == action::kEscapeKey ||
           ((key == ' ' || key == action::kEnter) && (Flags() & file_type_flag::kExpandOnSpace));
}

bool WinEditSyntax::ExpandKeyword(int key, EditKind kind) {
    const TextSpot caret = document_.SpotOf(GetCaret());
    const std::string_view line = document_.LineText(caret.line);
    const std::string_view definition =
        keyword_macro_before(line, caret.offset, document_.StateAt(caret.line), document_.Syntax());
    if (definition.empty()) return false;

    const MacroTarget target{.press = [this](int code) { WinEdit::DoAction(code, EditKind::Journal); },
                             .following_line = [this] { return document_.LineText(CaretLine() + 1); }};
    const UndoGroup group(document_.UndoBuffer());
    // The rest of the line is copied because the presses edit the buffer, after which `line` is no
    // longer valid.
    const bool expanded =
        expand_keyword_macro(definition, key, std::string(line.substr(caret.offset)), target);
    WinEdit::DoAction(action::kShowCaret, kind);
    return expanded;
}

void WinEditSyntax::ToggleMacroRecording() {
    recording_ = !recording_;
    if (recording_) macro_.clear();
    menu_refresh_flag = true;
}

void WinEditSyntax::Record(int code) {
    if (code == action::kShowCaret || code == action::kRefresh) return;
    // Escape ends the recording and isn't stored. Once 255 codes are held, further keys beep and
    // stay out of the macro, though DoAction still carries them out.
    if (code == action::kEscapeKey)
        ToggleMacroRecording();
    else if (macro_.size() < kMaxMacroLength)
        macro_.push_back(code);
    else
        ui::message_beep();
}

void WinEditSyntax::PlayMacro() {
    if (macro_.empty()) return;
    // Recording must stop first: DoAction would otherwise append to macro_ while the loop below
    // walks it.
    if (recording_) ToggleMacroRecording();
    const UndoGroup group(document_.UndoBuffer());
    for (int code : macro_)
        DoAction(code, EditKind::Journal);
    WinEdit::DoAction(action::kShowCaret, EditKind::Visible);
}

WLView* make_syntax_view(DocumentFrame& frame, WLDocument& document, int view_number) {
    // A document of another class makes this cast throw std::bad_cast.
    return new WinEditSyntax(frame, dynamic_cast<SyntaxDocument&>(document), view_number);
}
