/*
 * Carries out the keys that move the caret or scroll by a line. move_caret first lets a plain move
 * leave the selection, then turns a selecting code into its plain twin, so that one switch serves
 * both. CaretMover works directly on the caller's cursor and viewport. Moves from line to line go
 * through GoToLine, which keeps the desired column, while the others set that column anew.
 */
#include "windoc/edit/caret_moves.h"

#include <algorithm>

#include "windoc/document/text_document.h"
#include "windoc/edit/edit_actions.h"
#include "windoc/text/word_runs.h"

namespace {

bool is_scrolling_key(int code) {
    return code == action::kCtrlUpKey || code == action::kCtrlDownKey || code == action::kShiftCtrlUpKey ||
           code == action::kShiftCtrlDownKey;
}

std::size_t previous_character(std::string_view line, std::size_t offset, TabStops tabs) {
    return tabs.CharacterStart(line, offset);
}

std::size_t next_character(std::string_view line, std::size_t offset, TabStops tabs) {
    return tabs.CharacterEnd(line, offset);
}

// Only ASCII makes words, so a word's ends are always where characters begin.
std::size_t previous_word(std::string_view line, std::size_t offset, TabStops) {
    // Skips what lies between the words, then the word itself: in "foo  bar", offset 5 goes back
    // to 3 and on to 0.
    return run_start(line, run_start_not(line, offset, is_word_char), is_word_char);
}

std::size_t next_word(std::string_view line, std::size_t offset, TabStops) {
    // The other way round, past the rest of the word and then the gap: offset 1 of "foo  bar" goes
    // to 3, then to 5.
    return run_end_not(line, run_end(line, offset, is_word_char), is_word_char);
}

class CaretMover {
public:
    CaretMover(const WLTextDocument& document, TextCursor& cursor, Viewport& viewport)
        : document_(document), cursor_(cursor), viewport_(viewport) {}

    // A plain move sets out from the end of the selection that lies its way; Left and Right stop there.
    bool LeaveSelection(int code) {
        // Selecting codes arrive here with their offset still added, so they match none of these
        // and set out from the caret.
        const TextRange range = cursor_.selection.Normalized();
        if (code == action::kLeft || code == action::kWordLeft || code == action::kCtrlUpKey)
            GoTo(range.start);
        else if (code == action::kRight || code == action::kWordRight || code == action::kCtrlDownKey)
            GoTo(range.end);
        // True ends the move here; word and scrolling moves go on from the end they were put at.
        return code == action::kLeft || code == action::kRight;
    }

    bool Move(int code) {
        const int line = cursor_.caret.line;
        switch (code) {
        case action::kPageUp: Page(-1); break;
        case action::kPageDown: Page(1); break;
        // The line was read before the move, so the result tells whether there was a line to go
        // to. At the first line the clamp keeps the caret there.
        case action::kLineUp: GoToLine(line - 1); return line > 0;
        case action::kLineDown: GoToLine(line + 1); return line < LastLine();
        case action::kBuffTop: GoTo({}); break;
        case action::kBuffBottom: GoTo({LastLine(), kLineEndColumn}); break;
        case action::kLineStart: GoTo({line, 0}); break;
        case action::kLineEnd: GoTo({line, kLineEndColumn}); break;
        case action::kLeft: StepBack(previous_character); break;
        case action::kRight: StepForward(next_character); break;
        case action::kWordLeft: StepBack(previous_word); break;
        case action::kWordRight: StepForward(next_word); break;
        case action::kWindowTop: GoToLine(viewport_.top_line); break;
        case action::kWindowBottom: GoToLine(viewport_.BottomLine()); break;
        case action::kCtrlUpKey:
        case action::kShiftCtrlUpKey: return viewport_.top_line > 0 && ScrollLine(-1);
        case action::kCtrlDownKey:
        case action::kShiftCtrlDownKey: return viewport_.BottomLine() < LastLine() && ScrollLine(1);
        default: break;
        }
        return true;
    }

private:
    using Step = std::size_t (*)(std::string_view line, std::size_t offset, TabStops tabs);

    // A document without lines still gets 0, which keeps the bounds of the clamp in GoToLine in
    // order.
    int LastLine() const { return std::max(document_.LineCount() - 1, 0); }
    std::string_view Line() const { return document_.LineText(cursor_.caret.line); }
    std::size_t Offset() const { return document_.SpotOf(cursor_.caret).offset; }

    // Leaves the desired column alone: with 40 desired, a line of 10 columns puts the caret at its
    // end, and a longer line further on takes it back to 40.
    void GoToLine(int line) {
        cursor_.caret.line = std::clamp(line, 0, LastLine());
        cursor_.caret.column = document_.Tabs().SnapColumn(Line(), cursor_.desired_column);
    }

    void GoTo(TextPosition position) {
        cursor_.desired_column = position.column;
        GoToLine(position.line);
        // Keeps the column reached, not the one asked for; otherwise kLineEndColumn would stay
        // desired and later moves up and down would cling to line ends.
        cursor_.desired_column = cursor_.caret.column;
    }

    void GoToOffset(std::size_t offset) {
        cursor_.PlaceCaret(document_.PositionOf({cursor_.caret.line, offset}));
    }

    // A step stays within its line; only from offset 0 does it go to the end of the line before,
    // and at the start of the text it does nothing.
    void StepBack(Step step) {
        if (Offset() > 0)
            GoToOffset(step(Line(), Offset(), document_.Tabs()));
        else if (cursor_.caret.line > 0)
            GoTo({cursor_.caret.line - 1, kLineEndColumn});
    }

    void StepForward(Step step) {
        if (Offset() < Line().size())
            GoToOffset(step(Line(), Offset(), document_.Tabs()));
        else if (cursor_.caret.line < LastLine())
            GoTo({cursor_.caret.line + 1, 0});
    }

    void Page(int direction) {
        // One line of the old page stays in view: 25 visible lines move by 24. A window of one
        // line still moves by 1.
        const int distance = direction * std::max(viewport_.visible_lines - 1, 1);
        // Once the last line shows, paging down moves only the caret.
        if (direction < 0 || viewport_.BottomLine() < LastLine())
            viewport_.top_line = std::max(viewport_.top_line + distance, 0);
        GoToLine(cursor_.caret.line + distance);
    }

    bool ScrollLine(int direction) {
        // Window and caret move together, so the caret keeps its row. Move has checked that there
        // is a line to scroll to.
        viewport_.top_line += direction;
        GoToLine(cursor_.caret.line + direction);
        return true;
    }

    const WLTextDocument& document_;
    TextCursor& cursor_;
    Viewport& viewport_;
};

}  // namespace

bool is_caret_move(int code) {
    return action::is_plain_move(code) || action::is_selecting_move(code) || is_scrolling_key(code);
}

bool extends_selection(int code) {
    return action::is_selecting_move(code) || code == action::kShiftCtrlUpKey ||
           code == action::kShiftCtrlDownKey;
}

bool move_caret(int code, const WLTextDocument& document, TextCursor& cursor, Viewport& viewport) {
    CaretMover mover(document, cursor, viewport);
    if (cursor.HasSelection() && mover.LeaveSelection(code)) return true;
    // For example 4872 less 0x300 is 4104, kLeft. The Shift+Ctrl scrolling keys lie outside that
    // range and have cases of their own.
    return mover.Move(action::is_selecting_move(code) ? code - action::kSelectOffset : code);
}
