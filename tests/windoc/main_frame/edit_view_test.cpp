// The edit view in its frame, worked with keys and mouse.
#include "platform/ui/clipboard.h"
#include "tests/support/failing_files.h"
#include "tests/windoc/main_frame/small_workbench.h"
#include "winpp/base/text.h"

namespace {

using Lines = std::vector<std::string>;

std::string numbered_lines(int count) {
    std::string text;
    for (int n = 0; n < count; ++n)
        text += format_text("line %d\n", n);
    return text;
}

// Keys and mouse go in through `user`, and results are read back from the view, the painted text
// or the frame. The helpers ask for View() on each call, so they follow the active view when a
// test opens a second one.
class EditView : public SmallWorkbench {
protected:
    // The left edge of a cell of the unscrolled text, half way down its row.
    ui::Point At(int row, int column) {
        // The margin's cells come before column 0, so they are added to the column. Scrolling is
        // not taken into account: a row here is a text line only while the view stands at its top
        // left.
        const ui::Size cell = View().CellSize();
        return {(column + Viewport::kMargin) * cell.width, row * cell.height + cell.height / 2};
    }
    std::string Caption() { return frame->ActiveDocumentFrame()->Text(); }
    Lines Painted() { return user.PaintedText(View().Handle()); }
};

// In the results "|" stands for the caret. Up and Down keep the column they set out from, counted
// in cells: "End Down" stops behind the short "\tb", but a second Down goes on to the end of "last
// line". A tab is four cells wide, so "Down Right Up" leaves the caret at column 4 of the first
// line, before "two_2".
TEST_F(EditView, KeysMoveSelectAndEdit) {
    const std::pair<const char*, const char*> cases[] = {
        {"End Down", "one two_2, x\n\tb|\nlast line"},
        {"End Down Down", "one two_2, x\n\tb\nlast line|"},
        {"Right Down Down", "one two_2, x\n\tb\nl|ast line"},
        {"Down Right Up", "one |two_2, x\n\tb\nlast line"},
        {"Ctrl+Right Ctrl+Right", "one two_2, |x\n\tb\nlast line"},
        {"Down Left Ctrl+Left Ctrl+Left", "one |two_2, x\n\tb\nlast line"},
        {"Right Shift+End Left", "o|ne two_2, x\n\tb\nlast line"},
        {"Right Shift+Down Shift+End Del", "o|\nlast line"},
        {"Down End Enter Tab", "one two_2, x\n\tb\n\t|\nlast line"},
        {"Insert x Backspace", "|ne two_2, x\n\tb\nlast line"},
        {"Down Ctrl+Y", "one two_2, x\n|last line"},
        {"Shift+Ctrl+Right F2 Esc", "ONE |two_2, x\n\tb\nlast line"},
        {"Shift+Down Ctrl+X Ctrl+End Ctrl+V", "\tb\nlast lineone two_2, x\n|"},
        {"a b Alt+Backspace Alt+Backspace Shift+Backspace", "a|one two_2, x\n\tb\nlast line"},
    };
    int number = 0;
    for (const auto& [keys, result] : cases) {
        // A new name gives each case a document of its own, with its own caret, undo steps and
        // typing mode. The last case shows it: its "a" is inserted, although an earlier case
        // pressed Insert and overwrote.
        OpenText(format_text("%d.txt", ++number), "one two_2, x\n\tb\nlast line");
        user.Press(keys);
        EXPECT_EQ(TextWithCaret(), result) << keys;
    }
}

// A character to a cell, of any length in UTF-8: two-, three- and four-byte sequences, a wide one, and one
// at the end of a line.
TEST_F(EditView, KeysGoByCharactersInUtf8) {
    // The first four characters take 2, 3, 4 and 3 bytes, and 1, 1, 2 and 2 cells. The tab
    // therefore starts at cell 6 and fills two cells up to 8, and "x(y)" ends at 12, which the
    // status, counting from one, shows as 13. "Down End Up" comes from cell 3, the second half of
    // the four-byte character, and lands in front of that character, at 1:3.
    const char* const text = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE6\xBC\xA2\tx(y)\nab\xC3\xA9";
    const struct {
        const char* keys;
        const char* result;
        const char* status;
    } cases[] = {
        {"End", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE6\xBC\xA2\tx(y)|\nab\xC3\xA9", "Line 1:13 "},
        {"Right Right Right", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80|\xE6\xBC\xA2\tx(y)\nab\xC3\xA9",
         "Line 1:5 "},
        {"Right Right Right Right Left",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80|\xE6\xBC\xA2\tx(y)\nab\xC3\xA9", "Line 1:5 "},
        {"Right Del", "\xC3\xA9|\xF0\x9F\x98\x80\xE6\xBC\xA2\tx(y)\nab\xC3\xA9", "Line 1:2 "},
        {"Down End Backspace", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE6\xBC\xA2\tx(y)\nab|", "Line 2:3 "},
        {"Down End Up", "\xC3\xA9\xE2\x82\xAC|\xF0\x9F\x98\x80\xE6\xBC\xA2\tx(y)\nab\xC3\xA9", "Line 1:3 "},
        {"Shift+Right Shift+Right Shift+Right Ctrl+X", "|\xE6\xBC\xA2\tx(y)\nab\xC3\xA9", "Line 1:1 "},
        {"End Ctrl+Left", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE6\xBC\xA2\tx(|y)\nab\xC3\xA9",
         "Line 1:11 "},
        {"Right Right Insert z Backspace", "\xC3\xA9\xE2\x82\xAC|\xE6\xBC\xA2\tx(y)\nab\xC3\xA9",
         "Line 1:3 "},
        {"Right Backspace Alt+Backspace",
         "\xC3\xA9|\xE2\x82\xAC\xF0\x9F\x98\x80\xE6\xBC\xA2\tx(y)\nab\xC3\xA9", "Line 1:2 "},
        {"Shift+End F2", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE6\xBC\xA2\tX(Y)|\nab\xC3\xA9", "Line 1:13 "},
    };
    int number = 0;
    for (const auto& [keys, result, status] : cases) {
        OpenText(format_text("%d.txt", ++number), text);
        user.Press(keys);
        EXPECT_EQ(TextWithCaret(), result) << keys;
        // The status goes on with the number of lines, so only its start is compared. The blank
        // that ends each expected text keeps "1:1" from matching "1:11" or "1:13".
        EXPECT_TRUE(frame->status.starts_with(status)) << keys << ": " << frame->status;
    }
    OpenText("shown.txt", text);
    // One blank of margin comes first, and the two blanks before "x(y)" are the tab.
    EXPECT_EQ(Painted()[0], " \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xE6\xBC\xA2  x(y)");
}

TEST_F(EditView, ADoubleClickAndADragTakeWholeCharacters) {
    OpenText("a.txt", "\xC3\xA9\xC3\xA9 word \xE6\xBC\xA2\xE6\xBC\xA2z");
    user.DoubleClickAt(View().Handle(), At(0, 4));
    EXPECT_EQ(View().GetSelectedText(), "word");
    // The two wide characters fill cells 8 to 11, so cell 12 is the left edge of "z", and the drag
    // ends before it. Counted at one cell each, the line would end at 11 and the drag would take
    // the "z" as well.
    user.Drag(View().Handle(), At(0, 1), At(0, 12));
    EXPECT_EQ(View().GetSelectedText(), "\xC3\xA9 word \xE6\xBC\xA2\xE6\xBC\xA2");
}

TEST_F(EditView, BeepsAtTheEdges) {
    OpenText("a.txt", "a");
    // Eight keys give seven beeps, since End has somewhere to go: it moves the caret behind the
    // "a", and Del then finds nothing to delete there.
    user.Press("Up Down Alt+Backspace Shift+Backspace Ctrl+Up Ctrl+Down End Del");
    EXPECT_EQ(user.Beeps(), 7);
    // The leading blank is where a modified document shows its mark, so none of these keys counted
    // as an edit.
    EXPECT_EQ(Caption(), " a.txt");
}

TEST_F(EditView, ShowsTheCaretsPartOfTheText) {
    // One line with a tab, 500 numbered ones and a last line without a line end make 502. The last
    // has 3000 dots and "end", 3003 characters, so its end is column 3004 in the status.
    OpenText("a.txt", "\ttab\n" + numbered_lines(500) + std::string(3000, '.') + "end");
    EXPECT_EQ(Painted()[0], "     tab");
    const int page = View().Visible().visible_lines - 1;
    user.Press("PgDown");
    EXPECT_EQ(Painted()[0], format_text(" line %d", page - 1));
    EXPECT_EQ(frame->status, format_text("Line %d:1 of 502 lines", page + 1));
    EXPECT_EQ(ui::caret_rect(View().Handle())->top, 0);

    // The wheel moves the view and leaves the caret where it is in the text. The caret stood in
    // the top row, so it is now outside the window and has no rectangle.
    user.Wheel(View().Handle(), 1);
    EXPECT_FALSE(ui::caret_rect(View().Handle()));

    user.Press("Ctrl+End");
    EXPECT_EQ(frame->status, "Line 502:3004 of 502 lines");
    // At the end of the text the last line stands half way down the window, with empty rows below
    // it.
    EXPECT_TRUE(Painted()[View().Visible().HalfPage()].ends_with("...end"));

    // The thumb's range is spread over the possible top lines, not over all the lines: half the
    // range gives half of MaxTopLine.
    user.Do([&] { View().Scroll(ui::SB_THUMBTRACK, ui::SB_VERT, Viewport::kThumbRange / 2); });
    EXPECT_EQ(View().TopLine(), View().Visible().MaxTopLine(502) / 2);
    const int last_half_page = 501 - View().Visible().HalfPage();
    user.Do([&] { View().Scroll(ui::SB_THUMBTRACK, ui::SB_VERT, Viewport::kThumbRange); });
    EXPECT_EQ(View().TopLine(), last_half_page);
    // The last line already stands half way down, so one more line down changes nothing.
    user.Do([&] { View().Scroll(ui::SB_LINEDOWN, ui::SB_VERT, 0); });
    EXPECT_EQ(View().TopLine(), last_half_page);
}

// The gaps are the room the thumb leaves before and after itself. Both are 0 for three lines. For
// 500 lines one of them is 0 at either end of the text, so the thumb reaches the very end of its
// bar.
TEST_F(EditView, TheThumbOfATextThatFitsStaysAtTheTop) {
    const auto gaps = [&] { return user.ThumbGaps(View().Handle(), ui::SB_VERT); };
    OpenText("a.txt", numbered_lines(3));
    EXPECT_EQ(gaps().before, 0);
    EXPECT_EQ(gaps().after, 0);
    OpenText("b.txt", numbered_lines(500));
    EXPECT_EQ(gaps().before, 0);
    EXPECT_GT(gaps().after, 0);
    user.Press("Ctrl+End");
    EXPECT_GT(gaps().before, 0);
    EXPECT_EQ(gaps().after, 0);
}

TEST_F(EditView, MouseSelects) {
    OpenText("a.txt", "one   two;;\nsecond\nthird");
    const ui::Window view = View().Handle();
    // Column 40 lies far behind "second", and the caret goes to the end of that line.
    user.ClickAt(view, At(1, 40));
    EXPECT_EQ(TextWithCaret(), "one   two;;\nsecond|\nthird");
    EXPECT_FALSE(View().HasSelection());

    // A range runs from its fixed end to its moving end, so its start may lie behind its end in
    // the text. Shift+click before the selection fixes the old end, giving {1, 2} to {0, 1}, and a
    // click behind it keeps the old start. Either way the selection grows and loses nothing it
    // held.
    user.Drag(view, At(0, 6), At(1, 2));
    EXPECT_EQ(View().GetSelection(), (TextRange{{0, 6}, {1, 2}}));
    user.ClickAt(view, At(0, 1), {.shift = true});
    EXPECT_EQ(View().GetSelection(), (TextRange{{1, 2}, {0, 1}}));
    // Undo takes back a change of the selection as well, though the text was not touched.
    user.Press("Alt+Backspace");
    EXPECT_EQ(View().GetSelection(), (TextRange{{0, 6}, {1, 2}}));
    user.ClickAt(view, At(2, 3), {.shift = true});
    EXPECT_EQ(View().GetSelection(), (TextRange{{0, 6}, {2, 3}}));

    // Column 7 is inside "two", which fills columns 6 to 8, and column 4 is in the run of three
    // blanks. Column 10 is the second ";", and punctuation gives no selection.
    for (const auto& [column, selected] : {std::pair{7, "two"}, {4, "   "}, {10, ""}}) {
        user.DoubleClickAt(view, At(0, column));
        EXPECT_EQ(View().GetSelectedText(), selected);
    }

    user.RightClickAt(view, At(0, 0));
    EXPECT_TRUE(user.IsEnabled("Find..."));
    EXPECT_FALSE(user.IsEnabled("Lint Source"));
    // Closes the menu that the right click opened.
    user.Press("Esc");
}

TEST_F(EditView, DraggingBelowTheWindowScrollsToTheEnd) {
    OpenText("a.txt", numbered_lines(200));
    const ui::Window view = View().Handle();
    const ui::Point below{20, View().ClientRect().bottom + 200};
    user.MouseDown(view, At(1, 0));
    user.MouseMove(view, below);
    // The mouse stays where it is with its button down, so the view has to go on scrolling and
    // selecting by itself until it reaches the last line.
    user.WaitUntil([&] { return View().GetSelection().end.line == 199; });
    user.MouseUp(view, below);
    // The pointer was only 20 pixels from the left, yet the selection ends at column 8: below the
    // last line, the end of the text is taken.
    EXPECT_EQ(View().GetSelection(), (TextRange{{1, 0}, {199, 8}}));
    EXPECT_GT(View().TopLine(), 100);
}

TEST_F(EditView, ExchangesTextWithClipboardAndFiles) {
    const std::string long_line(5000, 'x');
    OpenText("a.txt", "ab");
    ASSERT_TRUE(ui::set_clipboard_text("1\r\n" + long_line + "\n2"));
    // The paste turns "ab" into three lines and takes "\r\n" and "\n" alike as line ends.
    // Shift+Ctrl+Home selects back to the start, and Shift+Down then moves that end to the long
    // line, so the copy leaves out "a1". Copied line ends are "\r\n" throughout.
    user.Press("Right Ctrl+V Shift+Ctrl+Home Shift+Down Ctrl+C");
    // Comparing inside EXPECT_TRUE keeps the 5000-character strings out of the output when the
    // check fails.
    EXPECT_TRUE(Text() == "a1\n" + long_line + "\n2b");
    EXPECT_TRUE(ui::clipboard_text() == long_line + "\r\n2");

    user.Do([&] { EXPECT_TRUE(View().SaveSelection("part.txt")); });
    user.Press("Ctrl+Home");
    user.Do([&] { EXPECT_TRUE(View().InsertFile("part.txt")); });
    EXPECT_TRUE(Text() == long_line + "\n2a1\n" + long_line + "\n2b");

    // Do returns with the message box still open. Answer then closes it and hands back its text.
    user.Do([&] { EXPECT_FALSE(View().InsertFile("missing.txt")); });
    EXPECT_EQ(user.Answer("OK"), "Could not read file missing.txt");

    // A selection that ends at a line's start takes its line end and nothing of that line.
    user.Press("Ctrl+Home Shift+Down Ctrl+C");
    EXPECT_TRUE(ui::clipboard_text() == long_line + "\r\n");
    // Down drops the selection. Saving an empty selection still succeeds and makes an empty file.
    user.Press("Down");
    user.Do([&] { EXPECT_TRUE(View().SaveSelection("none.txt")); });
    EXPECT_TRUE(test::exists("none.txt"));
    EXPECT_EQ(test::read_file("none.txt"), "");
    // The clipboard held the copied line until here, so it is this call that leaves it without
    // text.
    user.Do([&] { EXPECT_TRUE(View().Paste(true)); });
    EXPECT_FALSE(ui::clipboard_has_text());
}

// A text holding UTF-8, and nothing that UTF-8 can't be, takes characters as UTF-8; any other as Latin-1,
// which is how every byte is shown.
TEST_F(EditView, TakesPastedAndTypedCharactersAsTheTextHoldsThem) {
    struct Case {
        const char* text;
        const char* e_acute;  // as the text holds it
    };
    // The second text holds a byte that can't stand alone in UTF-8, so it takes Latin-1. The third
    // is plain ASCII and takes UTF-8.
    const Case kCases[] = {{"caf\xC3\xA9", "\xC3\xA9"}, {"caf\xE9", "\xE9"}, {"cafe", "\xC3\xA9"}};
    int number = 0;
    for (const auto& [text, e_acute] : kCases) {
        OpenText(format_text("%d.txt", ++number), text);
        ui::set_clipboard_text_elsewhere("\xC3\xA9");
        user.Press("Ctrl+V");
        // The typed character comes in as its Latin-1 byte, whatever the text holds, and is
        // converted like the pasted one.
        user.Type("\xE9");
        const std::string line = std::string(e_acute) + e_acute + text;
        EXPECT_EQ(Text(), line) << text;

        user.Press("Home Shift+End Ctrl+C");
        const std::string copied = ui::clipboard_text_elsewhere();
        // Other programs get UTF-8 from all three texts. Only the third has a plain "e" in its
        // word, hence the choice by number.
        EXPECT_EQ(copied, std::string("\xC3\xA9\xC3\xA9") + (number == 3 ? "cafe" : "caf\xC3\xA9")) << text;
        ui::set_clipboard_text_elsewhere(copied);
        user.Press("End Ctrl+V");
        EXPECT_EQ(Text(), line + line) << text;
    }
    // A text of ASCII has become UTF-8, and takes what Latin-1 can't hold.
    ui::set_clipboard_text_elsewhere("\xE2\x86\x92");
    user.Press("Ctrl+V");
    EXPECT_TRUE(Text().ends_with("\xE2\x86\x92"));

    // The answer follows the text as it is edited: the Latin-1 line goes, and one Backspace takes a whole
    // character.
    OpenText("edited.txt", "\xE9\nx\xC3\xA9");
    // With the first line gone, what is left is UTF-8. The typed character therefore takes two
    // bytes, and two Backspaces leave just "x". Had they taken single bytes, the older accented
    // character would still be there.
    user.Press("Ctrl+Y Ctrl+End");
    user.Type("\xE9");
    user.Press("Backspace Backspace");
    user.Type("\xE8");
    EXPECT_EQ(Text(), "x\xC3\xA8");
}

TEST_F(EditView, ALatin1TextRefusesAPasteThatLatin1CantHoldWhole) {
    OpenText("latin.txt", "caf\xE9");
    // The first three characters and the blank would fit into Latin-1, but the paste is refused as
    // a whole. The message names each character that doesn't fit once, although one of them occurs
    // twice.
    ui::set_clipboard_text_elsewhere("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE2\x86\x92\xE2\x82\xAC");
    user.Press("End Ctrl+V");
    EXPECT_EQ(user.Answer("OK"),
              "This file holds Latin-1 text, which has no place for \xE2\x82\xAC \xE2\x86\x92. Nothing was "
              "changed.");
    EXPECT_EQ(TextWithCaret(), "caf\xE9|");

    ui::set_clipboard_text_elsewhere("\xC3\xA9t\xC3\xA9");
    user.Press("Ctrl+V");
    EXPECT_FALSE(user.InBox());
    EXPECT_EQ(TextWithCaret(), "caf\xE9\xE9t\xE9|");
}

TEST_F(EditView, AClipboardHeldByAnotherProgramIsReportedAndNothingIsLost) {
    // The destructor lets go of the clipboard even when a check leaves the block early, so later
    // tests don't find it held.
    struct HeldClipboard {
        HeldClipboard() { ui::hold_clipboard(true); }
        ~HeldClipboard() { ui::hold_clipboard(false); }
    };
    OpenText("a.txt", "abc");
    ASSERT_TRUE(ui::set_clipboard_text("pasted"));
    {
        const HeldClipboard held;
        // The cut must have its copy on the clipboard before it deletes anything. As the copy
        // fails, "a" stays in the text and stays selected.
        user.Press("Shift+Right Ctrl+X");
        EXPECT_EQ(user.Caption(), "Error");
        EXPECT_EQ(
            user.Answer("OK"),
            "Your attempt to copy this selection to the clipboard failed, perhaps because the clipboard "
            "is in use by another application.");
        user.Press("Ctrl+V");
        EXPECT_EQ(user.Answer("OK"),
                  "Your attempt to paste from the clipboard failed, perhaps because the clipboard is in use "
                  "by another application.");
        EXPECT_EQ(Text(), "abc");
        EXPECT_EQ(View().GetSelectedText(), "a");
    }
    EXPECT_EQ(ui::clipboard_text(), "pasted");
    // The selection has outlived both failures, so the paste replaces the "a".
    user.Press("Ctrl+V");
    EXPECT_EQ(TextWithCaret(), "pasted|bc");
}

TEST_F(EditView, FindsTheMatchingBracket) {
    OpenText("a.txt", "\tf(a,\n b)");
    user.Press("Ctrl+End");
    // The caret stands behind ")", and the search goes back over the line end to "(" and puts the
    // caret in front of it.
    user.Do([&] { View().FindMatchingBracket(EditKind::Command); });
    EXPECT_EQ(TextWithCaret(), "\tf|(a,\n b)");
}

TEST_F(EditView, TwoViewsShareTheDocument) {
    OpenText("a.txt", "a\nb\nc\nd\n");
    user.Press("Down Down End");
    WinEdit& first = View();
    Command(cmd::kNewWindow);
    // Deleting "a" in the second view moves the first view's caret up with its line, from {2, 1}
    // to {1, 1}. The next Ctrl+Y deletes the line that caret is in, and the caret goes to the
    // start of the line that takes its place.
    user.Press("Ctrl+Y");
    EXPECT_EQ(first.GetCaret(), (TextPosition{1, 1}));
    user.Press("Down Ctrl+Y");
    EXPECT_EQ(first.GetCaret(), (TextPosition{1, 0}));
    // The mark is a literal of its own because a hex escape takes every hex digit that follows:
    // "\xBBa" would be read as one escape.
    EXPECT_EQ(first.Parent()->Text(),
              "\xBB"
              "a.txt:1");
    EXPECT_EQ(Caption(),
              "\xBB"
              "a.txt:2");

    // Closing the first view's window asks about the changes even though the second still shows
    // the document, and Cancel keeps both. Closing the second asks nothing, and the remaining
    // caption loses its number.
    user.Do([&] { first.Parent()->Activate(); });
    Command(cmd::kClose);
    user.Answer("Cancel");
    EXPECT_EQ(frame->Children().size(), 2u);
    user.Do([&] { frame->Children().back()->Activate(); });
    ASSERT_NE(&View(), &first);

    Command(cmd::kClose);
    EXPECT_FALSE(user.InBox());
    EXPECT_EQ(Caption(),
              "\xBB"
              "a.txt");
    Command(cmd::kClose);
    user.Answer("Yes");
    EXPECT_EQ(test::read_file("a.txt"), "b\r\nd\r\n");
    EXPECT_EQ(frame->ActiveDocumentFrame(), nullptr);
}

TEST_F(EditView, ASelectionShowsWithoutTheFocusOnlyWhenAskedTo) {
    OpenText("a.txt", "abc");
    user.Press("Shift+End");
    WinEdit& first = View();
    // Compared with a cell behind the end of the line.
    const auto selected = [&] {
        const auto background = [&](int column) {
            const ui::Rect cell =
                first.CellRect(column + Viewport::kMargin, 0, column + Viewport::kMargin, 0);
            return user.Pixel(first.Handle(), {cell.left + 1, cell.top + 1});
        };
        return background(0) != background(6);
    };
    EXPECT_TRUE(selected());
    Command(cmd::kNewWindow);
    EXPECT_FALSE(selected());
    // Setting the field paints nothing, so the repaint has to be asked for before the pixels can
    // change.
    first.TextDocument().Options().show_selection_without_focus = true;
    first.RequestRepaint();
    EXPECT_TRUE(selected());
}

// The typed text is in no file, so the second view can only get it from the document.
TEST_F(EditView, ASecondViewKeepsAnUntitledText) {
    Open("");
    user.Click(ui::IDOK);
    user.Type("kept");
    Command(cmd::kNewWindow);
    EXPECT_EQ(Text(), "kept");
}

TEST_F(EditView, AFailedSaveKeepsFileAndText) {
    OpenText("a.txt", "old");
    user.Type("x");
    // The failed write must neither empty the old file nor count as a save: the caption keeps its
    // modified mark.
    const test::FailingWrite full_disk;
    Command(cmd::kSave);
    EXPECT_EQ(user.Answer("OK"), "Error writing c:\\work\\a.txt, file not saved.");
    EXPECT_EQ(test::read_file("a.txt"), "old");
    EXPECT_EQ(Text(), "xold");
    EXPECT_EQ(Caption(),
              "\xBB"
              "a.txt");
}

TEST_F(EditView, ReopensAsPlaced) {
    test::write_file("a.txt", numbered_lines(100));
    const DocumentPlacement placement{.rect = ui::Rect{20, 30, 420, 330},
                                      .top_line = 40,
                                      .caret = {45, 3},
                                      .selection = {{44, 1}, {900, 900}}};
    ASSERT_TRUE(Open("a.txt", &placement));
    const DocumentPlacement now = frame->ActiveDocumentFrame()->Placement();
    EXPECT_EQ(now.rect, placement.rect);
    EXPECT_EQ(now.top_line, 40);
    EXPECT_EQ(now.caret, placement.caret);
    EXPECT_EQ(now.selection, (TextRange{{44, 1}, {99, 7}}));
    // Restoring the caret and the selection leaves no undo step behind.
    EXPECT_FALSE(View().CanUndo());
    EXPECT_FALSE(now.maximized || now.minimized);

    Command(cmd::kClose);
    const DocumentPlacement maximized{.rect = placement.rect, .maximized = true};
    ASSERT_TRUE(Open("a.txt", &maximized));
    EXPECT_TRUE(ui::is_zoomed(frame->ActiveDocumentFrame()->Handle()));
}

}  // namespace
