// Colouring as it is painted and kept up to date, keyword macros, and the keystroke recorder.
#include <random>

#include "tests/windoc/main_frame/small_workbench.h"

namespace {

class SyntaxView : public SmallWorkbench {
protected:
    // Gives each element a background of its own, by which a pixel tells what a cell was painted as.
    void NumberTheColours() {
        // The colours are taken to be in the order of SyntaxElement, so that the number in a pixel
        // can be cast back to the element.
        for (uint32_t element = 0; ColourPair & pair : SettingsOf("a.c").syntax.colours) {
            pair = {element, element};
            ++element;
        }
    }

    // Needs NumberTheColours to have been called. Row and column count from the start of the text
    // with tabs expanded, and the margin is added here. The pixel is taken near the cell's corner
    // to meet the background and not the letter.
    SyntaxElement PaintedAt(int row, int column) {
        const ui::Rect cell =
            View().CellRect(column + Viewport::kMargin, row, column + Viewport::kMargin, row);
        return static_cast<SyntaxElement>(user.Pixel(View().Handle(), {cell.left + 2, cell.top + 2}));
    }
};

TEST_F(SyntaxView, PaintsElementsAndFollowsEdits) {
    using enum SyntaxElement;
    NumberTheColours();
    OpenText("a.c", "x\n\tint \"\t\" */ 1;\nint");
    EXPECT_EQ(PaintedAt(1, 3), PlainText);
    EXPECT_EQ(PaintedAt(1, 4), Keywords);
    EXPECT_EQ(PaintedAt(1, 11), StringLiterals);
    user.Type("/*");
    EXPECT_EQ(PaintedAt(1, 4), MultilineComment);
    EXPECT_EQ(PaintedAt(1, 17), IntegerConstants);
    // One Backspace leaves a lone "/", which opens no comment. Shift+Right then selects the tab,
    // columns 0 to 3.
    user.Press("Backspace Down Home Shift+Right");
    EXPECT_EQ(PaintedAt(1, 3), MarkedBlock);
    EXPECT_EQ(PaintedAt(1, 4), Keywords);

    file_type_of(View().Document())->SetEnabled(false);
    EXPECT_EQ(PaintedAt(1, 4), PlainText);
    EXPECT_EQ(PaintedAt(1, 3), MarkedBlock);
}

TEST_F(SyntaxView, LineStatesAgreeWithAFreshScanAfterAnyEdit) {
    OpenText("a.c", "");
    auto& document = dynamic_cast<SyntaxDocument&>(View().Document());
    // These characters open, close and escape comments, strings and directives, and the line keys
    // split and join what they span. Codes that are listed twice come up twice as often.
    const int kCodes[] = {'/',
                          '*',
                          '/',
                          '*',
                          '"',
                          '\\',
                          '#',
                          action::kEnter,
                          action::kEnter,
                          action::kBackspaceKey,
                          action::kDeleteKey,
                          action::kLeft,
                          action::kLineUp,
                          action::kLineDown,
                          action::selecting(action::kLineUp),
                          action::kDeleteLine,
                          cmd::kUndo,
                          cmd::kRedo};
    // The fixed seed repeats the same edits on each run, so the step in a failure message can be
    // reached again.
    std::mt19937 random(1);
    for (int step = 0; step < 3000; ++step) {
        const int code = kCodes[random() % std::size(kCodes)];
        if (code == cmd::kUndo || code == cmd::kRedo)
            frame->OnCommand(code, 0);
        else
            View().DoAction(code, EditKind::Journal);
        // Scans the text afresh from the top. Each line's stored state must equal the one that the
        // lines above it lead to.
        LineState state = LineState::Normal;
        for (int n = 0; n < document.LineCount(); ++n) {
            ASSERT_EQ(document.StateAt(n), state) << "step " << step << ", line " << n << " of\n" << Text();
            state = line_state(document.LineText(n), state, document.Syntax().Classes());
        }
    }
}

TEST_F(SyntaxView, KeywordMacrosExpandWhereTheyShould) {
    // The settings belong to the file type and not to a.c, so they hold for 1.c and the other
    // files opened below.
    SettingsOf("a.c").flags |= file_type_flag::kExpandOnSpace;
    SettingsOf("a.c").syntax.keywords->insert({"say", {.macro = 1, .definition = R"( a\\b c\C\S\Ld\q\b)"}});
    // An existing parenthesis or a brace on the next line is used and not doubled. A word in a
    // comment, one after "#" or one that is selected stays as it is.
    const struct {
        const char *text, *keys, *expected;
    } kCases[] = {
        {"if", "End Space", "if (|)\n{\n\t\n}"},
        {"for", "End Esc", "for (|;;)\n{\n\t\n}"},
        {"else", "End Enter", "else\n{\n\t|\n}"},
        {"say", "End Space", "say a\\b |"},
        {"if", "End Enter", "if\n|"},
        {"elif", "End Space", "elif |"},
        {"/* if", "End Space", "/* if |"},
        {"#if", "End Space", "#if |"},
        {"if(x)", "Right Right Space", "if (|x)"},
        {"if (x)", "Right Right Space", "if (|x)"},
        {"while\n{", "End Space", "while ()|\n{"},
        {"else\n{", "End Enter", "else\n|\n{"},
        {"if", "Shift+End Esc", "if|"},
    };
    for (int n = 0; const auto& c : kCases) {
        OpenText(std::to_string(++n) + ".c", c.text);
        user.Press(c.keys);
        EXPECT_EQ(TextWithCaret(), c.expected);
        // A single Undo has to take back the key and its expansion together.
        Command(cmd::kUndo);
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(SyntaxView, RecordsKeystrokesAndPlaysThemAsOneStep) {
    OpenText("a.txt", "a\nb\nc");
    View().ToggleMacroRecording();
    user.Type("<");
    user.Press("End");
    user.Type(">");
    user.Press("Down Home Esc");
    EXPECT_FALSE(View().IsRecording());
    View().PlayMacro();
    EXPECT_EQ(TextWithCaret(), "<a>\n<b>\n|c");
    Command(cmd::kUndo);
    EXPECT_EQ(TextWithCaret(), "<a>\n|b\nc");

    OpenText("full.txt", "");
    View().ToggleMacroRecording();
    for (int i = 0; i < 300; ++i)
        View().DoAction('x', EditKind::Journal);
    // A macro holds 255 keystrokes. Each of the 45 beyond that beeps but still goes into the text,
    // so playing adds 255 to the 300 already there.
    EXPECT_EQ(user.Beeps(), 300 - 255);
    View().PlayMacro();
    EXPECT_EQ(Text().size(), 300u + 255);
}

}  // namespace
