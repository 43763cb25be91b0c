/*
 * Checks how the checker carries out preprocessor directives: conditionals, the smaller
 * directives, and the search for included files with the filtering of their warnings. The tables
 * pair a snippet with the exact messages it must draw and, where needed, with options. The include
 * tests first write headers into the working directory, then lint a source that names them and
 * compare the whole output. Since complete texts are compared, the order of messages and the line
 * numbers matter as much as the wording.
 */
#include <gtest/gtest.h>

#include "platform/os/ascii.h"
#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

using test::Case;
using test::kSilent;
using test::lint;
using test::write_file;

const Case kConditionalCases[] = {
    {"first true branch only", "#if 0\n@\n#elif 1\n#elif 1/0\n@\n#else\n@\n#endif", kSilent},
    {"group inside skipped text", "#if 0\n#if 1/0\n#elif 1\n@\n#else\n@\n#endif\n@\n#endif", kSilent},
    {"anything goes in skipped text", "#if 0\ndon't\n#bogus\n#ifdef A\n#endif\n#error no\n#endif", kSilent},
    {"but an #ifdef without a name", "#if 0\n#ifdef\n#endif\n#endif",
     "Error t.c(2): #ifdef with no argument"},
    {"or an #ifndef with a number", "#if 1\n#else\n#ifndef 9x\n#endif\n#endif",
     "Error t.c(3): #ifndef argument starts with digit"},
    {"comment hides a directive", "#if 0\nx /*\n#endif\n*/ \"/*\"\n#endif", kSilent},
    {"continued line hides a directive", "#if 0\nx \\\n#endif\n#endif", kSilent},
    {"built-ins are not defined", "#ifdef __FILE__\n@\n#endif\n#ifndef __DOVIK__\n@\n#endif", kSilent},
    {"standard C", "#if __STDC__ != 1\n@\n#endif", kSilent},
    {"but not for a DOS compiler", "#ifdef __STDC__\n@\n#endif", kSilent, "-D__TURBOC__"},
    {"unterminated", "\n#if 1\n#if 0\n", "Error t.c(3): unterminated #conditional started in 3"},
    {"stray #elif", "#elif 1", "Error t.c(1): #elif not within a conditional"},
    {"stray #else", "#else", "Error t.c(1): #else not within a conditional"},
    {"stray #endif", "#endif", "Error t.c(1): #endif not in conditional"},
    {"#elif after #else", "#if 0\n#else\n#elif 1\n#endif", "Error t.c(3): #elif after #else at line 2"},
    {"#else after #else", "#if 0\n#else\n#else\n#endif", "Error t.c(3): #else after #else at line 2"},
    {"text after #endif", "#if 1\n#endif X", "Warning t.c(2): text after #endif"},
    {"text after the name", "#ifdef A B\n#endif", "Warning t.c(1): text after #ifdef argument"},
    {"no name", "#ifndef\n#endif", "Error t.c(1): #ifndef with no argument"},
    {"number for a name", "#ifdef 1A\n#endif", "Error t.c(1): #ifdef argument starts with digit"},
    {"an error makes it false", "#if 0\n#elif 1 + 1.0\n@\n#endif",
     "Error t.c(2): float values not allowed in #elif"},
    {"string", "#if \"a\"\n#endif", "Error t.c(1): string constants not allowed in #if"},
    {"a warning does not", "#if 40000\n#else\n@\n#endif", "Warning t.c(1): constant is long in #if"},
    {"bad defined", "#if defined(A\n#endif",
     "Error t.c(1): 'defined' must be followed by ident or (ident) in #if"},
    {"cast", "#if (int)1\n#endif", "Error t.c(1): cast or sizeof not allowed in #if", "-KV13"},
    {"keyword after a keyword of the code", "static\n#if const\n@\n#endif\nint a;\nint *p = &a;", kSilent},
    {"inside an expression", "int a = (1 +\n#if (2 * 3) == 6\n2\n#endif\n) * 3;", kSilent},
};

