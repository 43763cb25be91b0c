/*
 * Feeds short declarations and initialisers to the checker and compares the messages it prints; a
 * row with kSilent must draw none. Rows given to expect_declarations and expect_statements expect
 * messages without a leading place, while those for expect_cases spell it out, as in "Error
 * t.c(2)". Where a row has a fourth string, it holds options for that row. Sizes and constant
 * values don't show in a message, so they are made the dimension of a char array: a true
 * comparison gives one element and silence, a false one gives none and an error.
 */
#include <gtest/gtest.h>

#include "tests/checker/parser/short_cases.h"

namespace {

using test::Case;
using test::kSilent;

// The order of the specifiers is free, but each is checked against those before it. A word given
// twice gets a "too many" message of its own, a clash of types another, and a length or sign that
// doesn't suit the type is "misplaced": 'long double' passes while 'long char' doesn't. Both signs
// together draw two errors, and the row expects them in that order.
TEST(Declarations, Specifiers) {
    // The same 'extern register' source stands here with and without -Y, so that both the
    // permission and the refusal are held. Both rows carry -w-reg to keep the warning about
    // 'register' itself out of the result.
    const Case cases[] = {
        {"any order",
         "short int a; long unsigned b; int long unsigned c; double long d; char signed e; signed f;",
         kSilent},
        {"storage class last", "int extern a; const b = 1; volatile c; int typedef t;", kSilent},
        {"two types", "int char a;", "Error: conflicting type specifiers"},
        {"long twice", "long long a;", "Error: too many 'long' in declaration"},
        {"const twice", "extern const const int a;", "Error: too many 'const' in declaration"},
        {"both signs", "signed unsigned int a;",
         "Error: can't have both 'signed' and 'unsigned'\nError: misplaced 'unsigned'"},
        {"unsigned float", "unsigned float a;", "Error: misplaced 'unsigned'"},
        {"long char", "long char a;", "Error: misplaced 'long'"},
        {"two classes", "extern static int a;", "Error: too many storage class specifiers"},
        {"static member", "struct s { static int a; };", "Error: conflicting storage class specifiers"},
        {"static parameter", "int g(static int a);", "Error: conflicting storage class specifiers"},
        {"auto at file level", "auto int a;", "Error: illegal storage class"},
        {"register", "int g(register int a);", "Warning: 'register' used"},
        {"extern register", "extern register int a;", kSilent, "-Y -w-reg"},
        {"extern register refused", "extern register int a;", "Error: too many storage class specifiers",
         "-w-reg"},
        {"no specifiers", "a; g(); h() { return 0; }", kSilent},
        {"unknown type", "handle *a;", "Warning: undeclared type name 'handle'"},
    };
    test::expect_declarations(cases);
}

// What the compilers of the table build, and where they draw the line.
const Case kAsTheCompilersRead[] = {
    {"int short", "int short a;", "Error t.c(1): conflicting type specifiers"},
    {"const member of a struct", "struct s { const int a; long b; };", kSilent},
    {"const member of a union", "union value { const char *text; int number; const long n; };", kSilent},
    {"open array last",
     "typedef struct { unsigned width; unsigned char data[]; } sprite; char two[sizeof(sprite) == 2];",
     kSilent},
    {"open array before another member", "struct s {\n  char data[];\n  int w;\n};",
     "Error t.c(2): null dimension"},
    {"two open arrays", "struct s { int n; char a[], b[]; };", "Error t.c(1): null dimension"},
    {"open array in a union", "union u { int n; char data[]; };", "Error t.c(1): null dimension"},
    {"held by another struct, and in arrays",
     "typedef struct { unsigned width; char data[]; } sprite; struct two { int n; sprite s; } pairs[3];"
     "sprite row[3]; char sizes[sizeof(struct two) == 4 && sizeof pairs == 12 && sizeof row == 6];",
     kSilent},
    {"externs of two blocks", "void f(void) { extern int e; }\nvoid g(void) { extern long e; }",
     "Error t.c(2): redeclaration of 'e' differs from t.c(1) in function g"},
    {"block extern against the file's", "extern int e;\nvoid g(void) { extern long e; }",
     "Error t.c(2): external 'e' declaration differs from t.c(1) in function g"},
    {"bit-fields in 16-bit units", "struct b { int a:3; int b:14; }; char four[sizeof(struct b) == 4];",
     kSilent},
    {"also with int of 32 bits", "struct b { int a:3; int b:14; }; char four[sizeof(struct b) == 4];",
     kSilent, "-3"},
    {"a long field with int of 32 bits", "struct b { int a:20; };", kSilent, "-3"},
};

// An open array at the end adds nothing to sizeof, yet its struct may be a member or an element:
// struct two is 2 + 2 = 4 bytes, three of them are 12, and three sprites are 6. Bit-fields of 3
// and 14 bits need 17, more than one 16-bit unit, so the second opens a new unit and the struct
// takes 4 bytes. The extern rows show that a declaration inside one function is remembered after
// its block ends and compared with one in a later function.
TEST(Declarations, AsTheCompilersReadThem) {
    test::expect_cases(kAsTheCompilersRead);
}

// Modifiers of different groups may be combined, as in 'far pascal _export', but two memory models
// or two calling conventions on one declarator conflict. 'interrupt' before the type is an error
// unless a vector in brackets follows it. The last row ends inside such brackets, where the parser
// has to stop with a message rather than go on looking for the ']'.
TEST(Declarations, CompilerKeywords) {
    const Case cases[] = {
        {"typical",
         "char far *p; int far pascal _export g(char near *); void interrupt far h(void); int (far pascal "
         "*fp)(void);",
         kSilent},
        {"based", "char _based(void) *p;", kSilent},
        {"based alone", "char _based *p;", "Warning: misuse of '_based'"},
        {"two models", "char near far *p;", "Error: conflicting pointer modifiers"},
        {"two conventions", "int pascal cdecl g(void);", "Error: multiple calling conventions"},
        {"export twice", "int _export _export g(void);", "Error: too many '_export' in declaration"},
        {"interrupt result", "int interrupt g(void);", "Error: 'interrupt' may only be used with 'void'"},
        {"convention first", "interrupt void g(void);", "Error: 'interrupt' seen before type"},
        {"vector", "interrupt [0x10] void g(void); __interrupt [2] void h(void) {}", kSilent},
        {"open vector", "pascal [1", "Error: unexpected end of file"},
    };
    test::expect_declarations(cases);
}

// An open dimension passes where no storage has to be laid out: in an extern, behind a pointer, in
// a typedef or in a parameter. Even then it has to be the first one, so b[][2] is accepted and
// a[2][] refused.
TEST(Declarations, Declarators) {
    // The first parameter settles the style of the whole list. After 'int a' a bare 'b' lacks its
    // type, and after a bare 'a' the type in 'int b' is one too many. A typedef of void, alone in
    // the list, means no parameters just as void itself does.
    const Case cases[] = {
        {"signal", "void (*signal(int, void (*)(int)))(int); int (*(*table[3])(void))[5], ((a));", kSilent},
        {"abstract parameters", "int g(int *, int [], int (*)[3], int (int), int (), char *const *, ...);",
         kSilent},
        {"open arrays", "extern int a[], b[][2], *c[]; int (*p)[]; typedef int row[]; int g(int v[][2]);",
         kSilent},
        {"open array defined", "int a[];", "Error: null dimension"},
        {"open inner dimension", "extern int a[2][];", "Error: null dimension"},
        {"empty array", "int a[0];", "Error: zero length object 'a'"},
        {"variable size", "int n; extern int a[n];", "Error: constant required"},
        {"bracket", "int a[2;", "Error: missing ']'"},
        {"parenthesis", "int (a;", "Error: missing ')'"},
        {"void object", "void v;", "Error: illegal 'void' type for 'v'"},
        {"void typedef", "typedef void nothing; nothing g(nothing); nothing *p;", kSilent},
        {"array of functions", "extern int a[2](void);", "Error: can't have array of function"},
        {"function member", "struct s { int g(void); };", "Error: bad function storage class"},
        {"pointer to function", "struct s { int (*g)(void); }; int h(int callback(int));", kSilent},
        {"names and types", "int g(int a, b);", "Error: missing type in argument declaration"},
        {"types and names", "int g(a, int b) { return a + b; }",
         "Error: type not needed in old-style definition"},
        {"last comma", "int g(int a, );", "Error: unexpected ','"},
        {"after the dots", "int g(int a, ...;", "Error: missing ')' after '...'"},
        {"names without a body", "int g(a, b);", "Error: function requires compound statement"},
        {"two names", "int a b;", "Error: declaration syntax"},
        {"no semicolon", "int a = 1", "Error: missing ';'"},
        {"stray brace", "} int a;", "Error: too many '}'s"},
        {"stray number", "5; int a;", "Error: identifier expected"},
    };
    test::expect_declarations(cases);
}

// Declarations of one name are merged, and the merged type is what later ones are compared with.
// In "size filled in" the 3 from a[3] survives the later a[], so sizeof a is 3 * 2 = 6. In
// "prototype added" int v[] matches int *, and const on a parameter makes no difference. A second
// value or a second body gets its own message, even though the types agree.
TEST(Declarations, Redeclarations) {
    // Each source is a single line, so the earlier declaration is at t.c(1) in every row that uses
    // this text.
    constexpr const char* kDiffers = "Error: redeclaration of 'a' differs from t.c(1)";
    const Case cases[] = {
        {"tentative", "int a; extern int a; int a; int a = 1; int a;", kSilent},
        {"static then extern", "static int a; extern int a; static int a; int *p = &a;", kSilent},
        {"static function", "static int a(void); int a(void) { return 0; } int (*p)(void) = a;", kSilent},
        {"size filled in", "extern int a[]; int a[3]; extern int a[]; char fits[sizeof a == 6];", kSilent},
        {"prototype added", "int a(); int a(int *, long); int a(int v[], const long n); int a();", kSilent},
        {"same typedef", "typedef int a; typedef int a;", kSilent},
        {"other type", "int a; long a;", kDiffers},
        {"other size", "int a[2]; int a[3];", kDiffers},
        {"other parameters", "int a(int); int a(long);", kDiffers},
        {"other kind", "typedef int a; int a;", kDiffers},
        {"two values", "int a = 1; int a = 2;", "Error: 'a' previously initialized by t.c(1)"},
        {"two bodies", "void a(void) {} void a(void) {}", "Error: function 'a' previously defined at t.c(1)"},
    };
    test::expect_declarations(cases);
}

// Tags, members and ordinary names don't collide, so 'b' can be a tag, a member and a typedef at
// once. A struct may be named first and completed later, but an enum needs its list at the first
// mention. In the enumerator row A is -1, B follows with 0, C is 0 + 5 and D is 6.
TEST(Declarations, Tags) {
    // The row of 20 bits is tried three times: too long for an int of 16 bits, accepted with -3,
    // and accepted without it once -w-lnf is given. A char field of 9 bits stays too long even
    // with -3, as the limit follows the declared type.
    const Case cases[] = {
        {"name spaces",
         "struct a { int a, b; }; struct b { long b, a; } a; typedef struct b b; union c { b b; };", kSilent},
        {"completed later", "struct s; struct s *p; extern struct s *q; struct s { struct s *next; } v;",
         kSilent},
        {"defined twice", "struct s { int a; }; struct s { int a; };",
         "Error: 'struct s' previously declared at t.c(1)"},
        {"other kind defined", "struct s; enum s { A };", "Error: redeclaration of tag 's'"},
        {"other kind named", "enum e { A }; struct e *p;", "Error: bad struct/union/enum name"},
        {"enum without a list", "enum e *p;", "Error: enumerator list needed for 'enum e'"},
        {"object of it", "enum e v;",
         "Error: enumerator list needed for 'enum e'\nWarning: 'enum e' has no enumerators"},
        {"incomplete", "extern union u v;", "Warning: 'union u' used before definition"},
        {"empty member", "struct s { int a[0]; int b; };", "Error: zero length object 'a'"},
        {"member twice", "struct s { int a; long a; };", "Error: redeclaration of 'a' differs from t.c(1)"},
        {"enumerator values", "enum { A = -1, B, C = B + 5, D }; char fits[D == 6];", kSilent, "-w-enu"},
        {"enumerator with a dimension", "enum { A[2], B };", "Error: illegal enumeration 'A'"},
        {"constant register", "extern register const int r;", "Error: misplaced 'const'", "-Y -w-reg"},
        {"enumerator from a variable", "int n; enum { A = n };", "Error: illegal enum constant for 'A'"},
        {"fields", "struct s { int a : 16; unsigned : 3, : 0, b : 1; char c : 8; };", kSilent},
        {"wide field", "struct s { int a : 20; };", "Error: field too long"},
        {"wide field, wide int", "struct s { int a : 20; };", kSilent, "-3"},
        {"wide field allowed", "struct s { int a : 20; };", kSilent, "-w-lnf"},
        {"wide char field", "struct s { char a : 9; };", "Error: field too long", "-3"},
        {"real field", "struct s { float a : 3; };", "Error: bad type for field"},
    };
    test::expect_declarations(cases);
}

// An array of no elements draws an error, so each of these has to be true.
TEST(Declarations, SizesAndConstantValues) {
    // Structs have no padding: char and long make 1 + 4 = 5, and two 9-bit fields, which can't
    // share 16 bits, make 2 + 2 + 1 = 5. An array keeps its size until an operator turns it into a
    // pointer, so numbers is 6 bytes but numbers + 0 is 4. Adjacent strings join before they are
    // measured: "abc" and its end are 4. The smallest long divided by -1 has no 32-bit result, and
    // the same division on the host could trap, so the folding has to survive it.
    constexpr const char* kTruths[] = {
        "sizeof(int) == 2 && sizeof(long) == 4 && sizeof(long double) == 10",
        "sizeof(unsigned long int) == 4 && (unsigned long int)-1 > 0 && (long unsigned)-1 > 0",
        "sizeof(struct { char c; long l; }) == 5",
        "sizeof(union { char c; double d; }) == 8",
        "sizeof(struct { int a : 9, b : 9; char c; }) == 5",
        "sizeof(char near *[10]) == 40",
        "sizeof numbers == 6 && sizeof numbers[0] == 2 && sizeof(numbers + 0) == 4",
        "sizeof text == 4 && sizeof \"ab\" \"c\" == 4 && sizeof cut == 3",
        "sizeof grid == 12 && sizeof *grid == 4",
        "sizeof(text[0] + 1L) == 4",
        "(0 ? 1 : 0 ? 2 : 3) == 3 && (1 ? 2 : 0 ? 3 : 4) == 2 && (1 + 1 ? -1 : 0) == -1",
        "-7 / 2 == -3 && -7 % 2 == -1 && -8 >> 1 == -4 && 1 + 2 * 3 == 7",
        "(int)2.7 == 2 && (char)300 == 300 && !0 == 1 && ~0 == -1",
        "-1 > 0U && 0xFFFFFFFF > 0 && 0x80000000 >> 31 == 1",
        "(-2147483647L - 1) / -1 != 0 && (-2147483647L - 1) % -1 == 0",
        "(unsigned)&((struct pair *)0)->second[1] == 3",
    };
    // These stand in front of every truth, since several measure the objects by name. The string
    // for cut is longer than the array, and the size stays the declared 3.
    const std::string objects =
        "int numbers[] = {1, 2, 3}, grid[][2] = {{1}, {2}, {3}}; char text[] = \"abc\", cut[3] = \"abcd\";"
        "struct pair { char first; int second[2]; };";
    // One run for each truth, with its text added to the failure, so that a false one is named and
    // doesn't hide the rest.
    for (const char* truth : kTruths)
        EXPECT_EQ(test::lint(objects + "char holds[" + truth + "];", "-w-cil"), kSilent) << truth;
    // The counter-check: with -3 an int no longer has 2 bytes, so this comparison is false and has
    // to draw the error on which the loop above relies.
    EXPECT_EQ(test::lint("char holds[sizeof(int) == 2];", "-3"), "Error t.c(1): zero length object 'holds'");
}

// A value at file level has to be a constant or an address known before the program runs, with a
// constant offset if need be. &v[1].a and "x" + 1 qualify; the contents of a variable and the
// distance between two separate strings don't. A value that is constant but of the wrong type, as
// 5 for a pointer, is treated as in an assignment and draws just a warning.
TEST(Initialisers, AtFileLevel) {
    // Values go to members in order, and an unnamed bit-field takes none: {1, 1, "x"} fills a, b
    // and c and passes over the 3 bits between a and b. The last two rows differ in what follows
    // the stray semicolon: if the '}' still comes, the semicolon is blamed, and if the source
    // ends, the missing brace is.
    const Case cases[] = {
        {"addresses",
         "int v, a[3], g(void); int *p = &v, *q = a + 1, *r = &a[2], (*h)(void) = g; char *s = \"x\" + 1;",
         kSilent},
        {"member addresses",
         "struct s { int a, b[2]; } v[2]; int *p = &v[1].a, *q = v[0].b; char *c = (char *)&v + 1L;",
         kSilent},
        {"strings",
         "char a[] = {\"x\"}, b[2][3] = {\"ab\", \"cd\"}, *c[] = {\"a\", \"b\", 0,}; unsigned char d[] = "
         "\"y\";",
         kSilent},
        {"structs",
         "struct s { char n[4]; int v[2]; struct { int x; } in; } a[] = {{\"a\", {1, 2}, {3}}, {\"b\", 1, 2, "
         "3}};",
         kSilent},
        {"union", "union u { int a; char *b; } v = {1};", kSilent},
        {"unnamed field", "struct s { int a : 2, : 3, b : 2; char *c; } v = {1, 1, \"x\"};", kSilent},
        {"variable", "int a; int b = a;", "Error: illegal initialization"},
        {"distance between two strings", "long n = &\"ab\"[1] - &\"ac\"[0];",
         "Error: illegal initialization"},
        {"checked like an assignment", "int *p = 5;", "Warning: non-portable pointer conversion"},
        {"too many elements", "int a[2] = {1, 2, 3};", "Error: too many initializers for 'a'"},
        {"too many members", "struct s { int a; } v = {1, 2};", "Error: too many structure initializers"},
        {"array without braces", "int a[2] = 1;", "Error: '{' required to initialize aggregate"},
        {"struct without braces", "struct s { int a; } v = 1;",
         "Error: '{' required to initialize aggregate"},
        {"undefined struct", "struct s v = {1};",
         "Warning: 'struct s' used before definition\nError: initializing undefined structure"},
        {"undefined element", "struct s a[] = {{1}};", "Error: unknown object size"},
        {"needless braces", "int a[2] = {{1}, 2};", "Warning: non-ANSI initializer bracing"},
        {"needless braces allowed", "int a[2] = {{1}, 2};", kSilent, "-w-bbr"},
        {"semicolon in the list", "int a[2] = {1, 2;};", "Error: unexpected ';'"},
        {"open list", "int a[2] = {1, 2;", "Error: missing '}'"},
    };
    test::expect_declarations(cases);
}

// C lets the braces of inner structs and arrays be left out, at file level as in a block.
const Case kElidedBraces[] = {
    {"at file level",
     "struct pair { int x, y; }; struct pair table[4] = { 0 }; struct pair two[2] = { 1, 2, 3, 4 };",
     kSilent},
    {"in a block", "struct pair { int x, y; }; void f(void) { static struct pair two[2] = { 1, 2, 3, 4 }; }",
     "Warning t.c(1): 'two' assigned to but not used in function f"},
    {"partly braced", "struct pair { int x, y; }; struct pair two[2] = { { 1, 2 }, 3, 4 };", kSilent},
    {"one too many", "struct pair { int x, y; }; struct pair two[2] = { 1, 2, 3, 4, 5 };",
     "Error t.c(1): too many initializers for 'two'"},
    {"braces not needed",
     "struct pair { int x, y; }; struct pair two[2] = { 1, 2, 3, 4 }; int a[2] = { { 1 }, 2 };",
     "Warning t.c(1): non-ANSI initializer bracing"},
    {"arrays of arrays",
     "int m[2][2] = { 1, 2, 3, 4 }, cube[2][2][2] = { 1, 2, 3, 4, 5, 6, 7, 8 }, part[2][2] = { { 1 }, 3, 4 };"
     "int rows[][2] = { 1, 2, 3, 4, 5 }; char three_rows[sizeof rows == 12];",
     kSilent},
    {"arrays in an array of structs", "struct { int a[2]; int b; } s[2] = { 1, 2, 3, 4, 5, 6 };", kSilent},
    {"both in a block",
     "int f(void) { static int m[2][2] = { 1, 2, 3, 4 }; static struct { int a[2]; int b; } s[2] = "
     "{ 1, 2, 3, 4, 5, 6 };\n  int a[2][2] = { 1, 2, 3, 4 }; return m[1][1] + s[1].b + a[1][0]; }",
     "Warning t.c(2): initialization of auto aggregate in function f"},
    {"one array too many", "int m[2][2] = { 1, 2, 3, 4, 5 };", "Error t.c(1): too many initializers for 'm'"},
    {"one struct too many", "struct { int a[2]; int b; } s[2] = { 1, 2, 3, 4, 5, 6, 7 };",
     "Error t.c(1): too many initializers for 's'"},
    {"needless braces among elided ones", "int m[2][2] = { 1, { 2 }, 3, 4 };",
     "Warning t.c(1): non-ANSI initializer bracing"},
};

// Without inner braces the values run on from one member or element to the next. For s[2], each
// element with a[2] and b, the values 1 and 2 go to s[0].a, 3 to s[0].b, 4 and 5 to s[1].a and 6
// to s[1].b, so a seventh is too many. An inner brace closes its whole row: in { { 1 }, 3, 4 } the
// 3 starts row 1. Five values for rows[][2] open a third, half-filled row, hence 3 * 2 * 2 = 12
// bytes.
TEST(Initialisers, BracesLeftOut) {
    test::expect_cases(kElidedBraces);
}

// In a block the storage class decides. An automatic variable takes any expression, but an array
// among them draws the warning about auto aggregates unless it is static. A static pointer may
// hold the address of a static array, not that of an automatic variable, which has no fixed place.
TEST(Initialisers, InBlocks) {
    // Most rows read the new variable afterwards, since one that is set and not used would bring
    // in a warning of its own. Names such as i, p, cp, s and t aren't declared in the rows; they
    // come from the surroundings that expect_statements supplies.
    const Case cases[] = {
        {"any expression", "int x = one(i), y = x + 1; i = y;", kSilent},
        {"struct from a struct", "struct S b = s; i = b.m;", kSilent, "-w-iag"},
        {"struct from another", "struct S b = t; i = b.m;", "Error: incompatible structure assignment",
         "-w-iag"},
        {"array", "int v[] = {1, 2}; i = v[1];", "Warning: initialization of auto aggregate"},
        {"string", "char v[] = \"x\"; cp = v;", "Warning: initialization of auto aggregate"},
        {"static array", "static int v[] = {1, 2}; static int *w = v; p = w;", kSilent},
        {"const", "const int x = 1; int *const y = p; i = x + *y;", kSilent},
        {"address of an automatic", "int x; static int *y = &x; p = y;", "Error: illegal initialization"},
    };
    test::expect_statements(cases);
}

}  // namespace
