// The Search menu, from its dialogs to the text.
#include "platform/os/drives.h"
#include "platform/ui/controls.h"
#include "platform/ui/loop.h"
#include "tests/windoc/main_frame/small_workbench.h"
#include "windoc/search/search_dialogs.h"

namespace {

using namespace search_id;
using Texts = std::vector<std::string>;

class Search : public SmallWorkbench {
protected:
    // Returns with the replacing done when confirm is false, or with the confirmation dialog in
    // front when it is true and there is a match. ExpectDialog has to come before the click on OK,
    // since it checks the dialog in front and clicks Help in it.
    void StartReplace(const char* pattern, const char* replacement, bool confirm) {
        Command(cmd::kReplace);
        user.Fill(kPattern, pattern);
        user.Fill(kReplacement, replacement);
        user.Check(kConfirm, confirm);
        ExpectDialog("Replace", 315);
        user.Click(kIdOk);
    }
};

TEST_F(Search, FindSelectsMatchesInEitherDirection) {
    OpenText("a.txt", "cat\n\tCat cat\nend");
    EXPECT_FALSE(IsEnabled(cmd::kFindNext));
    user.Press("Down Ctrl+S");
    user.Type("cat");
    user.Check(kMatchCase, false);
    ExpectDialog("Find", 309);
    user.Click(kIdOk);
    EXPECT_EQ(View().GetSelection(), (TextRange{{1, 4}, {1, 7}}));
    user.Press("F3");
    EXPECT_EQ(View().GetSelection(), (TextRange{{1, 8}, {1, 11}}));
    user.Press("F3");
    EXPECT_EQ(frame->status, " Pattern not found.");
    EXPECT_EQ(user.Beeps(), 1);

    user.Press("Ctrl+S");
    user.Click(kBack);
    EXPECT_EQ(View().GetSelection(), (TextRange{{0, 0}, {0, 3}}));
    user.Press("Ctrl+S");
    user.Click(kBack);
    EXPECT_EQ(frame->status, " Pattern not found.");
    EXPECT_EQ(View().GetSelection(), (TextRange{{0, 0}, {0, 3}}));

    user.Press("Ctrl+S");
    // The pattern can't be compiled, so OK brings up an error box in place of a search.
    user.Fill(kPattern, "a**");
    user.Check(kRegExp);
    user.Click(kIdOk);
    EXPECT_EQ(user.Answer("OK"), "Expression error: nested *?+.");

    Exit();
    Start();
    const SearchState& state = frame->Search().State();
    // The patterns outlive the program, newest first. "a**" is kept although it failed, and "cat"
    // is there once however often it was searched for.
    EXPECT_EQ(state.patterns.items(), (Texts{"a**", "cat"}));
    EXPECT_TRUE(state.regexp && !state.case_match);
}

TEST_F(Search, ReplaceAllCountsAndIsOneStepOfUndo) {
    const std::string before = "a\ta\nb\nxa";
    OpenText("a.c", before);
    // The replacement contains the pattern, but what was put in is not searched again: three
    // matches give three replacements.
    StartReplace("a", "/*a", false);
    EXPECT_EQ(TextWithCaret(), "/*a\t/*a\nb\nx/*a|");
    EXPECT_EQ(frame->status, " 3 matches replaced.");
    EXPECT_EQ(View().TextDocument().LineValue(1), static_cast<int>(LineState::BlockComment));
    Command(cmd::kUndo);
    EXPECT_EQ(Text(), before);

    // Replacing runs from the caret to the end of the text, so the caret has to be at the top to
    // reach every "a".
    user.Press("Ctrl+Home");
    StartReplace("a", "", false);
    EXPECT_EQ(Text(), "\t\nb\nx");
    StartReplace("a", "", false);
    EXPECT_EQ(frame->status, " Pattern not found.");
    // Unlike F3 in the test above, a Replace that finds nothing reports it in the status line
    // without a beep.
    EXPECT_EQ(user.Beeps(), 0);
}

TEST_F(Search, ALatin1TextRefusesAReplacementBeyondLatin1) {
    // A lone E9 byte before a blank is not valid UTF-8, which makes this a Latin-1 text.
    OpenText("a.txt", "caf\xE9 a");
    // A field gives what Latin-1 can't hold as UTF-8; keys can't type it.
    add_to_recent_list(frame->Search().State().replacements, "\xE2\x82\xAC");
    // The dialog opens with the newest entry of the list as its replacement, so the test fills in
    // just the pattern.
    Command(cmd::kReplace);
    user.Fill(kPattern, "a");
    user.Check(kConfirm, false);
    user.Click(kIdOk);
    EXPECT_EQ(user.Answer("OK"),
              "This file holds Latin-1 text, which has no place for \xE2\x82\xAC. Nothing was changed.");
    EXPECT_EQ(Text(), "caf\xE9 a");
    StartReplace("a", "\xE8", false);
    // The literal is in two pieces because "\xE8f" would be read as one hexadecimal escape.
    EXPECT_EQ(Text(),
              "c\xE8"
              "f\xE9 \xE8");
}

TEST_F(Search, ConfirmationTakesMatchesOneByOne) {
    OpenText("a.txt", "a a a a a");
    StartReplace("a", "aa", true);
    ExpectDialog("Confirm Replacement", 328);
    // The dialog has the focus while it asks, so the view must show its selection without it, or
    // the user couldn't see which match is meant.
    EXPECT_TRUE(View().Document().Options().show_selection_without_focus);
    user.Click(kIdOk);
    user.Click(kNo);
    // The first match is replaced and the second skipped by now. The count below covers the three
    // taken from here on, not the one confirmed before.
    user.Check(kReplaceAll);
    user.Click(kIdOk);
    EXPECT_EQ(Text(), "aa a aa aa aa");
    EXPECT_EQ(frame->status, " 3 matches replaced.");
    EXPECT_FALSE(View().Document().Options().show_selection_without_focus);

    // Left puts the caret between the two letters of the last "aa". One match lies ahead, and the
    // dialog closes by itself once that is replaced.
    user.Press("Left");
    StartReplace("a", "b", true);
    user.Click(kIdOk);
    EXPECT_FALSE(user.InDialog());
    EXPECT_EQ(Text(), "aa a aa aa ab");
}

TEST_F(Search, EachConfirmedReplacementIsOneStepOfUndo) {
    OpenText("a.txt", "a a a a");
    StartReplace("a", "b", true);
    user.Click(kIdOk);
    user.Click(kNo);
    user.Click(kIdOk);
    // Cancel ends the asking but keeps the two replacements made so far, which the loop below
    // takes back one at a time, last one first.
    user.Click(kIdCancel);
    EXPECT_EQ(Text(), "b a b a");
    for (const char* before : {"b a a a", "a a a a"}) {
        Command(cmd::kUndo);
        EXPECT_EQ(Text(), before);
    }
}

// Keys type Latin-1, which a UTF-8 text takes as UTF-8, in the search fields as in the text; what the
// fields took from the text stays as it was.
TEST_F(Search, TypedCharactersFindAndReplaceAsTheTextHoldsThem) {
    OpenText("utf8.txt", "caf\xC3\xA9 th\xC3\xA9");
    StartReplace("th\xE9", "\xE9t\xE9", false);
    EXPECT_EQ(Text(), "caf\xC3\xA9 \xC3\xA9t\xC3\xA9");
    user.Press("Ctrl+Home");
    // The pattern is already in UTF-8 and must not be converted again, while the typed E9 of the
    // replacement has to become C3 A9.
    StartReplace("caf\xC3\xA9", "caf\xE9!", false);
    EXPECT_EQ(Text(), "caf\xC3\xA9! \xC3\xA9t\xC3\xA9");

    OpenText("latin1.txt", "caf\xE9 th\xE9");
    StartReplace("th\xE9", "\xE9t\xE9", false);
    EXPECT_EQ(Text(), "caf\xE9 \xE9t\xE9");
}

TEST_F(Search, GotoLineTakesDigitsOnly) {
    OpenText("a.txt", "1\n2\n3");
    user.Press("Ctrl+G");
    ExpectDialog("Goto Line", 327);
    // The field drops the "x" and keeps "2". Users count lines from 1, so this is the line with
    // index 1.
    user.Fill(kLineNumber, "x2");
    user.Click(kIdOk);
    EXPECT_EQ(TextWithCaret(), "1\n|2\n3");
    user.Press("Ctrl+G");
    EXPECT_EQ(user.Text(kLineNumber), "2");
    // A number beyond the end goes to the last line, which has index 2 here.
    user.Type("1000000\n");
    EXPECT_EQ(View().CaretLine(), 2);
    user.Press("Ctrl+G");
    user.Fill(kLineNumber, "1");
    user.Click(kIdOk);
    EXPECT_EQ(View().CaretLine(), 0);
}

TEST_F(Search, FoundFilesAreVisitedAndLeaveTheList) {
    test::write_file("src\\a.c", "x\n  Needle");
    test::write_file("src\\sub\\b.c", "needle");
    Command(cmd::kFindFiles);
    EXPECT_EQ(user.Text(kDirectory), "c:\\dovik");
    EXPECT_EQ(user.Text(kMasks), "*.*");
    for (const char* entry : {"[..]", "[work]", "[src]"})
        user.DoubleClick(kDirectoryList, ui::list_find(user.Item(kDirectoryList), entry));
    EXPECT_EQ(user.Text(kDirectory), "c:\\work\\src");
    user.Fill(kPattern, "needle");
    user.Check(kMatchCase, false);
    user.Check(kSubdirectories);
    ExpectDialog("Find Files Containing", 310);
    user.Click(kIdOk);

    ExpectDialog("Matching Files", 312);
    EXPECT_EQ(os::current_directory(), "C:\\WORK");
    EXPECT_EQ(user.Rows(kFoundFiles), (Texts{"c:\\work\\src\\a.c", "c:\\work\\src\\sub\\b.c"}));
    user.Click(kIdOk);
    EXPECT_EQ(View().GetSelectedText(), "Needle");
    user.Choose(cmd::kListFoundFiles);
    // The file opened before has left the list, so row 0 is now b.c. Opening that one empties the
    // list and disables its command.
    user.DoubleClick(kFoundFiles, 0);
    EXPECT_EQ(Text(), "needle");
    EXPECT_FALSE(IsEnabled(cmd::kListFoundFiles));

    Command(cmd::kFindFiles);
    EXPECT_EQ(user.Text(kDirectory), "c:\\work\\src\\sub");
    // Picking an earlier directory takes effect at once, before OK: the current directory and the
    // list of subdirectories both follow it.
    user.Select(kDirectory, "c:\\work\\src");
    EXPECT_EQ(os::current_directory(), "C:\\work\\src");
    EXPECT_EQ(user.Rows(kDirectoryList), (Texts{"[..]", "[sub]"}));
    user.Fill(kPattern, "absent");
    user.Click(kIdOk);
    EXPECT_EQ(frame->status, " No files matching pattern.");
}

// The messages are waiting before the search starts, and are handled after its first file.
TEST_F(Search, CancelEndsASearchAfterTheFileAtHandAndKeepsItsFinds) {
    test::write_file("b.c", "needle");
    OpenText("a.c", "needle");
    // The Cancel button and the closing of the window must stop a search in the same way.
    for (const ui::MessageId stop : {ui::WM_COMMAND, ui::WM_CLOSE}) {
        Command(cmd::kFindFiles);
        user.Fill(kPattern, "needle");
        const ui::Window dialog = user.Front();
        // Both messages are in the queue before Settle lets the dialog handle them. OK starts the
        // search, and the stop is met after a.c, so b.c isn't listed although it matches.
        ui::post_command(dialog, kIdOk);
        ui::post_message({.window = dialog, .id = stop, .command = kIdCancel});
        user.Settle();
        ExpectDialog("Matching Files", 312);
        EXPECT_EQ(user.Rows(kFoundFiles), (Texts{"c:\\work\\a.c"})) << static_cast<int>(stop);
        user.Click(kIdCancel);
        EXPECT_TRUE(IsEnabled(cmd::kListFoundFiles));
    }
}

}  // namespace