TEST(Directives, Conditionals) {
    test::expect_cases(kConditionalCases);
}

// Each source here is only a condition that must be true. In "macros", F(ONE) becomes (1 + 1),
// while the F without parentheses is no macro call, counts as an unknown name with value 0, and
// makes !F true. The option -DA gives A the value 1, and -UC takes back the earlier -DC.
const Case kTrueConditions[] = {
    {"unknown name", "UNKNOWN == 0", kSilent},
    {"declared names", "!variable && !Type && !const && !far", kSilent},
    {"declared names beside sizeof", "!variable && sizeof(Type) == 4 && sizeof variable == 2", kSilent, "-G"},
    {"defined", "defined ONE && defined ( F ) && !defined(variable) && HAS_ONE", kSilent},
    {"Defined", "Defined(variable) && Defined(struct tag) && !Defined tag", kSilent},
    {"macros", "F(ONE) == 2 /* over\n two lines */ && \\\n !F", kSilent},
    {"-D and -U", "A == 1 && B == 7 && !defined C", kSilent, "-DA;B=7 -DC -UC"},
};

TEST(Directives, ConditionsThatHold) {
    // The text before each condition ends in an open "#if ", and the text after it puts an #error
    // in the #else branch, so a condition that comes out false shows up as an unexpected error.
    test::expect_cases(kTrueConditions,
                       "int variable; typedef long Type; struct tag { int m; };\n"
                       "#define ONE 1\n#define F(x) (x + 1)\n#define HAS_ONE defined(ONE)\n#if ",
                       "\n#else\n#error false\n#endif\n");
}

const Case kOtherCases[] = {
    {"unknown", "  # bogus /*\n*/ @", "Error t.c(1): unknown directive #bogus"},
    {"ignored", "#\n#ident \"x\"\n#pragma what's this", kSilent},
    {"#message", "#message a /* c */ %s ", "Message  t.c(1): a   %s"},
    {"#error ends the run", "#error \"a  b\"\n@", "Error t.c(1): #error \"a  b\""},
    {"#undef", "#define A @\n#undef A\n#undef B\nint A;", kSilent},
    {"#undef of a built-in", "#undef __LINE__", "Error t.c(1): #undef: '__LINE__' is not a macro"},
    {"#line", "#line 20 \"other.c\"\n#message m", "Message  t.c(20): m"},
    {"#line by macro", "#define N 30\n#line N\n#message m", "Message  t.c(30): m"},
    {"#line 0", "\n#line 0\n#message m", "Warning t.c(2): #line numbers must be >= 1\nMessage  t.c(1): m"},
    {"#line without number", "#line x", "Error t.c(1): #line number expected"},
    {"#line with a bare name", "#line 9 x\n#message m",
     "Error t.c(1): #line filename must be quoted\nMessage  t.c(9): m"},
    {"#line with an open name", "#line 9 \"x\n#message m", "Error t.c(1): #line syntax\nMessage  t.c(2): m"},
    {"#pragma argsused", "#pragma argsused \nvoid f(int a) {}\n#pragma argsused too\nvoid g(int b) {}",
     "Warning t.c(4): argument 'b' unused in function g"},
    {"#include unquoted", "#include x.h", "Error t.c(1): #include filename must be quoted"},
    {"#include mismatched", "#include <x.h\"", "Error t.c(1): missmatched filename quotes in #include"},
    {"#include with more", "#include <x.h> y", "Error t.c(1): text after #include filename"},
    {"#include missing", "#include \"Sub/X.h\"", "Error t.c(1): can't find file 'sub/x.h'"},
    {"#include missing in a library", "#include <x.h>", kSilent, "-Lout.dvb"},
    {"#include for ever", "#include \"t.c\"\n#include \"t.c\"", "Error t.c(1): include files nested too deep",
     "-w-inc -e0"},
};

