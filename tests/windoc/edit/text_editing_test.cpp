// The editing operations and their undo log, without a window.
#include "windoc/edit/text_editing.h"

#include <gtest/gtest.h>

#include <new>
#include <random>

#include "tests/support/failing_files.h"
#include "tests/support/memory/failing_allocation.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/sandbox.h"
#include "windoc/document/text_document.h"

namespace {

using Lines = std::vector<std::string>;

// Serves the document and its undo log alike, as the log keeps its records as the lines of an
// editor too.
Lines lines_of(const Editor& editor) {
    Lines lines;
    for (int n = 0; n < editor.LineCount(); ++n)
        lines.push_back(editor.CopyLine(n));
    return lines;
}

// Each test edits one document through one cursor. The editing object is built from both, so they
// have to be declared before it.
class Editing : public testing::Test {
protected:
    // Loads the contents as a fresh file, which also starts an empty undo log, and resets the
    // whole cursor: no selection, and the default insert mode. The document's options stay as they
    // were.
    void Open(const std::string& contents, TextPosition caret = {}) {
        test::write_file("a.txt", contents);
        ASSERT_TRUE(document_.Load("a.txt"));
        cursor_ = {caret};
    }
    // Goes through TypeChar for each character, so that "ab" makes two undo steps.
    void Type(std::string_view text) {
        for (const char c : text)
            edit_.TypeChar(c);
    }
    // The exchange sets the new caret and hands the old one to the log. A move made this way is an
    // undo step of its own.
    void MoveTo(TextPosition position) {
        edit_.JournalMove(EditKind::Journal, std::exchange(cursor_.caret, position));
    }
    Lines Text() const { return lines_of(document_); }
    Lines Log() const { return lines_of(document_.UndoBuffer().Lines()); }

    WLTextDocument document_{nullptr};
    TextCursor cursor_;
    TextEditing edit_{document_, cursor_};
};

// Each case gives a text, a cursor and one operation, then the text, caret and log that must
// follow. In the expected logs a step of one record begins with 3; a longer step begins with 1,
// ends with 2 and has 0 in between. Columns count tabs by their width: in "\tab" the caret at
// column 4 stands right after the tab, so overtyping there replaces the 'a'.
TEST_F(Editing, EachOperationIsOneStepWithItsRecords) {
    const struct {
        const char* text;
        TextCursor cursor;
        std::function<void()> operation;
        Lines result;
        TextPosition caret;
        Lines log;
    } cases[] = {
        {"", {}, [&] { Type("x"); }, {"x"}, {0, 1}, {"3I0,0:x"}},
        {"\tab",
         {.caret = {0, 4}, .insert_mode = false},
         [&] { Type("x"); },
         {"\txb"},
         {0, 5},
         {"3i0,4:x;a"}},
        {"ab", {.insert_mode = false}, [&] { edit_.DeleteChar(); }, {"b"}, {}, {"3DC0,0:a"}},
        {"a\nb", {{1, 0}}, [&] { edit_.Backspace(); }, {"ab"}, {0, 1}, {"1DB0,1", "2B1,0"}},
        {"a\n\n", {{1, 0}}, [&] { edit_.DeleteChar(); }, {"a"}, {0, 1}, {"3DL1,0"}},
        {"    ab c",
         {{0, 6}},
         [&] { edit_.BreakLine(); },
         {"    ab", "    c"},
         {1, 4},
         {"1R0,6,1,4: ", "2M1:4[0,6]"}},
        {"a\nb", {{1, 1}}, [&] { edit_.DeleteLine(); }, {"a"}, {}, {"1L1,1:b", "2M0:0[1,1]"}},
        {"xy",
         {{0, 1}},
         [&] { edit_.InsertLines("a\nb"); },
         {"xa", "by"},
         {1, 1},
         {"1P0,1", "0,a", "0&b", "2p1,1"}},
        {"xy", {}, [&] { edit_.InsertLines("a\n"); }, {"a", "xy"}, {1, 0}, {"1P0,0", "0;a", "2p1,0"}},
        {"ab\ncd\nef",
         {.caret = {2, 1}, .selection = {{0, 1}, {2, 1}}},
         [&] { edit_.DeleteSelectionRange(TextEditing::Removal::Cut); },
         {"af"},
         {0, 1},
         {"1KS2,1", "0&e", "0;cd", "0,b", "0k0,1:2,1", "2S0,0,0,0[0,1,2,1]"}},
        {" one two three abcd",
         {{0, 19}},
         [&] { Type("e"); },
         {" one two three ", " abcde"},
         {1, 6},
         {"1n0:15[0,19]", "0R0,15,1,1:", "0m1:5[1,1]", "2I1,5:e"}},
    };
    // Set once for all cases, as loading a file keeps the options. The last case depends on them:
    // the 'e' makes its 19 columns 20, so "abcde" moves down, behind the one blank that autoindent
    // copies.
    document_.Options() = {.wrap_margin = 20, .autoindent = true, .wrap = true};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log.front());
        Open(c.text);
        const Lines before = Text();
        // Assigned directly, because MoveTo would add a record and a second step to the log.
        cursor_ = c.cursor;
        c.operation();
        EXPECT_EQ(Text(), c.result);
        EXPECT_EQ(cursor_.caret, c.caret);
        EXPECT_EQ(Log(), c.log);

