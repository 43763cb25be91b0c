// What each row of the compiler table accepts beyond C89, and that the other rows still refuse it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "tests/checker/parser/short_cases.h"
#include "tests/support/sandbox.h"

namespace {

using test::Case;
using test::kSilent;

constexpr const char* kBorlandRows[] = {"-KV0", "-KV1", "-KV2"};
constexpr const char* kMicrosoftRows[] = {"-KV4", "-KV5", "-KV6"};
// Repeats the two lists above because under() takes a span, which needs its rows in one array.
constexpr const char* kBorlandAndMicrosoftRows[] = {"-KV0", "-KV1", "-KV2", "-KV4", "-KV5", "-KV6"};
constexpr const char* kBorland = "-KV1";
constexpr const char* kMicrosoft = "-KV5";
constexpr const char* kWatcom = "-KV11";
constexpr const char* kOther = "-KV13";

constexpr const char* kIllegalPointerUse = "Error: illegal use of pointer";
// Serves as a probe: the type of an expression can't be seen directly, but printf's check of %p
// gives away that a pointer is far.
constexpr const char* kFarArgument = "Warning: printf: 'far *' argument requires %F (arg 1)";

// Each case under each of the rows.
std::vector<Case> under(std::span<const char* const> rows, std::initializer_list<Case> cases) {
    // The result holds every case once for each row, so three rows and three cases give nine. The
    // row replaces the options of the copy rather than adding to them, so a case that needs
    // options of its own can't go through here.
    std::vector<Case> all;
    for (const char* const row : rows) {
        for (Case each : cases) {
            each.options = row;
            all.push_back(each);
        }
    }
    return all;
}

// seg and ofs are plain numbers, so each row has to say by its casts what kind of pointer it makes
// of them.
constexpr const char* kSegments =
    "int printf(const char *, ...); unsigned seg, ofs; unsigned char far *screen; void _seg *segment;";

// The sum of two pointers is accepted when one is a _seg pointer and the other a near one, in
// either order, and its type is a far pointer.
TEST(Dialects, SegmentPlusOffset) {
    test::expect_statements(
        under(kBorlandRows,
              {
                  {"makes a far pointer",
                   "screen = (unsigned char far *)((void _seg *)(seg) + (void near *)(ofs));", kSilent},
                  {"either way round",
                   "screen = (unsigned char far *)((void near *)(ofs) + (void _seg *)(seg));", kSilent},
                  {"what is made is far", R"(printf("%p", (void _seg *)seg + (void near *)ofs);)",
                   kFarArgument},
              }),
        kSegments);

    // The Borland rows each break one condition of that sum: two segments, an offset that is
    // already far, an offset with no model given, and += in place of +. The last two keep the
    // operands right and change the compiler.
    const Case cases[] = {
        {"two segments", "i = (void _seg *)seg + segment;", kIllegalPointerUse, kBorland},
        {"a far offset", "i = segment + (void far *)ofs;", kIllegalPointerUse, kBorland},
        {"an offset of no model", "i = segment + vp;", kIllegalPointerUse, kBorland},
        {"added in place", "segment += (void near *)ofs;", kIllegalPointerUse, kBorland},
        {"Microsoft", "i = segment + (void near *)ofs;", kIllegalPointerUse, kMicrosoft},
        {"another compiler", "i = segment + (void near *)ofs;", kIllegalPointerUse, kOther},
    };
    test::expect_statements(cases, kSegments);

    // Elsewhere _seg is a word that changes nothing, as cdecl, and so it meets a model without conflict.
    const Case declarations[] = {
        {"two models", "void near _seg *p; void _seg near *q;",
         "Error: conflicting pointer modifiers\nError: conflicting pointer modifiers", kBorland},
        {"one model elsewhere", "void near _seg *p; void _seg near *q;", kSilent, kMicrosoft},
        {"a convention elsewhere", "int pascal _seg g(void);", "Error: multiple calling conventions", kOther},
    };
    // The "two models" row expects its message twice, once for each order of the two words.
    test::expect_declarations(declarations);
}

// These rows let a cast stand where an object is needed: on the left of an assignment, under ++
// and under &. What is cast must itself be an object, so the result of a call or a sum is still
// refused.
TEST(Dialects, CastAsLvalue) {
    constexpr const char* kBlocks =
        "typedef char *memptr; void free_block(memptr *block); memptr next_block(void);";
    test::expect_statements(under(kBorlandAndMicrosoftRows,
                                  {
                                      {"assigned", "(unsigned)i = 1;", kSilent},
                                      {"stepped", "*((unsigned char far *)p)++ = 0;", kSilent},
                                      {"address taken", "free_block(&(memptr)cp);", kSilent},
                                  }),
                            kBlocks);

    // In the first row the warning that 'n' is assigned to but not used is the proof that the
    // value reached n itself and not a converted copy. An array under the cast gets the same
    // "needs indirection" message whether or not the row allows such casts, so it has to be
    // recognised before that question. A number that names no row, as 99, brings no extension.
    const Case cases[] = {
        {"assignment to the object", "{ int n; (unsigned)n = 1; }", "Warning: 'n' assigned to but not used",
         kBorland},
        {"of a value", "(int)(i + 1) = 2;", "Error: lvalue required", kBorland},
        {"of an array", "free_block(&(memptr)a);", "Error: array needs indirection", kMicrosoft},
        {"assigned elsewhere", "(unsigned)i = 1;", "Error: lvalue required", kOther},
        {"stepped elsewhere", "*((unsigned char far *)p)++ = 0;", "Error: lvalue required", kWatcom},
        {"address taken elsewhere", "free_block(&(memptr)cp);", "Error: does not have address", kOther},
        {"of an array elsewhere", "free_block(&(memptr)a);", "Error: array needs indirection", kOther},
        {"of a call's pointer", "free_block(&(memptr)next_block());", "Error: does not have address",
         kBorland},
        {"of a sum of pointers", "free_block(&(memptr)(cp + 1));", "Error: does not have address", kOther},
        {"of a function", "free_block(&(memptr)nothing);", "Error: does not have address", kMicrosoft},
        {"of a sum on an array", "free_block(&(memptr)(a + 1));", "Error: array needs indirection", kOther},
        {"under a number that names no row", "(unsigned)i = 1;", "Error: lvalue required", "-KV99"},
    };
    test::expect_statements(cases, kBlocks);
}

// The word may come before the storage class, after the type or among the modifiers. get_cs leaves
// its result in ax by assembler and has no return statement, so the warning about its value is
// expected even though the declaration is accepted.
TEST(Dialects, InlineFunctions) {
    test::expect_cases(
        under(kMicrosoftRows,
              {
                  {"after the type",
                   "static unsigned short __inline get_cs(void) { _asm mov ax, cs; }\n"
                   "unsigned code_segment(void) { return get_cs(); }\n",
                   "Warning t.c(1): value should be returned in function get_cs"},
                  {"first",
                   "_inline static int twice(int x) { return 2 * x; }\nint four(void) { return twice(2); }\n",
                   kSilent},
                  {"among the modifiers",
                   "static int far __inline twice(int x) { return 2 * x; }\n"
                   "static int __far __pascal _inline half(int x) { return x / 2; }\n"
                   "int four(void) { return half(twice(4)); }\n",
                   kSilent},
              }));

    // Here both words are ordinary identifiers, and the line declares two int variables.
    const Case elsewhere[] = {
        {"a name elsewhere", "int __inline, _inline;\n", kSilent, kBorland},
    };
    test::expect_cases(elsewhere);
}

// The segment on the left of :> has to be a number and the offset on the right a pointer, unlike
// the Borland sum, where both sides are pointers. The last row gives the same characters to a
// compiler without the operator: they are read as ':' and '>', and the list of messages holds the
// order in which the parser recovers.
TEST(Dialects, Watcom) {
    const Case cases[] = {
        {"base operator", "vp = (((unsigned short)(seg)):>((void __near *)(ofs)));", kSilent, kWatcom},
        {"what it makes is far", R"(printf("%p", seg :> (void near *)ofs);)", kFarArgument, kWatcom},
        {"in a sum", "screen = seg :> (unsigned char near *)ofs + 1;", kSilent, kWatcom},
        {"a pointer as the segment", "vp = vp :> (void near *)ofs;", "Error: illegal type of operand",
         kWatcom},
        {"a number as the offset", "vp = seg :> ofs;", "Error: illegal type of operand", kWatcom},
        {"elsewhere a ':' and a '>'", "vp = seg :> (void near *)ofs;",
         "Warning: non-portable pointer conversion\nError: unexpected ':'\nError: missing operand\n"
         "Warning: code has no effect\nWarning: constant unsigned comparison",
         kBorland},
    };
    test::expect_statements(cases, kSegments);

    // __watcall is accepted next to __cdecl but conflicts with __pascal. Where the row doesn't
    // know it, it is an unknown name after the type and so a syntax error.
    const Case declarations[] = {
        {"watcall", "int __watcall g(int a); int (__watcall *h)(void); int __cdecl __watcall k(void);",
         kSilent, kWatcom},
        {"one convention", "int __pascal __watcall g(void);", "Error: multiple calling conventions", kWatcom},
        {"watcall elsewhere", "int __watcall g(void);", "Error: declaration syntax", kMicrosoft},
    };
    test::expect_declarations(declarations);
}

// Borland's programs test sizeof in #if under __TURBOC__, as their compilers evaluate it there, -G or not.
TEST(Dialects, SizeofInIf) {
    // The expression of a case goes between these two strings. If it is true the source is silent,
    // and if it is false the #error speaks, so kSilent proves the value and not just that the #if
    // was accepted. pair and flag are declared first because the condition has to find them among
    // the parser's declarations, with 1 + 4 = 5 bytes for pair.
    constexpr const char* kBefore = "typedef struct { char c; long l; } pair;\nchar flag;\n#if ";
    constexpr const char* kAfter = "\nint holds;\n#else\n#error false\n#endif\n";
    // 1 << 20 needs the cast to long to be carried out, as the bit would be lost in an int of 16
    // bits. A typedef name is known to sizeof but isn't a macro, so defined(pair) stays false.
    test::expect_cases(under(kBorlandRows,
                             {
                                 {"sizeof a type", "sizeof(int) == 2 && sizeof(pair) == 5", kSilent},
                                 {"sizeof a value", "sizeof 1L == 4 && sizeof(flag) == 1", kSilent},
                                 {"casts", "(long)1 << 20 == 0x100000L && (char)1 == 1", kSilent},
                                 {"other names are still 0", "UNKNOWN == 0 && !defined(pair)", kSilent},
                             }),
                       kBefore, kAfter);

    // Holds two things apart: a Borland row allows sizeof in #if without defining monitor, while
    // -G allows it under another row and also defines monitor.
    const Case cases[] = {
        {"refused elsewhere", "#if sizeof(int) == 2\n#endif\n",
         "Error t.c(1): cast or sizeof not allowed in #if", kMicrosoft},
        {"a cast elsewhere", "#if (long)1\n#endif\n", "Error t.c(1): cast or sizeof not allowed in #if",
         kOther},
        {"allowed elsewhere by -G", "#if sizeof(int) == 2\n#endif\n", kSilent, "-KV5 -G"},
        {"whose defines the row doesn't bring", "#ifdef monitor\n#error defined\n#endif\n", kSilent,
         kBorland},
        {"while -G still does", "#ifndef monitor\n#error not defined\n#endif\n", kSilent, "-KV1 -G"},
    };
    test::expect_cases(cases);
}

// As their own headers define it.
TEST(Dialects, MakeFarPointers) {
    // The macros put the operators of the tests above between bracketed arguments with constants
    // for both parts. In Watcom's, :> stands without spaces and has to come through the expansion
    // as one operator.
    const Case cases[] = {
        {"Borland",
         "#define MK_FP(seg,ofs) ((void _seg *)(seg) + (void near *)(ofs))\n"
         "unsigned char far *text_screen(void) { return (unsigned char far *)MK_FP(0xB800, 0); }\n",
         kSilent, kBorland},
        {"Watcom",
         "#define MK_FP(seg,ofs) (((unsigned short)(seg)):>((void __near *)(ofs)))\n"
         "void far *text_screen(void) { return MK_FP(0xB800, 0); }\n",
         kSilent, kWatcom},
    };
    test::expect_cases(cases);
}

TEST(Dialects, PrototypesSayWhatMatters) {
    // The same function is written out under two rows. The prototype keeps the segment word,
    // spelled __seg, where it has a meaning, and drops it where it changes nothing.
    constexpr const char* kSource = "void _seg *segment_of(void far *p) { return (void _seg *)p; }\n";
    EXPECT_EQ(test::lint(kSource, "-pout.h -KV1"), kSilent);
    EXPECT_EQ(test::read_file("out.h"), "\r\n/* t.c */\r\n\r\nvoid __seg *segment_of(void far *p);\r\n");

    // __inline is left out of the prototype of twice, which is written as a plain function.
    EXPECT_EQ(
        test::lint(std::string(kSource) + "__inline int twice(int x) { return 2 * x; }\n", "-pout.h -KV5"),
        kSilent);
    // The second run replaces out.h rather than adding to it, so the heading with the file name is
    // there once. The file has to be read after its own run and before the next.
    EXPECT_EQ(test::read_file("out.h"),
              "\r\n/* t.c */\r\n\r\nvoid *segment_of(void far *p);\r\nint twice(int x);\r\n");
}

}  // namespace
