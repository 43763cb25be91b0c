#include "windoc/edit/text_changer.h"

#include <algorithm>
#include <utility>

#include "windoc/document/text_document.h"

TextSpot end_of_text(TextSpot start, std::string_view text) {
    const std::size_t last_break = text.rfind('\n');
    if (last_break == std::string_view::npos) return {start.line, start.offset + text.size()};
    return {start.line + static_cast<int>(std::ranges::count(text, '\n')), text.size() - last_break - 1};
}

std::string TextChanger::Text(TextSpot from, TextSpot to) const {
    std::string text;
    for (; from.line < to.line; from = {from.line + 1, 0})
        text.append(document_.LineText(from.line).substr(from.offset)).push_back('\n');
    text += document_.LineText(to.line).substr(from.offset, to.offset - from.offset);
    return text;
}

bool TextChanger::HasRoomFor(std::string_view text) const {
    return std::ranges::count(text, '\n') <= Editor::kMaxLines - std::max(document_.LineCount(), 1) ||
           document_.Check(Editor::Result::Full);
}

TextSpot TextChanger::Insert(TextSpot at, std::string_view text) {
    BeginChange();
    const TextSpot end = end_of_text(at, text);
    line_ = document_.LineText(at.line);
    line_.insert(at.offset, text);

    // The first line is replaced rather than moved down, so that it keeps its value.
    std::string_view rest = line_;
    for (int n = at.line; n <= end.line; ++n) {
        const std::string_view piece = rest.substr(0, rest.find('\n'));
        if (!document_.Check(n == at.line ? document_.ReplaceLine(n, piece) : document_.InsertLine(n, piece)))
            break;
        rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    }
    NoteChange(at, end.line - at.line);
    return end;
}

void TextChanger::Erase(TextSpot from, TextSpot to) {
    if (from == to) return;
    BeginChange();
    line_ = document_.LineText(from.line).substr(0, from.offset);
    line_ += document_.LineText(to.line).substr(to.offset);
    if (!document_.Check(document_.ReplaceLine(from.line, line_))) return;
    document_.DeleteLines(from.line + 1, to.line - from.line);
    NoteChange(from, from.line - to.line);
}

void TextChanger::InsertLine(int n, std::string_view text) {
    if (n < document_.LineCount()) {
        Insert({n, 0}, std::string(text) + '\n');
    } else if (n > 0) {
        Insert({n - 1, document_.LineText(n - 1).size()}, '\n' + std::string(text));
    } else {
        Insert({}, text);
    }
}

void TextChanger::DeleteLine(int n) {
    if (n + 1 < document_.LineCount()) {
        Erase({n, 0}, {n + 1, 0});
    } else if (n > 0) {
        Erase({n - 1, document_.LineText(n - 1).size()}, {n, document_.LineText(n).size()});
    } else {
        BeginChange();
        document_.DeleteLines(0, 1);
        NoteChange({}, 0);
    }
}

std::optional<TextDamage> TextChanger::TakeDamage() {
    return std::exchange(damage_, std::nullopt);
}

// Caret moves are journalled too, so a clean text may be at any of several places in the undo log.
// The one that matters is the one from which the first change leaves.
void TextChanger::BeginChange() {
    if (!document_.IsModified()) document_.UndoBuffer().MarkSaved();
}

void TextChanger::NoteChange(TextSpot at, int added_lines) {
    TextDamage now{at.line, at.line + std::max(added_lines, 0), added_lines != 0};
    if (damage_) {
        now.first_line = std::min(now.first_line, damage_->first_line);
        now.last_line = std::max(now.last_line, damage_->last_line + std::max(added_lines, 0));
        now.lines_moved |= damage_->lines_moved;
    }
    damage_ = now;
    if (added_lines != 0)
        document_.NotifyLinesChanged(sender_, at.offset == 0 ? at.line : at.line + 1, added_lines);
}