        ASSERT_TRUE(edit_.Undo());
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(cursor_.caret, c.cursor.caret);
        EXPECT_EQ(cursor_.selection, c.cursor.selection);
        EXPECT_FALSE(document_.IsModified());
        // Nothing more to undo shows that all the records of the operation made up a single step.
        EXPECT_FALSE(edit_.Undo());

        ASSERT_TRUE(edit_.Redo());
        EXPECT_EQ(Text(), c.result);
        EXPECT_TRUE(document_.IsModified());
        EXPECT_FALSE(edit_.Redo());
    }
}

// Each line has 19 columns, and the typed 'x' makes it 20, the margin. Only the first has a word
// before its last blank, so only there does a break leave text behind. The others would leave an
// empty or blank line, and stay whole beyond the margin.
TEST_F(Editing, WrapsOnlyWhatLeavesTextBehind) {
    const std::pair<const char*, Lines> cases[] = {
        {"ab defghijklmnopqrs", {"ab ", "defghijklmnopqrsx"}},
        {"abcdefghijklmnopqrs", {"abcdefghijklmnopqrsx"}},
        {"  cdefghijklmnopqrs", {"  cdefghijklmnopqrsx"}},
        {"                   ", {"                   x"}},
    };
    for (const auto& [line, wrapped] : cases) {
        Open(line, {0, 19});
        document_.Options() = {.wrap_margin = 20, .autoindent = true, .wrap = true};
        Type("x");
        EXPECT_EQ(Text(), wrapped) << line;
    }

    // Without autoindent the new line starts at column 0, though the line that was broken starts
    // with two blanks.
    Open("  ab defghijklmnopq", {0, 19});
    document_.Options() = {.wrap_margin = 20, .wrap = true};
    Type("x");
    EXPECT_EQ(Text(), (Lines{"  ab ", "defghijklmnopqx"}));
}

TEST_F(Editing, RefusesWithoutChangingAnything) {
    // One character short of the limit: 'y' still fits and 'z' does not. Backspace at the start of
    // the text and DeleteChar at its end have nothing to join. The log must hold the 'y' alone, so
    // a refusal leaves no record.
    Open(std::string(TextEditing::kMaxTypedLength - 1, 'x'));
    EXPECT_FALSE(edit_.Backspace());
    EXPECT_TRUE(edit_.TypeChar('y'));
    EXPECT_FALSE(edit_.TypeChar('z'));
    cursor_.caret.column = kLineEndColumn;
    EXPECT_FALSE(edit_.DeleteChar());
    EXPECT_EQ(Log(), Lines{"3I0,0:y"});

    Open(std::string(5000, 'x'));
    cursor_.selection = {{0, 0}, {0, 10}};
    // The length has to be checked before the selected text is removed. Otherwise a refused key
    // would still delete ten characters.
    EXPECT_FALSE(edit_.TypeChar('z'));
    EXPECT_FALSE(document_.IsModified());
}

