/*
 * Tests the line-by-line comparison of two texts and the search for function definitions, first on
 * bare Editor objects and then through their dialogs. walk runs a whole comparison and writes its
 * stops into one string, which the table checks exactly and the random test checks for its end and
 * for equality. The scan is checked in the same way, by the joined texts of its entries. The
 * dialog tests open files in a workbench and reach the controls by the numbers in their local
 * enums, which have to agree with the dialogs.
 */
#include <random>

#include "shell/compare/compare_step.h"
#include "shell/functions/function_list.h"
#include "tests/shell/workbench.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

using testing::ElementsAre;

// A failed ASSERT leaves just this function. The caller goes on with the lines that were inserted
// before it.
void fill(Editor& text, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        ASSERT_TRUE(WLTextDocument::Check(text.InsertLine(text.LineCount(), line), "test"));
    }
}

// Each character is a line. Gives every stop: D differ, M match, then E end or N no match.
std::string walk(const std::string& first, const std::string& second) {
    Editor a, b;
    for (auto [text, letters] : {std::pair{&a, first}, {&b, second}}) {
        for (const char letter : letters) {
            fill(*text, {{letter}});
        }
    }
    std::string stops;
    ComparePosition at;
    Comparison last = compare_from_start(a, b, at);
    for (int step = 0; last == Comparison::Match || last == Comparison::Differ; ++step) {
        // The texts used here need far fewer stops. A comparison that no longer moves on ends as a
        // failed test instead of hanging.
        if (step > 100) return "endless";
        // The position is written down before compare_step, which moves it. Lines count from 0:
        // "abcde" and "abXcde" differ at 2,2 and match again at 2,3, where both have c.
        stops += format_text("%c%d,%d ", last == Comparison::Match ? 'M' : 'D', at.a, at.b);
        last = compare_step(a, b, at, last);
    }
    return stops + (last == Comparison::End ? 'E' : 'N');
}

TEST(Compare, StopsAtEachDifferenceAndMatch) {
    const std::string many_x(60, 'x');
    // Where one text runs out first, the stop is at the last line of both: "abcd" and "ab" give
    // D3,1. In the pair with 60 lines of x and of y, the equal "ab" behind them isn't found, so
    // the search for a match reaches less far than that.
    const std::array<std::string, 3> cases[] = {
        {"", "", "E"},
        {"a", "a", "E"},
        {"Xbcd", "Ybcd", "D0,0 M1,1 E"},
        {"aXcd", "aYcd", "D1,1 M2,2 E"},
        {"abcde", "abXcde", "D2,2 M2,3 E"},
        {"abXYcd", "abcd", "D2,2 M4,2 E"},
        {"abcd", "ab", "D3,1 N"},
        {"abcdef", "abefcd", "D2,2 M2,4 D5,5 N"},
        {"abc", "xyz", "N"},
        {many_x + "ab", std::string(60, 'y') + "ab", "N"},
        {many_x + "a", many_x + "b", "D60,60 N"},
    };
    for (const auto& [first, second, stops] : cases) {
        EXPECT_EQ(walk(first, second), stops) << first << ' ' << second;
    }
}

TEST(Compare, AlwaysEndsAndCallsOnlyEqualTextsIdentical) {
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(3);
    const auto some_text = [&] {
        std::string text(random() % 9, ' ');
        // With two letters and at most eight lines, repeated lines and misleading matches are
        // frequent, and so are equal pairs.
        std::ranges::generate(text, [&] { return "ab"[random() % 2]; });
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string first = some_text(), second = some_text();
        const std::string stops = walk(first, second);
        ASSERT_NE(stops, "endless") << first << ' ' << second;
        // A comparison with differences may finish with E too. Identical texts are those whose
        // string is E alone, with no stop before it.
        ASSERT_EQ(stops == "E", first == second) << first << ' ' << second;
    }
}

