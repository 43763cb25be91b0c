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
    const TextSpot end = Replace(at, at, text);
    NoteChange(at, end.line - at.line);
    return end;
}

void TextChanger::Erase(TextSpot from, TextSpot to) {
    if (from == to) return;
    Replace(from, to, {});
    NoteChange(from, from.line - to.line);
}

TextSpot TextChanger::Replace(TextSpot from, TextSpot to, std::string_view text) {
    const TextSpot end = end_of_text(from, text);
    BeginChange();
    line_ = document_.LineText(from.line).substr(0, from.offset);
    line_ += text;
    line_ += document_.LineText(to.line).substr(to.offset);

    // The new lines go in below the old ones, and the first line is replaced after them, so that a change
    // that can't be made whole, for want of memory or of lines, changes nothing. The first line is replaced
    // rather than moved down, so that it keeps its value.
    std::string_view rest = line_;
    const std::string_view first = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(first.size() + 1, rest.size()));
    // A document without lines gets its first, to be replaced like any other.
    const bool makes_first_line = document_.LineCount() == 0;
    if (makes_first_line && !document_.Check(document_.InsertLine(0, {}))) return from;
    int inserted = 0;
    const auto take_back = [&] {
        document_.DeleteLines(to.line + 1, inserted);
        if (makes_first_line) document_.DeleteLines(0, 1);
    };
    try {
        for (; inserted < end.line - from.line; ++inserted) {
            const std::string_view piece = rest.substr(0, rest.find('\n'));
            if (!document_.Check(document_.InsertLine(to.line + 1 + inserted, piece))) {
                take_back();
                return from;
            }
            rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
        }
        if (!document_.Check(document_.ReplaceLine(from.line, first))) {
            take_back();
            return from;
        }
    } catch (...) {
        take_back();
        throw;
    }
    document_.DeleteLines(from.line + 1, to.line - from.line);
    return end;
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
    if (!charset_before_) charset_before_ = document_.InputCharset();
    if (!document_.IsModified()) document_.UndoBuffer().MarkSaved();
}

Charset TextChanger::TakeCharsetBefore() {
    return std::exchange(charset_before_, std::nullopt).value_or(document_.InputCharset());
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