TEST_F(Editing, ChangesCaseOneCharacterAStep) {
    Open("abc\ndef");
    // The selection runs backwards, from the second line up to the first, and must work like a
    // forward one. The caret, which is elsewhere, stays put.
    cursor_.selection = {{1, 1}, {0, 1}};
    edit_.ChangeCase(TextEditing::LetterCase::Upper);
    EXPECT_EQ(Text(), (Lines{"aBC", "Def"}));
    EXPECT_EQ(cursor_.caret, TextPosition{});
    // Takes back only the last change, the 'D', since each character is a step.
    edit_.Undo();
    EXPECT_EQ(Text(), (Lines{"aBC", "def"}));

    // Twice as many characters as the log keeps groups. If the usual limit cut off the oldest of
    // these steps, undoing would stop halfway; the whole line has to come back.
    const std::string line(2 * UndoLog::kMaxGroups, 'x');
    Open(line);
    cursor_.selection = {{}, {0, kLineEndColumn}};
    edit_.ChangeCase(TextEditing::LetterCase::Upper);
    while (edit_.Undo()) {
    }
    EXPECT_EQ(Text(), Lines{line});
}

TEST_F(Editing, IsUnmodifiedOnlyWhereTheTextIsTheFiles) {
    Open("");
    Type("ab");
    ASSERT_TRUE(document_.Save("a.txt", false));
    MoveTo({0, 0});
    Type("c");
    // The three steps back are the 'c', the caret move and the 'b'. The first gives the saved
    // "ab", the second leaves the text alone, and the third makes it differ from the file.
    for (const bool modified : {false, false, true}) {
        edit_.Undo();
        EXPECT_EQ(document_.IsModified(), modified);
    }
    edit_.Redo();
    EXPECT_FALSE(document_.IsModified());

    // The saved text now lies in records that the next change drops.
    edit_.Undo();
    // The text is "a" here, so typing makes it "axy" and drops the record of the 'b'. One step
    // back gives "ax"; the saved "ab" can no longer be reached, and no position in the log may
    // pass for it.
    Type("xy");
    EXPECT_FALSE(edit_.Redo());
    edit_.Undo();
    EXPECT_EQ(Text(), Lines{"ax"});
    EXPECT_TRUE(document_.IsModified());

    // With the log emptied, its start no longer stands for the file's text. Undoing the 'z'
    // returns to that start, yet the document must still count as modified.
    EXPECT_TRUE(document_.ClearUndo());
    EXPECT_FALSE(edit_.Undo());
    Type("z");
    edit_.Undo();
    EXPECT_TRUE(document_.IsModified());
}

TEST_F(Editing, KeepsTheLastThousandGroups) {
    Open("");
    // The loop includes its upper bound, so it makes one group more than the log keeps. The oldest
    // is dropped, and its "x" stays after everything else is undone.
    for (int n = 0; n <= UndoLog::kMaxGroups; ++n)
        edit_.InsertLines("x\n");
    int steps = 0;
    while (edit_.Undo())
        ++steps;
    EXPECT_EQ(steps, UndoLog::kMaxGroups);
    EXPECT_EQ(Text(), (Lines{"x", ""}));
    EXPECT_TRUE(document_.IsModified());

    // The saved position moves down with the groups that are dropped.
    Open("");
    constexpr int kBeforeSave = UndoLog::kMaxGroups / 2;
    for (int n = 0; n < kBeforeSave; ++n)
        edit_.InsertLines("x\n");
    ASSERT_TRUE(document_.Save("a.txt", false));
    // Together with the groups before the save this is again one too many, so a group from before
    // the save is dropped. Undoing just the "y" groups must still end at the saved text, and one
    // step further must leave it.
    for (int n = kBeforeSave; n <= UndoLog::kMaxGroups; ++n)
        edit_.InsertLines("y\n");
    for (int n = kBeforeSave; n <= UndoLog::kMaxGroups; ++n)
        ASSERT_TRUE(edit_.Undo());
    EXPECT_FALSE(document_.IsModified());
    EXPECT_TRUE(edit_.Undo());
    EXPECT_TRUE(document_.IsModified());
}

TEST_F(Editing, UndoingTheDeletionOfTheOnlyLineBringsItBack) {
    Open("\n");
    edit_.DeleteLine();
    EXPECT_TRUE(edit_.Undo());
    // One empty line, not none: the undo has to restore the line itself.
    EXPECT_EQ(Text(), Lines{""});
    EXPECT_FALSE(document_.IsModified());
}