TEST(Directives, Others) {
    test::expect_cases(kOtherCases);
}

TEST(Include, SearchesTheBaseThenTheProjectsThenTheGlobalDirectories) {
    // Each name exists in one directory more than the next in search order, so the path in a
    // message shows which directory won: a.h is in three places, b.h in two and c.h in one.
    for (const char* path : {"a.h", "own\\a.h", "own\\b.h", "all\\a.h", "all\\b.h", "all\\c.h"})
        write_file(path, "#message here");
    // H(b) expands to <b.h>, which covers a file name built by a macro. The quoted "C.H" has to
    // fall through to the last directory and match without regard to case.
    write_file("t.c", "#define H(n) <n.h>\n#include \"a.h\"\n#include H(b)\n#include \"C.H\" /* */\n");
    test::CheckerRun run({"t.c"}, "-Iown");
    // Must be set before Check, which does the searching. The path is absolute, yet the expected
    // message shows it relative to the working directory, as all\c.h.
    run.config.global.include_dirs = {"C:\\WORK\\ALL"};
    run.job.Check();
    EXPECT_EQ(run.Lines(), "Message  a.h(1): here\nMessage  own\\b.h(1): here\nMessage  all\\c.h(1): here");
}

TEST(Include, FiltersWarningsByTheClassOfTheFile) {
    // Every file holds the same faulty #undef, so the places named in the output show exactly
    // which files may warn.
    for (const char* path : {"user.h", "inner.h", "code.inc"})
        write_file(path, "#undef A B");
    // The quoted inner.h counts as a system header because a system header includes it. The stray
    // #endif is an error, which no warning switch hides.
    write_file("system.h", "#include \"inner.h\"\n#endif\n");
    const char* const source = "#include \"user.h\"\n#include <system.h>\n#include <code.inc>\n#undef A B";
    const auto warning = [](const std::string& place) {
        return "Warning " + place + ": text after #undef argument";
    };
    // Common to both runs below. The file code.inc warns even though it is named in angle
    // brackets, so it is not filtered as a header.
    const std::string always = "\nError system.h(2): #endif not in conditional\n" + warning("code.inc(1)") +
                               '\n' + warning("t.c(4)");
    EXPECT_EQ(lint(source), warning("user.h(1)") + always);
    EXPECT_EQ(lint(source, "-w-hdr -wshd"), warning("inner.h(1)") + always);
    // The hidden warning in user.h does not use up the limit of one; otherwise the run would stop
    // before t.c(2).
    EXPECT_EQ(lint("#include <user.h>\n#undef A B", "-w1"),
              warning("t.c(2)") + "\nToo many warning messages.");
}

// What a header holds on its seventh line, and what that draws there, be it found at once or when a scope or
// the module ends. The including file may go on with the rest of what the header began.
struct HeaderCase {
    const char* name;
    const char* line;
    const char* message;
    // Goes right after the #include line, so it must end with a newline. With "static int late" in
    // the header, the semicolon comes from t.c, but the message must still point to the header.
    const char* rest = "";
};

const HeaderCase kAtFileLevel[] = {
    {"declaration", "handle *h;", "Warning decl.h(7): undeclared type name 'handle'"},
    {"incomplete object", "struct later v;",
     "Warning decl.h(7): 'struct later' used before definition\nError decl.h(7): zero length object 'v'"},
    {"redeclaration", "int twice; long twice;",
     "Error decl.h(7): redeclaration of 'twice' differs from decl.h(7)"},
    {"static", "static int hidden;", "Warning decl.h(7): static 'hidden' declared but not used"},
    {"a static's name", "static int late", "Warning decl.h(7): static 'late' declared but not used", ";\n"},
    {"a function's head", "static int g(int a)",
     "Warning decl.h(7): argument 'a' unused in function g\nWarning decl.h(7): static 'g' declared but not "
     "used",
     "{\n    return 0;\n}\n"},
    {"defined again", "int g(void)", "Error t.c(5): function 'g' previously defined at decl.h(7)",
     "{\n    return 0;\n}\nint g(void) {\n    return 1;\n}\n"},
};