TEST(Compare, TilesTheWindowsAndPutsThemBackAtTheEnd) {
    // Ids of the dialog's controls. The unnumbered names count on from the one before: kSecondFile
    // is 1064 and kPosition 1069.
    enum { kFirstFile = 1063, kSecondFile, kBrowse = 1068, kPosition };
    test::write_file("a.c", "1\n2\n3\n4\n");
    test::write_file("b.c", "1\n2\nnew\n3\n4\n");
    test::Workbench user({"a.c"});
    const DocumentPlacement before = user.Window().Placement();
    user.Choose("File|Compare...");
    // Start needs two files that exist: it is off with the second field empty, and still off with
    // the name of a missing file.
    EXPECT_FALSE(user.IsEnabled(ui::IDOK));
    user.Fill(kSecondFile, "missing.c");
    EXPECT_FALSE(user.IsEnabled(ui::IDOK));
    user.Click(kBrowse);
    user.ChooseFile("C:\\WORK\\b.c");
    user.KeepScreenshot("compare_files");
    user.Click("Start");

    EXPECT_EQ(user.Text(kPosition), "Files differ at line 3");
    EXPECT_EQ(user.Frame().FindDocumentFrame("b.c")->GetSelectedText(), "new");
    // The windows lie side by side, the right edge of the first on the left edge of the second.
    EXPECT_EQ(user.Window().Placement().rect->right,
              user.Frame().FindDocumentFrame("b.c")->Placement().rect->left);
    user.Click("Next match");
    EXPECT_EQ(user.Text(kPosition), "Files match at line 3 (4)");
    user.KeepScreenshot("compare_step");
    user.Click("Next Difference");
    // No difference is left, so the step ends the comparison. OK brings back the old places and
    // takes the selection away.
    EXPECT_EQ(user.Answer("OK"), "End of file");
    EXPECT_EQ(user.Window().Placement().rect, before.rect);
    EXPECT_FALSE(user.Window().HasSelection());

    // Cancel keeps the windows where the user can read the difference.
    user.Choose("File|Compare...");
    user.Fill(kFirstFile, "c:\\work\\a.c");
    user.Fill(kSecondFile, "c:\\work\\b.c");
    user.Click("Start");
    user.Click(ui::IDCANCEL);
    EXPECT_EQ(user.Window().Placement().rect->right,
              user.Frame().FindDocumentFrame("b.c")->Placement().rect->left);
    EXPECT_EQ(user.Window().GetSelectedText(), "3");
    EXPECT_EQ(user.Frame().FindDocumentFrame("b.c")->GetSelectedText(), "new");
}

TEST(FindFunction, KnowsDefinitionsFromWhatResemblesThem) {
    // An entry has a dash for each parameter, and commas inside a parameter's own list don't
    // count: f(int a, int (*g)(int, int)) is f(-,-). The line is that of the opening brace, so a
    // brace on a line of its own gives a.c(2). A declaration without a body gives nothing, nor do
    // braces in comments, strings and macros.
    const std::pair<const char*, const char*> cases[] = {
        {"int f(int a, int (*g)(int, int));", ""},
        {"int f(int a, int (*g)(int, int))\n{ if (a) { g(1, 2); } }", "f(-,-)\ta.c(2)"},
        {"static int n; char *f() {} static void g(void) {}", "f()\ta.c(1) g(-)  [static]\ta.c(1)"},
        {"int f(a, b) int a; char *b;\n{}", "f(-,-)\ta.c(2)"},
        {"MACRO(x) int f(void) {}", "f(-)\ta.c(1)"},
        {"struct s classify(int c) {} struct t { int (*m)(void); } v = {0};", "classify(-)\ta.c(1)"},
        {"/* a() {\n */ // b() {\n#define C() \\\n d() {\nchar *s = \"e() {\\\"\", q = '{'; f() {}",
         "f()\ta.c(5)"},
        {"class K : public B { public: virtual ~K() {} int operator+=(int) const {} };",
         "K::~K()  [virtual]\ta.c(1) K::operator+=(-)\ta.c(1)"},
        {"K::K(int n) : B(n), m(0) {}", "K::K(-)\ta.c(1)"},
        {"EXPORT_Class W : B { void draw() {} }; void W::hide() {}", "W::draw()\ta.c(1) W::hide()\ta.c(1)"},
        {"f( /* \n g(", ""},
    };
    for (const auto& [source, expected] : cases) {
        Editor text;
        fill(text, split(source, "\n"));
        FunctionList list;
        scan_function_definitions(text, "C:\\A.C", list);
        std::string found;
        for (const FunctionEntry& entry : list) {
            found += (found.empty() ? "" : " ") + entry.text;
        }
        EXPECT_EQ(found, expected) << source;
    }
}

TEST(FindFunction, FollowsUnsavedTextAndGoesToTheChoice) {
    enum { kFunctions = 1071, kClear, kSearchText, kCount };
    test::write_file("a.c", "\nvoid zebra(void)\n{}\n");
    test::write_file("b.c", "\n");
    test::Workbench user({"a.c", "b.c"});
    user.Choose("Search|Find functions");
    EXPECT_EQ(user.Text(kCount), "1 functions found.");
    user.Click(ui::IDCANCEL);

    // b.c was opened last and is active. Its function exists in the window alone, as the file
    // isn't saved.
    user.Type("apple() {}");
    user.Choose("Search|Find functions");
    EXPECT_THAT(user.Rows(kFunctions), ElementsAre("apple()\tb.c(1)", "zebra(-)\ta.c(3)"));
    user.Type("ze");
    user.KeepScreenshot("find_function");
    user.Click("Goto");
    EXPECT_TRUE(ends_with_ignoring_case(user.Window().GetFileName(), "a.c"));
    EXPECT_EQ(user.Window().Placement().caret.line, 2);

    user.Choose("File|Close");
    user.Choose("Search|Find functions");
    user.Click(kClear);
    user.Choose("Search|Find functions");
    // zebra went with a.c, which was the active window after Goto and has been closed.
    EXPECT_THAT(user.Rows(kFunctions), ElementsAre("apple()\tb.c(1)"));
}

}  // namespace
}  // namespace shell