TEST_F(Editing, AGroupMakesManyEditsOneStep) {
    Open("a");
    Type("1");
    {
        // The group closes with this block, and it must be closed before the Undo below. The limit
        // counts groups, not records, so twice kMaxGroups breaks are kept whole. The typed '1' is
        // an earlier step and stays.
        const UndoGroup group(document_.UndoBuffer());
        for (int n = 0; n < 2 * UndoLog::kMaxGroups; ++n)
            edit_.BreakLine();
    }
    edit_.Undo();
    EXPECT_EQ(Text(), Lines{"1a"});
}

// Two views edit at random while the options and the tab width change under them.
TEST_F(Editing, RandomEditsUndoAndRedoExactly) {
    using namespace std::string_literals;
    // Latin-1 and UTF-8 meet in one text here, so that its encoding turns back and forth under the edits.
    const std::string pieces[] = {"",
                                  "\n",
                                  "\t",
                                  "  ",
                                  "word",
                                  "a;b:%s",
                                  "\n\tx\n",
                                  "\xC3\xA9\xE2\x82\xAC\n\xF0\x9F\x98\x80",
                                  "\xE6\xBC\xA2\t",
                                  "\0\xE9"s,
                                  std::string(3000, 'L')};
    TextCursor other_cursor;
    // Has a cursor of its own but shares the document and so the undo log: either object undoes
    // the edits of both.
    TextEditing other(document_, other_cursor);

    for (unsigned seed = 0; seed < 24; ++seed) {
        // The seed fixes the sequence of numbers, so the seed that a failed check prints is enough
        // to run that round again.
        std::mt19937 random(seed);
        const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
        const auto anywhere = [&] {
            // The line may be one past the last, and the column may lie beyond the line's end or
            // within a wide character. Snapped turns such a pair into a position that the text
            // has.
            return document_.Snapped({below(document_.LineCount() + 1), below(30)});
        };
        Open(seed % 3 == 0   ? ""
             : seed % 3 == 1 ? "int f()\n{\n\treturn 1;  \n\n}\n"
                             : "/* caf\xC3\xA9 */\n\t\xE6\xBC\xA2(\xF0\x9F\x98\x80);\n");
        const Lines first = Text();

        // Undoing everything leads back to the file's text only while the log has dropped no
        // group. Consider UndoLog::kMaxGroups before raising this number.
        for (int step = 0; step < 900; ++step) {
            const bool second = below(4) == 0;
            TextEditing& edit = second ? other : edit_;
            TextCursor& cursor = second ? other_cursor : cursor_;
            // The other view's edits, or a new tab width, may have left this cursor where no
            // character starts, so it is snapped before each use.
            edit.SnapCursor();
            switch (below(16)) {
            case 0: edit.BreakLine(); break;
            case 1: edit.DeleteChar(); break;
            case 2: edit.Backspace(); break;
            case 3: edit.DeleteLine(); break;
            // Only the first index can reach the last piece, the 3000 letters, so a paste holds
            // that piece once at most.
            case 4: edit.ReplaceSelection(pieces[below(11)] + pieces[below(10)] + pieces[below(10)]); break;
            case 5: edit.SetSelection(EditKind::Journal, {anywhere(), anywhere()}); break;
            case 6: cursor.insert_mode = !cursor.insert_mode; break;
            case 7: document_.SetTabWidth(1 + below(8)); break;
            case 8: document_.Options() = {2 + below(8), below(2) == 0, below(2) == 0}; break;
            case 9: edit.JournalMove(EditKind::Journal, std::exchange(cursor.caret, anywhere())); break;
            case 10: below(2) == 0 ? edit.Undo() : edit.Redo(); break;
            case 11:
                if (!cursor.HasSelection()) edit.ChangeCase(TextEditing::LetterCase::Upper);
                break;
            case 12: edit.TypeChar(below(2) == 0 ? "\xC3\xA9" : "\xE6\xBC\xA2"); break;
            default: edit.TypeChar("ab \t;"[below(5)]); break;
            }
        }
        // The random undos may have stopped in the middle of the log. Going to its end first makes
        // `last` the text that a full redo must reproduce.
        while (edit_.Redo()) {
        }
        const Lines last = Text();

        // Undoes through the second object, although most edits came from the first: the order is
        // that of the shared log.
        while (other.Undo()) {
        }
        ASSERT_EQ(Text(), first) << "seed " << seed;
        EXPECT_FALSE(document_.IsModified());
        while (edit_.Redo()) {
        }
        ASSERT_EQ(Text(), last) << "seed " << seed;
    }
}

