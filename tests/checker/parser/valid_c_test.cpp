// The odd corners of C89. Whatever warnings they deserve, none may draw an error.
#include <gtest/gtest.h>

#include "tests/checker/support/snippets.h"

namespace {

// Each snippet goes through a separate lint call, and the returned messages are searched for the
// word "Error" anywhere. Warnings therefore pass, but a snippet must not use a name containing
// "Error" that a warning could quote.
void expect_no_error(std::initializer_list<const char*> sources) {
    for (const char* source : sources) {
        const std::string lines = test::lint(source);
        // A failed expectation does not end the loop, so one run reports every snippet that draws
        // an error, along with its messages.
        EXPECT_EQ(lines.find("Error"), std::string::npos) << source << '\n' << lines;
    }
}

// A name's scope starts at the end of its declarator, so in "T T = sizeof T" the operand is
// already the variable. The enum then hides it with T as 0, which gives a[1]. Tags obey blocks
// too: the inner "struct s;" starts a new type, so t.p->b finds the member b declared later, not
// the outer struct.
TEST(ValidC, Scopes) {
    expect_no_error({
        "typedef int T; void f(void) { T: goto T; }",
        "typedef int T; void f(void) { T T = sizeof T; { enum { T }; int a[T + 1]; } }",
        "typedef int T; struct s { unsigned T : 3; const T : 2; }; int f(long T) { return T; }",
        "typedef int T; int f(int (T), T (T)); int f(int (*a)(int), int (*b)(int));",
        "int f(enum { A, B } e) { return e == B; }",
        "int f(struct s { int a; } *p) { struct s copy; copy = *p; return copy.a; }",
        "int f(e) enum { A, B } e; { return e == B; }",
        "void f(void) { extern int x; } typedef long x; x y;",
        "int x; void f(void) { long x; { extern int x; x = 1; } }",
        "void f(void) { extern int a[]; } int a[3]; void g(void) { extern int a[]; char b[sizeof a]; }",
        "struct s { int a; }; void f(void) { struct s; struct t { struct s *p; } t; struct s { int b; }; "
        "t.p->b; }",
        "struct a { struct b { enum { K = 2 } e; } b; }; struct b v[K];",
    });
}

// An initializer completes the type of its own object and leaves the typedef A incomplete. That is
// why a has one element and b two, and c gets the size of a single int.
TEST(ValidC, Declarations) {
    expect_no_error({
        "(f)() { return 0; } *g() { return 0; } (*h())() { return f; }",
        "int typedef T; long const static int unsigned x = 1; static y; const z = 1;",
        "typedef int A[]; A a = {1}, b = {1, 2}; char c[sizeof b - sizeof a];",
        "typedef void V; V f(V); V f(void) {} typedef int F(int); F g, *p = g;",
        "extern int a[2]; int a[]; int (*p)[]; int (*p)[2]; int (*f())[];",
        "struct s x; struct s f(); struct s { int a; }; struct s f() { return x; }",
        "int f(const int, int [3], int (void)); int f(register int a, int *b, int (*const c)(void)) { return "
        "a; }",
        "static int f(); extern int f(void); int f() { return 0; }",
        "void f(int far, char *near) { int huge = far, pascal[2]; pascal[0] = huge + *near; }",
    });
}

// With a two-byte int, v.b[2] lies 2 + 2 * 2 = 6 bytes into v, so n is 6, while m counts elements
// and is 3. The divisions by zero stand in operands that are not evaluated.
TEST(ValidC, Constants) {
    expect_no_error({
        "struct s { int a, b[4]; } v; int n = (char *)&v.b[2] - (char *)&v, m = &v.b[3] - v.b;",
        "struct s { int a, b[4]; }; char c[(unsigned)&((struct s *)0)->b[1L]];",
        "int a[2][2], *p = &a[1][0] + 1, *q = *a, *r = &*&1[a][1]; char *s = &\"ab\"[1], *t = 0 ? \"a\" : "
        "\"b\";",
        "int f(void), (*p)(void) = **f, (*q)() = &*f; void *v = (void *)-1, *w = (char *)0 + 4;",
        "int a = 0 && 1 / 0, b = 1 || 1 % 0, c = 1 ? 2 : 1 / 0, d = !1.5 + (2.5 > 1) + (int)-0.5e1;",
        "long double x = 1.0L / 3 + 2, y = -(float)1; float z = 1 ? 2 : 3.0;",
        "long n = &\"ab\"[1] - &\"ab\"[0], m = \"ab\" - \"ab\"; int f(void) { static long k = &\"a\"[1] - "
        "\"a\"; "
        "return k > 0; }",
        "char a[] = {\"ab\",}, b[2][2] = {\"ab\", {\"c\"}}; unsigned short w[] = L\"ab\"; int i = {1,};",
        "struct s { char n[2]; union { int i[2]; } u; int : 2; int k; } a[] = {{\"a\", 1, 2, 3}, {'a', 0, "
        "{{1}}}};",
    });
}

// The last snippet turns sizes into errors: a wrong one selects -1 as an array length. The member
// array of a struct that is no lvalue keeps its 17 bytes after a comma, whereas a.c decays to a
// pointer.
TEST(ValidC, Expressions) {
    expect_no_error({
        "struct s { int a; } x, y, g(void); int f(int c) { return g().a + (x = y).a + (c ? x : y).a + (c, "
        "x).a; }",
        "struct s { int a; } *p; int f(int c) { return (c ? (void *)0 : p)->a + (c ? p : 0)->a; }",
        "struct s { int a; }; int f(void) { register struct s r; r.a = 1; return r.a; }",
        "struct s { char *p; }; void f(const struct s *c, const char **v) { *c->p = 0; *v = 0; (void)*c; }",
        "struct s { const int a; } g(struct s); struct s f(struct s x) { struct s y = x; return g(y); }",
        "int f(int *p, int i) { return i[p] + sizeof (p)[0] + sizeof -i + - -i + + +i + (int)+*p+++i; }",
        "void f(int i) { switch (i) default: if (i) case 1: while (i) case 2: i--; else case 3:; }",
        "struct s { char c[17]; } a, b, g(void); int d; char p[sizeof (0, (0, a).c) == 17 ? 1 : -1], "
        "q[sizeof (d, g().c) == 17 ? 1 : -1], r[sizeof (0, (d ? a : b).c) == 17 ? 1 : -1], "
        "t[sizeof (0, a.c) == sizeof (char *) ? 1 : -1];",
    });
}

}  // namespace
