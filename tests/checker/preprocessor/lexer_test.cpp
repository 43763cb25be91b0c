/*
 * Tests the lexer in two ways. For kinds, values and positions, a Scanner writes the source to
 * t.c, begins a module on it and lets the test pull tokens one by one. For diagnostics, a table of
 * snippets is run through the checker and the messages are compared. The macros, #line directives
 * and comments in the sources show that tokens arrive already preprocessed.
 */
#include <gtest/gtest.h>

#include "checker/module_context.h"
#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

using namespace checker;
using namespace std::string_literals;
using enum TokenKind;
using test::kSilent;

// A module that a test takes tokens from by hand.
struct Scanner {
    explicit Scanner(std::string_view source, std::string_view options = {}) : run({"t.c"}, options) {
        // The file has to exist before Begin is given its name.
        test::write_file("t.c", source);
        EXPECT_TRUE(module.Begin("Checking", "t.c"));
    }

    std::vector<TokenKind> Kinds() {
        std::vector<TokenKind> kinds;
        // Peek leaves the end token in place. Reading starts wherever the lexer stands, so a test
        // may take some tokens first and collect the remainder here.
        while (lexer.Peek().kind != End)
            kinds.push_back(lexer.Next().kind);
        return kinds;
    }

    test::CheckerRun run;
    // The order of these members matters: the module is built from run.job, and lexer refers into
    // the module, so each must be initialized after the one above it.
    ModuleContext module{run.job, 0};
    Lexer& lexer = module.lexer;
};

TEST(Lexer, TakesTheLongestOperator) {
    // "1+++-->->" splits into 1, ++, +, --, > and ->. There is no operator "&&=", so it yields &&
    // and =, and four dots give an ellipsis and a dot.
    const std::vector expected{Name,      LessEqual, Name,     ShiftRightAssign, Integer, Increment, Plus,
                               Decrement, Greater,   Arrow,    LogicalAnd,       Assign,  Equal,     Assign,
                               Ellipsis,  Dot,       NotEqual, SlashAssign,      Sizeof,  Far};
    EXPECT_EQ(Scanner("a<=b>>=1+++-->->&&= ===....!=/=/**/sizeof __far").Kinds(), expected);
}

TEST(Lexer, GivesConstantsTheirTypeAndValue) {
    // A plain char is signed, so '\xFF' is -1. An octal escape takes at most three digits: '\1011'
    // is \101, or 65, followed by '1', or 49, giving 65 + 256 * 49 = 12609 with the first
    // character in the low byte. With -3, 5uL comes back as Integer rather than Long.
    const struct {
        const char* text;
        TokenKind kind;
        std::int64_t value;
        bool is_unsigned = false;
        const char* options = "";
    } cases[] = {
        {"017", Integer, 15},
        {"0XfF", Integer, 255},
        {"40000u", Integer, 40000, true},
        {"5L", Long, 5},
        {"5lU", Long, 5, true},
        {"0x80000000", Long, 0x80000000, true},
        {"5uL", Integer, 5, true, "-3"},
        {"'\\xFF'", Integer, -1},
        {"'\\1011'", Integer, 'A' + 256 * '1'},
        {"L'\\''", Integer, '\''},
        {"'abcd'", Integer, 0x64636261, false, "-Kc4"},
    };
    for (const auto& each : cases) {
        Scanner scanner(each.text, each.options);
        const Token token = scanner.lexer.Next();
        EXPECT_EQ(std::tuple(token.kind, token.value, token.is_unsigned),
                  std::tuple(each.kind, each.value, each.is_unsigned))
            << each.text;
        // Proves that the whole text was consumed as one constant.
        EXPECT_EQ(scanner.lexer.Next().kind, End) << each.text;
    }

    Scanner reals("12f .5 09.25e+2 1e-2L 1e-999");
    // The suffix f still gives Double, and only 1e-2L is a LongDouble. A leading 0 does not make
    // 09.25e+2 octal, and 1e-999 underflows to zero.
    for (const double expected : {12.0, 0.5, 925.0, 0.01, 0.0}) {
        const Token& token = reals.lexer.Next();
        EXPECT_EQ(token.kind, expected == 0.01 ? LongDouble : Double);
        EXPECT_EQ(token.real, expected);
    }
}

TEST(Lexer, JoinsAdjacentStringsAndKeepsTheTokenAfterThem) {
    Scanner scanner("\"a\\tb\\0\" /* */\n#define S \"\\x41\"\nS \"c\\\nd\";");
    ASSERT_EQ(scanner.lexer.Next().kind, String);
    // Next yields just the kind; this call gathers the text of all the adjacent pieces, through
    // the comment, the directive, the macro S and the spliced line. The s suffix keeps the
    // expected text from ending at its null character.
    EXPECT_EQ(scanner.lexer.ReadStringLiteral(), "a\tb\0Acd"s);
    // Finding the end of the strings means reading the semicolon, which must not be lost.
    EXPECT_EQ(scanner.Kinds(), std::vector{Semicolon});
}