// Memory that runs out at any allocation of an edit leaves the text as it was before the edit or after
// it, never in between, and an undo log that leads back to the text that was there, or none.
TEST_F(Editing, AnEditThatRunsOutOfMemoryIsDoneWholeOrNotAtAll) {
    const std::string paste = "1\n" + std::string(5000, 'L') + "\n2\n3";
    const auto none = [] {};
    const struct {
        const char* name;
        TextCursor cursor;
        std::function<void()> prepare;
        std::function<void()> operation;
        std::function<void()> first_step = {};  // of an operation that is two, each done whole or not
    } cases[] = {
        {"paste", {{1, 2}}, none, [&] { edit_.InsertLines(paste); }},
        {"replace",
         {.caret = {1, 2}, .selection = {{0, 1}, {2, 1}}},
         none,
         [&] { edit_.ReplaceSelection(paste); },
         [&] { edit_.DeleteSelectionRange(TextEditing::Removal::Delete); }},
        {"cut",
         {.caret = {2, 1}, .selection = {{0, 1}, {2, 1}}},
         none,
         [&] { edit_.DeleteSelectionRange(TextEditing::Removal::Cut); }},
        {"overtype", {.caret = {1, 2}, .insert_mode = false}, none, [&] { edit_.TypeChar('x'); }},
        {"break", {{1, 6}}, none, [&] { edit_.BreakLine(); }},
        {"delete line", {{1, 1}}, none, [&] { edit_.DeleteLine(); }},
        {"undo", {{1, 2}}, [&] { edit_.InsertLines(paste); }, [&] { edit_.Undo(); }},
        {"redo",
         {{1, 2}},
         [&] {
             edit_.InsertLines(paste);
             edit_.Undo();
         },
         [&] { edit_.Redo(); }},
    };
    // Builds the same state for every attempt: a fresh file, one typed step in the log, the case's
    // cursor and whatever the operation needs beforehand. Undoing all of it leads to `opened`, the
    // text without "typed".
    const auto start = [&](const auto& c) {
        Open("first line\n    second   line\nthird line\n");
        document_.Options().autoindent = true;
        Type("typed");
        cursor_ = c.cursor;
        c.prepare();
    };
    const Lines opened{"first line", "    second   line", "third line"};
    for (const auto& c : cases) {
        start(c);
        const Lines before = Text();
        c.operation();
        const Lines after = Text();
        // An operation that changed nothing would pass the checks below without proving anything.
        ASSERT_NE(before, after) << c.name;
        start(c);
        if (c.first_step) c.first_step();
        // For a replacement, the text with the selection gone and nothing inserted yet. Elsewhere
        // no first step runs, and this equals `before`.
        const Lines between = Text();

        // Each round lets one more allocation succeed before one fails, starting with none. The
        // loop ends when the operation gets through without a failure, so that each of its
        // allocations has failed once by then.
        for (long allowed = 0;; ++allowed) {
            start(c);
            bool failed = false;
            {
                // Lives only in this block, since the checks that follow allocate memory
                // themselves.
                const test::FailingNthAllocation failing(allowed);
                try {
                    c.operation();
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
            }
            if (!failed) break;
            const std::string at = std::string(c.name) + ", failing allocation " + std::to_string(allowed);
            const Lines now = Text();
            ASSERT_TRUE(now == before || now == between || now == after) << at;
            // The log leads from the file's text to the last that it holds, and back, or is empty.
            while (edit_.Redo()) {
            }
            const Lines last = Text();
            while (edit_.Undo()) {
            }
            const Lines undone = Text();
            // An emptied log moves neither way, so the text is still `now`. Any other log must
            // lead all the way back to the file's text.
            EXPECT_TRUE(undone == opened || undone == now) << at;
            while (edit_.Redo()) {
            }
            ASSERT_EQ(Text(), last) << at;
        }
    }
}

TEST_F(Editing, OnlyASuccessfulSaveRenamesAndCleansTheDocument) {
    Open("a  \n");
    document_.Options().strip_trailing = true;
    Type("x");
    {
        const test::FailingWrite failing;
        // A failed save must change neither the name nor the modified state.
        EXPECT_FALSE(document_.Save("C:\\WORK\\b.txt", false));
    }
    EXPECT_EQ(document_.FileName(), "c:\\work\\a.txt");
    EXPECT_EQ(document_.Modified(), ModifiedState::Changed);

    // With true as the second argument the file is a copy: the document keeps its name and stays
    // modified, and only the autosave counts as current, until the next key.
    ASSERT_TRUE(document_.Save("copy.txt", true));
    EXPECT_EQ(document_.FileName(), "c:\\work\\a.txt");
    EXPECT_TRUE(document_.IsModified() && document_.IsAutosaveCurrent());
    Type("y");
    EXPECT_FALSE(document_.IsAutosaveCurrent());

    ASSERT_TRUE(document_.Save("c:\\work\\b.txt", false));
    EXPECT_EQ(document_.FileName(), "c:\\work\\b.txt");
    EXPECT_FALSE(document_.IsModified());
    // The text was "xya  ": the save strips the trailing blanks and ends the line with "\r\n".
    EXPECT_EQ(test::read_file("b.txt"), "xya\r\n");
}

TEST_F(Editing, AnUnreadableFileIsReportedAndKeepsTextAndLog) {
    Open("a");
    Type("x");
    test::RecordedBoxes boxes;
    // Stays in force to the end of the test, so the text and the undo step must come from memory
    // and not from reading the file again.
    const test::FailingRead failing;
    EXPECT_FALSE(document_.Load("a.txt"));
    EXPECT_EQ(boxes.TakeTexts(), Lines{"Could not read file c:\\work\\a.txt"});
    EXPECT_EQ(Text(), Lines{"xa"});
    EXPECT_TRUE(edit_.Undo());
}

// Filling a text to its limit takes a while, so each of these two does it once.
class FullText : public Editing {
protected:
    // Every '\n' ends a line, so the file has exactly one line more than a text can hold.
    void SetUp() override { test::write_file("big.txt", std::string(Editor::kMaxLines + 1, '\n')); }
};

TEST_F(FullText, AFileWithTooManyLinesLeavesTheTextAsItWas) {
    Open("old");
    Type("x");
    test::RecordedBoxes boxes;
    EXPECT_FALSE(document_.Load("big.txt"));
    EXPECT_EQ(boxes.TakeTexts(), Lines{"Too many lines in file c:\\work\\big.txt"});
    EXPECT_EQ(Text(), Lines{"xold"});
    EXPECT_EQ(document_.FileName(), "c:\\work\\a.txt");
    EXPECT_TRUE(document_.IsModified());
    EXPECT_TRUE(edit_.Undo());
}

TEST_F(FullText, TakesNoMoreLines) {
    Open("");
    // Unlike Load, which puts the old text back, LoadFile keeps the lines that fitted and leaves
    // the text exactly full.
    EXPECT_EQ(document_.LoadFile("big.txt", 0), Editor::Result::Full);
    EXPECT_EQ(document_.LineCount(), Editor::kMaxLines);
    EXPECT_EQ(document_.InsertLine(0, "x"), Editor::Result::Full);

    test::RecordedBoxes boxes;
    // Both edits need one more line than there is room for, so each is refused with a box of its
    // own, and the two boxes say the same.
    EXPECT_FALSE(edit_.BreakLine());
    EXPECT_FALSE(edit_.InsertLines("a\nb"));
    EXPECT_EQ(boxes.TakeTexts(), Lines(2, "Too many lines in file c:\\work\\a.txt"));
    // Text without a '\n' joins the current line and needs no new one, so it fits even into a full
    // text.
    EXPECT_TRUE(edit_.InsertLines("a"));
    EXPECT_EQ(document_.LineCount(), Editor::kMaxLines);
    EXPECT_EQ(document_.LineText(0), "a");

    // Deleting a line makes room for exactly one, which the break takes up again without a
    // message.
    edit_.DeleteLine();
    EXPECT_TRUE(edit_.BreakLine());
    EXPECT_EQ(document_.LineCount(), Editor::kMaxLines);
    EXPECT_TRUE(boxes.TakeTexts().empty());
}

}  // namespace
