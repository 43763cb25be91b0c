/*
 * Colours single lines and works out the state that one line hands to the next, such as an open
 * block comment. Language settings built by a helper feed both the colouring and the state
 * functions. An entry state goes in with each line, so a line can be tested without those before
 * it. The expected colours are strings with one letter for each character, to be read right under
 * the line.
 */
#include "windoc/text/syntax_scanner.h"

#include <gtest/gtest.h>

namespace {

using enum LineState;

// The three keywords differ on purpose: "if" has the defaults, "off" a macro value of 2, which
// leaves it plain, and "REM" a comment type, which colours the rest of the line with it.
SyntaxSettings language(CommentClass comments, char preprocessor = 0, std::string_view letters = {}) {
    SyntaxSettings syntax;
    syntax.SetCharacters(comments, preprocessor, letters);
    syntax.keywords = {{"if", {}}, {"off", {.macro = 2}}, {"REM", {SyntaxElement::SingleComment}}};
    return syntax;
}

const SyntaxSettings kC = language(CommentClass::CPlusPlus, '#');

// One letter for each character: _ plain, c and C comments, k keyword, p punctuation, s string, i f o x
// constants, h character, # preprocessor, ! illegal.
std::string coloured(std::string_view line, const SyntaxSettings& syntax, LineState entry = Normal) {
    std::vector<SyntaxElement> elements;
    colour_line(line, entry, syntax, elements);
    std::string letters;
    // The letter is picked by the number of the element, so a change in the order of SyntaxElement
    // needs the same change in this string. The question marks stand for elements that no case
    // here expects.
    for (SyntaxElement element : elements)
        letters += "_??cCkp?sifoxh#!"[static_cast<int>(element)];
    return letters;
}

TEST(SyntaxScanner, ColoursALineOfCAndKnowsHowTheNextStarts) {
    const struct {
        LineState entry;
        const char *line, *colours;
        LineState next;
    } kCases[] = {
        {Normal, "if (iffy)\toff;", "kk_p____p____p", Normal},
        {Normal, "a/b // /* c", "_p__ccccccc", Normal},
        {Normal, "a /*/ b */ c /* d", "__CCCCCCCC___CCCC", BlockComment},
        {BlockComment, "", "", BlockComment},
        {BlockComment, "\" */ #if", "CCCC_!kk", Normal},
        {Normal, R"("a\"/*" '\'')", "sssssss_hhhh", Normal},
        {Normal, R"("open)", "sssss", Normal},
        {Normal, R"("a\)", "sss", StringLiteral},
        {Normal, R"("a\\)", "ssss", Normal},
        {Normal, R"('a\)", "hhh", CharacterLiteral},
        {StringLiteral, "b\" if", "ss_kk", Normal},
        {Normal, " #define A \\", "_###########", Preprocessor},
        {Preprocessor, "if // x \\", "###cccccc", Normal},
        {Normal, R"(#define A "/*" '/' /* b)", "###################CCCC", PreprocessorComment},
        {PreprocessorComment, "b */ 1 \\", "CCCC####", Preprocessor},
        {Normal, "0 10UL 7lu 017 0x1fL", "i_iiii_iii_ooo_xxxxx", Normal},
        {Normal, "1.5e-3f .5 0. 1e9 09.5", "fffffff_ff_ff_fff_ffff", Normal},
        {Normal, "0x 09 12ab 1e+", "!!_!!_!!!!_!!p", Normal},
        {Normal, "a.b ... $ \xE9", "_p__ppp_!_!", Normal},
    };
    // Colouring and line state are separate calls, so each case puts the same line and entry state
    // through both to keep their rules in step.
    for (const auto& c : kCases) {
        EXPECT_EQ(coloured(c.line, kC, c.entry), c.colours) << c.line;
        EXPECT_EQ(line_state(c.line, c.entry, kC.Classes()), c.next) << c.line;
    }
}

TEST(SyntaxScanner, FollowsTheLanguagesSettings) {
    const SyntaxSettings pascal = language(CommentClass::Pascal);
    EXPECT_EQ(coloured("{}a{x}/* {", pascal), "CC_CCCpp_C");
    EXPECT_EQ(line_state("{} {x}", Normal, pascal.Classes()), Normal);
    EXPECT_EQ(line_state("*/", BlockComment, pascal.Classes()), BlockComment);
    // The extra letter $ joins the name before it, so "a$" is plain throughout.
    EXPECT_EQ(coloured("a$ 'x", language(CommentClass::Basic, 0, "$")), "___cc");
    EXPECT_EQ(coloured("ax,1;x", language(CommentClass::Assembler)), "__picc");
    EXPECT_EQ(coloured("!if", language(CommentClass::Make, '!')), "###");
    EXPECT_EQ(coloured("a #x", language(CommentClass::Make, '!')), "__cc");

    SyntaxSettings batch = language(CommentClass::None);
    // The table holds "REM" in capitals, so "rem" is found only once case is ignored.
    EXPECT_EQ(coloured("rem a", batch), "_____");
    batch.ignore_case = true;
    EXPECT_EQ(coloured("@rem \"a\" b", batch), "pccccccccc");
}

// Each letter occurs once in the line, so find() gives a definite place. Inside a // comment the
// state is LineComment, although such a line hands Normal to the next.
TEST(SyntaxScanner, KnowsTheStateWithinALine) {
    const std::string_view line = "a \"b\" /* c */ d // e";
    const std::pair<char, LineState> kCases[] = {
        {'a', Normal}, {'b', StringLiteral}, {'c', BlockComment}, {'d', Normal}, {'e', LineComment}};
    for (const auto& [letter, state] : kCases)
        EXPECT_EQ(line_state_at(line, line.find(letter), Normal, kC.Classes()), state) << letter;
    EXPECT_EQ(line_state_at("#if", 1, Normal, kC.Classes()), Preprocessor);
}

}  // namespace
