/*
 * Checks what macros expand to and what the checker says about bad ones. Expansion cases run the
 * preprocessor alone: expand() writes the source to t.c, reads back the preprocessed file and
 * squeezes it onto one line. Message cases go through lint() instead, so the parser sees the
 * expanded text too and a silent case proves that it parses. The last test builds sources in loops
 * to reach the limits on nesting and buffer size.
 */
#include <gtest/gtest.h>

#include <regex>

#include "checker/preprocessor/scanning.h"
#include "platform/os/ascii.h"
#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

using test::Case;
using test::kSilent;
using test::lint;

// The preprocessed text on one line, with one blank for each run of them outside literals.
std::string expand(const std::string& source) {
    test::write_file("t.c", source);
    test::CheckerRun run({"t.c"});
    run.job.Preprocess("t.~pp");
    // The run's messages go in front of the text, so a case that draws an unexpected error fails
    // even if its expansion is right.
    std::string text = run.Lines();
    for (const std::string& line : os::split(test::read_file("t.~pp"), "\r\n")) {
        // Line markers depend on the layout of the source, not on the expansion under test.
        if (line.starts_with("#line")) continue;
        for (const char* next = line.c_str(); *next;) {
            // A double-quoted literal is copied in one piece, which keeps the blanks inside it;
            // other characters go one at a time. The added one steps past the closing quote or the
            // single character.
            const char* const end = (*next == '"' ? checker::find_literal_end(next) : next) + 1;
            if (*next != ' ' || !text.ends_with(' ')) text.append(next, end);
            next = end;
        }
        // A line end counts as a blank, so a call spread over lines compares like one on a single
        // line. Empty lines left by directives add at most one blank, which the final trim removes
        // at either end.
        if (!text.ends_with(' ')) text += ' ';
    }
    return std::string(os::trim(text));
}

// A count of zero or less gives an empty string.
std::string repeat(const std::string& text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

// Operands of ## are pasted unexpanded and the result is read again: in "paste", C(A, B) gives AB
// and then 1, where expanding A first would have given 2B. A macro's own name stays as it is
// inside its expansion: A becomes B, then A + 1, and stops there.
const Case kExpansions[] = {
    {"not inside itself", "#define A B\n#define B A + 1\nA", "A + 1"},
    {"nor when read again", "#define z z[0]\n#define I(x) x\nI(I(z))", "z[0]"},
    {"same macro in its argument", "#define F(x) [x]\nF(F(1))", "[ [1] ]"},
    {"name without arguments", "#define F(x) x\nF + F\n;", "F + F ;"},
    {"parenthesis on a later line", "#define F(x) x\nF /* */\n\n(1)", "1"},
    {"parenthesis after the enclosing macro", "#define F(x) x\n#define G F\nG(1)", "1"},
    {"a directive is no parenthesis", "#define F(x) x\nF\n#define A 1\n(A)", "F (1 )"},
    {"commas that separate nothing", "#define F(a, b) b a\nF((1,2), ',' \",\"/*,*/)", "',' \",\" (1,2)"},
    {"no parameters", "#define F() 1\nF( )", "1"},
    {"parameters only as whole words", "#define F(L, x) L\"x\" 0x1L x1 x\nF(1, 2)", "L\"x\" 0x1L x1 2"},
    {"no fusing", "#define N(x) -x\n#define M -1\n#define D(p) 1/p\nN(-5) -M D(*q)", "- -5 - -1 1/ *q"},
    {"splice within a word", "#define A ab\\\ncd\nA", "abcd"},
    {"paste", "#define C(a, b) a ## b\n#define AB 1\n#define A 2\nC(A, B) C( - , = ) C(A, _)", "1 -= A_"},
    {"paste with the body", "#define C(a) x ## a /**/ ## 1\n#define D p ## q\nC(y) D", "xy1 pq"},
    {"paste renews a name", "#define a a\n#define ab 1\n#define C(x) x ## b\n#define X(x) C(x)\nX(a)", "1"},
    {"stringize", R"(#define S(x) #x
S(  a	 /**/ "b  \n" '"'
\n )
)",
     R"("a \"b  \\n\" '\"' \n")"},
    {"stringize after expansion", "#define S(x) #x\n#define X(x) S(x)\n#define V(n) v ## n \nX(V( 2 ).h)",
     "\"v2.h\""},
    {"stringized argument is not expanded", "#define S(x) #x\n#define F(a) a\nS(F(1, 2))", "\"F(1, 2)\""},
    {"# in a plain macro", "#define H # x\n#define S(x) #x\n#define X(x) S(x)\nX(H)", "\"# x\""},
    {"conditional among the arguments", "#define F(a) a\nF(\n#if F(0)\n1\n#else\n2\n#endif\n)", "2"},
    {"built-ins", "#define L __LINE__\n\nL __FILE__", "3 \"c:\\work\\t.c\""},
};

