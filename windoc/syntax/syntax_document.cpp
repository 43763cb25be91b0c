#include "windoc/syntax/syntax_document.h"

#include <algorithm>

#include "windoc/syntax/win_edit_syntax.h"
#include "windoc/types/file_type.h"

const FileTypeSettings& SyntaxDocument::Settings() const {
    static const FileTypeSettings kPlainText;
    const FileType* type = file_type_of(*this);
    return type ? type->Settings() : kPlainText;
}

// The scan starts one line early, since a deletion leaves a line at `first_line` with the state that it
// had further down. It ends at the first line past the edit whose state stays the same.
void SyntaxDocument::RescanFrom(int first_line, int last_edited_line) {
    const CharClassTable& classes = Syntax().Classes();
    const int start = std::max(first_line - 1, 0);
    LineState state = start == 0 ? LineState::Normal : StateAt(start);
    int last_changed = -1;
    for (int n = start; const auto line = GetLine(n); ++n) {
        if (line->value != static_cast<Value>(state)) {
            SetLineValue(n, static_cast<Value>(state));
            last_changed = n;
        } else if (n > std::max(first_line, last_edited_line)) {
            break;
        }
        state = line_state(line->text, state, classes);
    }
    if (last_changed >= 0) UpdateAllViews(0, start, WinView::kToEnd, last_changed - start + 1);
}

void SyntaxDocument::ReloadSettings() {
    RescanFrom(0, LineCount());
    for (WLWin* view : Views()) {
        if (auto* syntax_view = dynamic_cast<WinEditSyntax*>(view)) syntax_view->ReloadSettings();
    }
}

Editor::LineScanner SyntaxDocument::LoadScanner() const {
    return [&classes = Syntax().Classes()](std::string_view text, Value entry) {
        return static_cast<Value>(line_state(text, static_cast<LineState>(entry), classes));
    };
}

WLDocument* make_syntax_document(DocumentType& type) {
    return new SyntaxDocument(&type);
}