// These lines land inside f, where the parameter c is a char and i an int. Hence 300 is a case
// that c can never match.
const HeaderCase kInAFunction[] = {
    {"declaration", "int unused_here;",
     "Warning decl.h(7): 'unused_here' declared but not used in function f"},
    {"static", "static int kept;", "Warning decl.h(7): 'kept' declared but not used in function f"},
    {"register", "register int r = 1; i = r;", "Warning decl.h(7): 'register' used in function f"},
    {"label", "out: ;", "Warning decl.h(7): label 'out' not used in function f"},
    {"switch", "switch (c) { case 300: break; }", "Warning decl.h(7): case 300 unreachable in function f"},
    {"order", "if (c) i = i++;", "Warning decl.h(7): evaluation order undefined in function f"},
    {"a local's name", "int late", "Warning decl.h(7): 'late' declared but not used in function f", ";\n"},
};

// Without the warnings.
std::string errors_of(std::string_view lines) {
    std::string errors;
    for (const std::string& line : os::split(lines, "\n")) {
        // Relies on each warning taking up one line. The newline goes in only between kept lines,
        // so the result compares equal to output that never had the warnings.
        if (!line.starts_with("Warning")) errors += (errors.empty() ? "" : "\n") + line;
    }
    return errors;
}

// The class of the header decides which switch lets its warnings through; an error always comes.
void expect_in_header(const HeaderCase& each, const char* before, const char* after) {
    write_file("decl.h", "\n\n\n\n\n\n" + std::string(each.line) + "\n");
    const std::string filtered = errors_of(each.message);
    // Quoted headers warn unless -w-hdr is given; bracketed ones stay quiet unless -wshd is given.
    // Each case runs through all four combinations.
    const struct {
        const char* include;
        const char* options;
        std::string expected;
    } variants[] = {
        {"\"decl.h\"", "", each.message},
        {"\"decl.h\"", "-w-hdr", filtered},
        {"<decl.h>", "", filtered},
        {"<decl.h>", "-wshd", each.message},
    };
    for (const auto& variant : variants) {
        const std::string source =
            std::string(before) + "#include " + variant.include + "\n" + each.rest + after;
        EXPECT_EQ(lint(source, variant.options), variant.expected)
            << each.name << ", " << variant.options << ":\n"
            << source;
    }
}

TEST(Include, EveryMessageAboutAHeaderNamesItsLine) {
    for (const HeaderCase& each : kAtFileLevel)
        expect_in_header(each, "", "int f(void)\n{\n    return 0;\n}\n");
    // The closing text uses both i and c, so that neither draws a warning of its own.
    for (const HeaderCase& each : kInAFunction)
        expect_in_header(each, "int f(char c)\n{\n    int i = 0;\n", "    return i + c;\n}\n");
}

TEST(Include, EachFileHasItsOwnConditionals) {
    write_file("open.h", "#else\n#if 0\n");
    EXPECT_EQ(lint("#if 1\n#include \"open.h\"\n#message after\n#endif"),
              "Error open.h(1): #else not within a conditional\n"
              "Error open.h(2): unterminated #conditional started in 2\nMessage  t.c(3): after");
}

// Slashes, letter case and ".." must all reduce to one path, inc\a.h; only then is the second
// #include seen as a repetition.
TEST(Include, KnowsAFileHoweverItIsSpelled) {
    write_file("inc\\a.h", "");
    EXPECT_EQ(lint("#include \"inc/a.h\"\n#include \"INC\\..\\inc\\A.H\""),
              "Warning t.c(2): 'inc\\a.h' is multiply included");
}

}  // namespace