TEST(Macros, Expansion) {
    for (const Case& each : kExpansions)
        EXPECT_EQ(expand(each.source), each.expected) << each.name;
    // Date and time change from run to run, so their shape is matched. The day may be padded with
    // a blank, which survives because expand() leaves literals alone.
    EXPECT_TRUE(std::regex_match(expand("__DATE__ __TIME__"),
                                 std::regex(R"("[A-Z][a-z]{2} [ 1-3]\d \d{4}" "\d\d:\d\d:\d\d")")));
}

const Case kMessageCases[] = {
    {"no name", "#define", "Error t.c(1): missing macro name in #define"},
    {"bad name", "#define 1A 2", "Error t.c(1): invalid macro name '1A' in #define"},
    {"digit parameter", "#define F(a, 1)", "Error t.c(1): parameter name starts with a digit in #define"},
    {"bad list", "#define F(a b)", "Error t.c(1): badly punctuated parameter list in #define"},
    {"open list", "#define F(a,", "Error t.c(1): unterminated parameter list in #define"},
    {"# without parameter", "#define F(a) #b",
     "Error t.c(1): # operator should be followed by an argument name"},
    {"open string", "#define A \"x", "Error t.c(1): newline in string"},
    {"same but for blanks", "#define F(a,b) a  + b\n#define F( a, b )  a /**/ \\\n + b ", kSilent},
    {"other parameter", "#define F(a) a\n#define F(b) b", "Error t.c(2): redefinition of 'F' not identical"},
    {"other spacing", "#define A 1+2\n#define A 1 + 2", "Error t.c(2): redefinition of 'A' not identical"},
    {"arguments to none", "#define F()\nF(x)", "Error t.c(2): arguments given to macro 'F'"},
    {"none for one", "#define F(a)\nF( )", "Error t.c(2): no arguments to macro 'F'"},
    {"one for two", "#define F(a, b) b\nF(1)", "Error t.c(2): only 1 argument to macro 'F'"},
    {"two for three", "#define F(a, b, c)\nF(1, 2)", "Error t.c(2): only 2 arguments to macro 'F'"},
    {"three for two", "#define F(a, b)\nF(1, 2, 3)", "Error t.c(2): too many (3) arguments to macro 'F'"},
    {"open call", "#define F(a)\nF((1)\n@", "Error t.c(3): end of file in macro call"},
    {"a marked name reaches the parser", "int z[2];\n#define z z[0]\n#define I(x) x\nint *p = &I(I(z));",
     kSilent},
};

TEST(Macros, Messages) {
    test::expect_cases(kMessageCases);
}

TEST(Macros, RunawayExpansionsEndTheModule) {
    // Each macro names the one before it `uses` times: chain(2, 2) defines M0 as nothing, M1 as M0
    // M0 and M2 as M1 M1, then uses M2.
    const auto chain = [](int length, int uses) {
        std::string text = "#define M0\n";
        for (int number = 1; number <= length; ++number)
            text +=
                "#define M" + std::to_string(number) + repeat(" M" + std::to_string(number - 1), uses) + '\n';
        return text + "#line 1\nM" + std::to_string(length);
    };
    const std::string too_deep = "Internal Error t.c(1): macro calls nested too deep";
    EXPECT_EQ(lint(chain(798, 1)), kSilent);
    EXPECT_EQ(lint(chain(799, 1)), too_deep);
    // Only 40 levels, but 2 to the 40th uses of M0 in full, so this must stop long before it is
    // done.
    EXPECT_EQ(lint(chain(40, 2)), too_deep);

    // nested("x", 2) ends in int a = F(F(1));
    const auto nested = [](const std::string& body, int depth) {
        return "#define F(x) " + body + "\n#line 1\nint a = " + repeat("F(", depth) + '1' +
               repeat(")", depth) + ';';
    };
    EXPECT_EQ(lint(nested("x", 100)), kSilent);
    EXPECT_EQ(lint(nested("x", 200)), too_deep);
    // The argument doubles at each level, so the text outgrows the buffer at a depth that is
    // harmless for a body of plain x.
    EXPECT_EQ(lint(nested("x+x", 40)), "Internal Error t.c(1): working buffer too big");
    EXPECT_EQ(lint("#define S(x)" + repeat(" #x", 100) + "\nS(" + repeat("a", 20000) + ')'),
              "Error t.c(2): stringify length error");
}

}  // namespace