TEST(Lexer, CountsLinesThroughSplicesCommentsAndMacros) {
    Scanner scanner("#define M(x) \\\r\n x\r\nfi\\\r\nrst /*\r\n*/ second\n#line 70000\n  M(\nthird)");
    const auto place = [&] {
        const Token& token = scanner.lexer.Next();
        return std::tuple(std::string(token.name->text), token.place.place.line,
                          token.place.place.physical_line, token.place.place.column);
    };
    EXPECT_EQ(place(), std::tuple("first", 3, 3, 1));
    EXPECT_EQ(place(), std::tuple("second", 5, 5, 4));
    EXPECT_EQ(place(), std::tuple("third", 70001, 8, 7));
}

TEST(Lexer, ReadsAnyBytesAndAnyLength) {
    // A null character drops the rest of its line, a lone carriage return separates names, and
    // \x1A ends the input, leaving a, b and c. The literal is split because the "a" of "after"
    // would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(Scanner("a\0 dropped\nb\rc\n\x1A"
                      "after the end"s)
                  .Kinds(),
              std::vector(3, Name));
    // The name starts at offset 8190 and so runs across the 8192 mark. The splice at the end has
    // no line to join.
    EXPECT_EQ(Scanner(std::string(8190, ' ') + "whole \\\n").Kinds(), std::vector{Name});
    EXPECT_TRUE(Scanner("").Kinds().empty());
}

TEST(Lexer, KeepsNamesApartAsTheTableGrows) {
    std::string names;
    // The common prefix is 41 characters long, so the names differ only beyond the thirty-second.
    for (int number = 0; number < 5000; ++number)
        names += "a_name_longer_than_thirty_two_characters_" + std::to_string(number) + '\n';
    // Every name comes twice. The second round must return the same Identifier addresses, although
    // thousands of names were added in between.
    Scanner scanner(names + names);
    std::vector<const Identifier*> first_time;
    for (int number = 0; number < 5000; ++number)
        first_time.push_back(scanner.lexer.Next().name);
    for (int number = 0; number < 5000; ++number) {
        ASSERT_EQ(scanner.lexer.Next().name, first_time[number]);
        ASSERT_TRUE(first_time[number]->text.ends_with('_' + std::to_string(number)));
    }
}

const test::Case kLexicalCases[] = {
    {"stray character", "int @a;", "Error t.c(1): illegal character '@' [0x40]"},
    {"byte above 127", "int \xE9 a;", "Error t.c(1): illegal character '\xE9' [0xe9]"},
    {"character from a macro body", "#define BAD @\n\nint a BAD;",
     "Error t.c(3): illegal character '@' [0x40]"},
    {"dollar", "int $a;", "Error t.c(1): illegal character '$' [0x24]"},
    {"dollar allowed", "int $a$b;", kSilent, "-G"},
    {"hex without digits", "int a = 0x;", "Error t.c(1): number syntax"},
    {"bad octal", "int a = 089;", "Error t.c(1): number syntax"},
    {"decimal needs L", "long a = 40000;", "Warning t.c(1): constant is long"},
    {"hex needs L", "long a = 0x10000;", "Warning t.c(1): constant is long"},
    {"no L needed", "long a = 40000L; unsigned b = 0xFFFF, c = 40000U;", kSilent},
    {"32-bit int", "long a = 0x10000;", kSilent, "-3"},
    {"long character constant", "int a = 'abc';", "Error t.c(1): character constant too long"},
    {"open string", "char *s = \"ab\n;", "Error t.c(1): newline in string"},
    {"open character constant", "int a = 'a\n;", "Error t.c(1): newline in character constant"},
    {"open comment", "int a;\n/* a\nb\n", "Error t.c(3): unterminated comment started in line 2"},
    {"comment in comment", "/*\n/* */ int a;", "Warning t.c(2): '/*' in comment started in 1"},
    {"nested comments", "/* /* */ @ */ int a;", kSilent, "-C -w-com"},
    {"comment that ends in its opener", "/* a /*/ int a; // @", kSilent, "-w-com"},
    {"trigraph", "int a?\?(2];", "Warning t.c(1): trigraph '?\?('"},
    {"trigraph splice", "in?\?/\nt a;", "Warning t.c(1): trigraph '?\?/'"},
    {"no trigraphs", "/* what?\?! */ char *s = \"?\?a\";", kSilent},
    {"spacing", "int a=1,b, c;",
     "Warning t.c(1): ' ' advised after '='\nWarning t.c(1): ' ' advised after ','", "-wspc"},
    {"spacing after keyword", "int f(void) { for (;;) return(1); }",
     "Warning t.c(1): ' ' advised after 'return' in function f", "-wspc"},
    {"no spacing advice in macros", "#define D int a=1,b\nD;", kSilent, "-wspc"},
    {"extension words as names",
     "struct s { int near, selector; }; double huge = 1;\n"
     "double f(struct s *p, int far) { return p->near * huge * far + p->selector; }",
     kSilent},
    {"extension words as functions",
     "void interrupt(int sig); int huge(); int near(a, b) { interrupt(a); return b; }", kSilent},
    {"extension words before parentheses",
     "#define P pascal\nint cdecl (f)(int), far (P *g)(void), far (pascal *h)(void);\n"
     "void interrupt (*old)(void); char _based(void) *p;",
     kSilent},
    {"extension words as keywords", "char far *p; selector s; int pascal f(selector, char huge *);", kSilent},
};

TEST(Lexer, Messages) {
    test::expect_cases(kLexicalCases);
}

}  // namespace
