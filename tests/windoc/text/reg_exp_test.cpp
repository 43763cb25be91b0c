/*
 * Runs patterns against single lines and ranges of text and compares the spans found. Groups are
 * written with backslashes, while a bare parenthesis stands for itself. Most cases go through a
 * helper that draws the match into the line, so that a failure shows where the match lay. A RegExp
 * keeps state: its error text is set by the pattern, and its groups belong to the latest Match, so
 * they must be read before the next one.
 */
#include "windoc/text/reg_exp.h"

#include <gtest/gtest.h>

namespace {

// The line with the match in angle brackets; empty without a match.
std::string marked(std::string_view pattern, std::string line, size_t start = 0, size_t length = SIZE_MAX) {
    RegExp expression(pattern);
    EXPECT_EQ(expression.ErrorText(), "") << pattern;
    const auto match = expression.Match(line, start, length);
    // The end mark goes in first, since inserting at the start would shift the end by one. An
    // empty match gives "<>" and so differs from no match.
    return match ? line.insert(match->end, ">").insert(match->start, "<") : "";
}

// The leftmost match wins and repeats take as much as they can, but alternatives are tried in
// order: "in|int" stops at "in" though "int" is longer. A colon before * or + stands for a run of
// word characters, as in ":+" finding "word"; in "a:b" or behind a backslash it is a plain colon.
// In a set, \t is a tab, but \n is a backslash and an n.
TEST(RegExp, FindsTheFirstLongestMatch) {
    const struct {
        const char *pattern, *line, *expected;
    } kCases[] = {
        {"Foo", "foo", ""},
        {"a(b)c", "abc a(b)c", "abc <a(b)c>"},
        {"a.c", "a\tc", "<a\tc>"},
        {"abc*", "abccabc", "<abcc>abc"},
        {R"(ab\(cd\)*)", "abcdcdc", "<abcdcd>c"},
        {R"(\(ab\)+c)", "c ababc", "c <ababc>"},
        {"colou?r", "color", "<color>"},
        {"a.*b", "a b b c", "<a b b> c"},
        {"x+xy", "xxxy", "<xxxy>"},
        {"x*", "abc", "<>abc"},
        {"in|int", "int", "<in>t"},
        {"a|b|c", "xcb", "x<c>b"},
        {R"(\(in\|x|int\) )", "int i", "<int >i"},
        {R"(a\(b|\)c)", "ac", "<ac>"},
        {"x:*y", "xabcy", "<xabcy>"},
        {"x:*y", "xy", "<xy>"},
        {"x:*y", "xa by", ""},
        {":+", "  word x", "  <word> x"},
        {"a:b", "axb a:b", "axb <a:b>"},
        {R"(a\:*)", "a::b", "<a::>b"},
        {R"([\t ]+)", "a \tb", "a< \t>b"},
        {R"(\t)", "t\t", "t<\t>"},
        {"[a-cx]+", "dabxd", "d<abx>d"},
        {"[^a-c]", "ab\xE9", "ab<\xE9>"},
        {"[]a-]+", "x]-a", "x<]-a>"},
        {R"([\n]+)", R"(a\n)", R"(a<\n>)"},
        {"^a", "ba", ""},
        {"^$", "", "<>"},
        {"a$", "a a", "a <a>"},
        {R"(a\$)", "a$b", "<a$>b"},
        {"[$]", "$b", "<$>b"},
        {"a|b$", "ax", "<a>x"},
        {"^a|b", "cab", "ca<b>"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(marked(c.pattern, c.line), c.expected) << c.pattern;
}

// Start and length limit where a match may lie but do not move the anchors: "^foo" from offset 3
// fails although "foo" stands there, and "end$" fails because the line goes on behind the three
// characters. The spans still count from the start of the line.
TEST(RegExp, AnchorsBelongToTheWholeLine) {
    EXPECT_EQ(marked("^foo", "foofoo", 3), "");
    EXPECT_EQ(marked("x|^foo", "foofoo", 3), "");
    EXPECT_EQ(marked("^a|b", "ab", 1), "a<b>");
    EXPECT_EQ(marked("end$", "end more", 0, 3), "");
    EXPECT_EQ(marked("e.*", "end more", 0, 3), "<end> more");
    // A start behind the end of the line finds nothing, even for a pattern that can match the
    // empty string.
    EXPECT_EQ(marked("x*", "ab", 3), "");
}

TEST(RegExp, GroupsKeepTheirLastRound) {
    RegExp simple(R"(a\(b\)c)");
    EXPECT_EQ(simple.Match("xabc"), (MatchSpan{1, 4}));
    EXPECT_EQ(simple.Group(1), (MatchSpan{2, 3}));

    // The try at offset 0 takes the x for group 1 and then fails on q. The match at 3 must not
    // keep that x, so group 1 is absent. Group 2 goes round for a and then b, and holds the b at
    // 4.
    RegExp expression(R"(\(x\)?\(a|b\)+\(c\)|\(z\))");
    ASSERT_TRUE(expression.Match("xq abc"));
    EXPECT_EQ(expression.Group(0), (MatchSpan{3, 6}));
    EXPECT_EQ(expression.Group(2), (MatchSpan{4, 5}));
    for (int absent : {1, 4, -1, 10})
        EXPECT_FALSE(expression.Group(absent)) << absent;
    // Group 2 fits both letters here before the missing c makes the match fail; a failed Match
    // leaves no groups behind.
    EXPECT_FALSE(expression.Match("ab"));
    EXPECT_FALSE(expression.Group(2));
}

// A repeat is refused when its operand could match nothing, and one such alternative is enough, as
// the b* in the group shows. An expression with an error stays usable but matches nothing, not
// even an "a" that its pattern contains.
TEST(RegExp, SaysWhatIsWrongWithAPattern) {
    const std::pair<std::string, const char*> kCases[] = {
        {"", "empty pattern"},
        {std::string(40000, 'a'), "expression too big"},
        {R"(\(\)\(\)\(\)\(\)\(\)\(\)\(\)\(\)\(\)\(\))", "too many ()"},
        {R"(\(a)", "unmatched ()"},
        {R"(a\))", "unmatched ()"},
        {R"(\(\)*)", "*+ operand could be empty"},
        {R"(\(a|b*\)+)", "*+ operand could be empty"},
        {"a**", "nested *?+"},
        {"[z-a]", "invalid [] range"},
        {"[a-", "unmatched []"},
        {"[]", "unmatched []"},
        {"a|*", "?+* follows nothing"},
        {"a\\", "trailing \\"},
    };
    for (const auto& [pattern, error] : kCases) {
        RegExp expression(pattern);
        EXPECT_EQ(expression.ErrorText(), error);
        EXPECT_FALSE(expression.Match("a"));
    }
}

TEST(RegExp, SurvivesLongLinesAndEndlessBacktracking) {
    const std::string line(300000, 'a');
    // The group goes round 300000 times, so a matcher that called itself for each round would need
    // a stack that deep.
    EXPECT_EQ(RegExp(R"(\(a|b\)*$)").Match(line), (MatchSpan{0, line.size()}));
    const std::string run(200, 'a');
    // The 200 letters can be divided among the nested repeats in 2^199 ways, and none is followed
    // by b or c. The search has to give up on that run without trying them one by one, and still
    // find the "ab" behind it.
    EXPECT_EQ(marked(R"(\(a+\)+[bc])", run + " ab"), run + " <ab>");
    EXPECT_EQ(marked("a*a*a*a*a*a*a*a*[bc]", run), "");
}

// The third argument is a signed distance from the start, cut off at the ends of the text, and ^
// and $ also hold at line breaks. A match must lie wholly within the range: going back from 7, the
// "ab" at 6 would end at 8, so the one at 3 is found. From 1 over 3 characters the range ends at
// 4, inside the "ab" at 3.
TEST(RegExp, SearchesRangesOfLines) {
    const std::string_view text = "ab ab\nab\nb";
    EXPECT_EQ(RegExp("ab").SearchRange(text, 1, 99), 3u);
    EXPECT_EQ(RegExp("^ab").SearchRange(text, 1, 99), 6u);
    EXPECT_EQ(RegExp("b$").SearchRange(text, 0, 99), 4u);
    EXPECT_EQ(RegExp("ab").SearchRange(text, 7, -99), 3u);
    EXPECT_EQ(RegExp("ab").SearchRange(text, 1, 3), std::nullopt);
    EXPECT_EQ(RegExp("b").SearchRange(text, 10, 5), std::nullopt);
}

}  // namespace
