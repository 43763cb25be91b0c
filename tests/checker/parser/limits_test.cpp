/*
 * Probes how much the checker can take: its fixed limits, deep nesting, very long code and types
 * that grow by doubling. Most sources are generated with `repeat`, which numbers names and values
 * to keep them distinct. The metrics tests then check the report on function size and effort,
 * either against a stored file or by comparing the figures of functions with each other. Those
 * read files that an earlier `lint_files` call has written, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/os/ascii.h"
#include "tests/checker/parser/short_cases.h"
#include "tests/support/sandbox.h"
#include "winpp/base/text.h"

namespace {

using test::kSilent;
using test::lint;
using test::repeat;

TEST(Limits, StatedOnes) {
    // The pairs of calls bracket a limit, with a source that passes and a larger one that fails.
    // The members run from `m0` to `m508` in the passing struct, so the message that follows is
    // about their number and not about a repeated name.
    EXPECT_EQ(lint("char a" + repeat("[1]", 18) + ";"), kSilent);
    EXPECT_EQ(lint("char a" + repeat("[1]", 19) + ";"), "Error t.c(1): too many dimensions");
    EXPECT_EQ(lint("char " + repeat("*", 18) + "a;"), kSilent);
    EXPECT_EQ(lint("char " + repeat("*", 20) + "a;"), "Internal Error t.c(1): type too complex");
    EXPECT_EQ(lint("struct s {" + repeat("int m@;", 509) + "};"), kSilent);
    EXPECT_EQ(lint("struct s {" + repeat("int m@;", 510) + "};"), "Error t.c(1): too many members");
    EXPECT_EQ(lint("int a = " + repeat("(", 60) + "1" + repeat(")", 60) + ";"), kSilent);
    EXPECT_EQ(lint("int a = " + repeat("(", 63) + "1" + repeat(")", 63) + ";"),
              "Internal Error t.c(1): expression too complex");

    // Labels run from `case 0` to `case count - 1`, all different, so no duplicate is reported
    // before the table is full. The lone `;` gives the last label its statement.
    const auto with_cases = [](int count) {
        return lint("void f(int i) { switch (i) {" + repeat("case @:", count) + "; } }");
    };
    EXPECT_EQ(with_cases(8176), kSilent);
    EXPECT_EQ(with_cases(8177), "Internal Error t.c(1): switch table overflow in function f");
}

// Those that C promises to every program end no run.
TEST(Limits, ThoseOfTheLanguageAreMet) {
    // Builds the text from the inside out, one pair of parentheses and five operators at a time.
    // Level 0 with the operand `i` gives `(i * -0 + 1 != 2 && i)`, and level 1 puts that whole
    // text in the place of the `1`. The operand is a parameter because an `#if` can't use
    // variables.
    const auto nested = [](const std::string& operand, int levels = 32) {
        std::string text = "1";
        for (int level = 0; level < levels; ++level)
            text =
                "(" + operand + " * -" + std::to_string(level) + " + " + text + " != 2 && " + operand + ")";
        return text;
    };
    EXPECT_EQ(lint("int f(int i) { return " + nested("i") + "; }\n#if " + nested("3") + "\n#endif"), kSilent);
    EXPECT_EQ(lint("int g(int i) { return " + repeat("g(", 32) + "i" + repeat(")", 32) + "; }"), kSilent);
    EXPECT_EQ(lint("#if " + nested("3", 63) + "\n#endif"),
              "Internal Error t.c(1): expression too complex in #if");

    // Blanks line up the backslashes of a long definition, and take no room.
    const std::string body = repeat("    (a) +" + std::string(150, ' ') + "\\\n", 200);
    // Each of the 200 lines has 161 characters, over 32,000 in all, most of them blanks. The macro
    // is defined twice with different spacing but the same tokens, which C accepts as the same
    // definition, so the second one must pass in silence too.
    EXPECT_EQ(lint("#define LONG(a) \\\n" + body + "    0\n#define LONG(a) " + body +
                   "0\n"
                   "int f(int v) { return LONG(v); }"),
              kSilent);
}

TEST(Limits, LongCodeIsNotDeepCode) {
    // A chain of `else if` is nested by the grammar, each `if` inside the `else` before it, yet
    // 3000 of them must not count as depth. The sums, commas and `->` chains below nest to the
    // left in the same way.
    EXPECT_EQ(lint("int f(int i) {" + repeat("if (i == @) return 1; else ", 3000) + "return 0; }"), kSilent);
    EXPECT_EQ(lint("int f(int i) { return " + repeat("i + ", 50000) + "1; }"), kSilent);
    EXPECT_EQ(lint("int f(int i) { return " + repeat("i && i++, ", 20000) + "1; }"), kSilent);
    EXPECT_EQ(lint("struct s { struct s *n; } *f(struct s *p) { return p" + repeat("->n", 20000) + "; }"),
              kSilent);
    // Conditionals nest to the right, and this chain is far shorter than the others.
    EXPECT_EQ(lint("int f(int i) { return " + repeat("i == @ ? 1 : ", 100) + "0; }"), kSilent);
    EXPECT_EQ(lint("long a[] = {" + repeat("@L,", 40000) + "};"), kSilent);
}

TEST(Limits, EndlessNestingEndsInAMessage) {
    // None of these nests is ever closed. Each line pairs an opening with the piece that adds one
    // level of blocks, statements, expressions, declarators, structs, initialisers or casts.
    constexpr struct {
        const char* start;
        const char* level;
    } kNests[] = {
        {"void f(void) ", "{"},
        {"void f(int i) { ", "while (i) "},
        {"void f(int i) { i = ", "i = "},
        {"void f(int i) { i = ", "i ? 1 : "},

        {"void f(int i) { i = ", "sizeof(char["},
        {"int ", "("},
        {"int ", "*"},
        {"int ", "g(int "},
        {"", "struct { "},
        {"int a = ", "{"},
        {"int a = ", "(int)"},
    };
    // Which message ends the run depends on the construct, so only the word `Error` is looked for,
    // which `Internal Error` contains as well.
    for (const auto& nest : kNests)
        EXPECT_NE(lint(nest.start + repeat(nest.level, 100000)).find("Error"), std::string::npos)
            << nest.level;
}

TEST(Limits, DoublingTypesAreComparedInBoundedTime) {
    // Each type takes two pointers to the type one level below, so a comparison that follows both
    // would double its work at every level, about 2 to the power of 2000 steps in the end. `f` is
    // declared once with each family, and the silence shows that the two were found equal.
    std::string source = "typedef int A0, B0;";
    for (int level = 0; level < 2000; ++level) {
        source += format_text("typedef void A%d(A%d *, A%d *), B%d(B%d *, B%d *);", level + 1, level, level,
                              level + 1, level, level);
    }
    EXPECT_EQ(lint(source + "A2000 f; B2000 f;"), kSilent);
}

TEST(Limits, AMemberListEndsWithItsDirective) {
    // The struct is still open when the line ends, so the parser must give up at the end of the
    // directive instead of reading on for a closing brace.
    EXPECT_NE(lint("#if sizeof(struct { int a\n#endif\n", "-G -e0").find("Error"), std::string::npos);
}

TEST(Metrics, LongBody) {
    const std::string source = "void f(void)\n{" + repeat("\n", 120) + "}\n";
    EXPECT_EQ(lint(source, "-wlfb"), "Warning t.c(122): body is 120 lines long in function f");
    EXPECT_EQ(lint(source, "-wlfb120"), kSilent);
}

TEST(Metrics, Report) {
    test::write_file("sources\\of_the_report.c", R"(void empty(void)
{
}

int add(int a, char b)
{
    return a + b;
}

long a_function_with_a_long_name(int *values, int count)
{
    long sum = 0;
    int i;
    for (i = 0; i < count; i++) {
        char skipped[10];
        if (values[i] < 0) continue;
        while (sum > 1000) goto done;
        do sum += values[i]; while (sum < *skipped);
    }
done:
    return sum;
}
)");
    test::lint_files({"sources\\of_the_report.c"}, "-R:all.txt");
    test::expect_file("all.txt", "parser/expected/metrics.txt");

    // This run names no report file, and its text is read from `tmp.~me`. Function names are cut
    // to 20 characters there, hence the search for `a_function_with_a_lo()`.
    test::lint_files({"sources\\of_the_report.c"}, "-Rw1");
    const std::string above_threshold = test::read_file("tmp.~me");
    EXPECT_NE(above_threshold.find("a_function_with_a_lo()"), std::string::npos);
    EXPECT_EQ(above_threshold.find("add()"), std::string::npos);
}

// What the report counts is the expression after its constant operands are simplified away. The variables
// are long, as a constant added to an int would be folded into its place instead.
TEST(Metrics, CountTheSimplifiedExpression) {
    test::write_file("folded.c", R"(long i, j;
void plain(void) { i = j; }
void plus_zero(void) { i = j + 0; }
void zero_plus(void) { i = 0 + j; }
void times_one(void) { i = j * 1; }
void minus_zero(void) { i = j - 0; }
void shifted_by_zero(void) { i = j << 0; }
void negated(void) { i = -j; }
void zero_minus(void) { i = 0 - j; }
void modulo_one(void) { i = j % 1; }
)");
    test::lint_files({"folded.c"}, "-w0 -R:folded.txt");
    std::map<std::string, std::string> effort;
    for (const std::string& line : os::split(test::read_file("folded.txt"), "\r\n")) {
        // The third field of a report line is the function's name and the last one its effort.
        // Lines with fewer than three fields are skipped.
        const std::vector<std::string> fields = os::split(line, " ");
        if (fields.size() > 2) effort[fields[2]] = fields.back();
    }
    // This has to be an ASSERT: looking up a missing name in the map would insert an empty string,
    // and two missing functions would then compare as equal. Nine functions and the heading make
    // ten.
    ASSERT_EQ(effort.size(), 10U);  // the heading and the functions
    for (const char* same_as_plain :
         {"plus_zero()", "zero_plus()", "times_one()", "minus_zero()", "shifted_by_zero()"}) {
        EXPECT_EQ(effort[same_as_plain], effort["plain()"]) << same_as_plain;
    }
    // `0 - j` is counted as a negation and not as a plain `j`. `j % 1` stays an operation, in line
    // with the case of `i++ % 1` among the expression tests.
    EXPECT_EQ(effort["zero_minus()"], effort["negated()"]);
    EXPECT_NE(effort["modulo_one()"], effort["plain()"]);
}

}  // namespace
