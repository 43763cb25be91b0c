#include <gtest/gtest.h>

#include "tests/checker/parser/short_cases.h"

namespace {

using test::Case;
using test::kSilent;

TEST(Statements, Syntax) {
    // The blank at the end of `after while condition ` is part of the message, so two blanks stand
    // before `in function f` in the completed line. A `switch` is enough for `break` but not for
    // `continue`. Assembler is accepted with parentheses, in braces or up to a semicolon, after
    // which normal code resumes, as `i = 1;` shows.
    const Case cases[] = {
        {"no semicolon", "i = 1", "Error: missing ';'"},
        {"stray bracket", "i = 1);", "Error: unexpected ')'"},
        {"stray colon", ": i = 1;", "Error: unexpected ':'"},
        {"late declaration", "i = 1; int x;", "Error: syntax error"},
        {"condition not opened", "if i) j = 1;", "Error: missing '(' after 'if'"},
        {"condition not closed", "while (i { j = 1; }", "Error: missing ')' after while condition "},
        {"for", "for (i = 0; i < 2) j = 1;", "Error: missing ';' in 'for'"},
        {"do", "do i++; until;", "Error: 'while' must follow 'do' body"},
        {"else", "else i = 1;", "Error: 'else' not after 'if'"},
        {"break", "break;", "Error: 'break' not in loop or switch"},
        {"continue", "switch (i) { case 1: continue; }", "Error: 'continue' not in loop"},
        {"goto", "goto;", "Error: missing label name after 'goto'"},
        {"asm", "asm(\"nop\"); asm { mov ax, 1 } asm int 3; i = 1;", kSilent},
        {"bare asm", "asm; i = 1;", "Warning: 'asm' or '_asm' not followed by operands"},
        {"bad asm", "asm(1);", "Error: syntax error in 'asm'"},
    };
    test::expect_statements(cases);

    // These must be whole modules, because the closing brace that `expect_statements` adds would
    // complete the block. An `if` without a statement gives two messages, one for the statement
    // and one for the open brace.
    const Case unfinished[] = {
        {"block", "void f(void) {", "Error: missing '}'"},
        {"statement", "void f(int i) { if (i)", "Error: unexpected end of file\nError: missing '}'"},
    };
    test::expect_functions(unfinished);
}

TEST(Statements, Style) {
    // An expression has an effect if any operand down to the last level has one, so `i || (j &&
    // k--)` is silent and `i || (j && k)` is not. `while (1)` and `for (;;)` are accepted as
    // endless loops, but `while (2)` counts as a constant condition. Two cases share the source
    // with `{}` and a lone `;` as loop bodies: by default the braces are reported, with `-webb`
    // the semicolon. The brace warnings have to be switched on, one option for each kind.
    const Case cases[] = {
        {"no effect", "i + 1;", "Warning: code has no effect"},
        {"effects", "i++; one(1); (void)one(1); i ? j++ : k++; i++, j++; (void)0;", kSilent},
        {"effects in operands", "(i = j) || (i = k); j && one(j); i || (j && k--); (long)(i || (j += 1));",
         kSilent},
        {"at any depth", "i && (j || one(k) == 0); i || !(j = k); i && (i ? j : k++);", kSilent},
        {"no effect in the operands", "i || (j && k);", "Warning: code has no effect"},
        {"a comparison", "i == j;", "Warning: code has no effect"},
        {"assignment as condition", "if (i = j) k = 1;", "Warning: possible unintended assignment"},
        {"in a for", "for (i = 0; j = k; i = 1) k--;", "Warning: possible unintended assignment"},
        {"in a do", "do k--; while (j = k);", "Warning: possible unintended assignment"},
        {"compared", "if ((i = j) != 0) k = 1;", kSilent},
        {"if braces", "if (i) j = 1; else k = 1;", "Warning: statement after 'if' should have '{'", "-wibr"},
        {"else braces", "if (i) j = 1; else k = 1;", "Warning: statement after 'else' should have '{'",
         "-webr"},
        {"keywords need none", "if (i) return; else if (j) { k = 1; }", kSilent, "-wibr -webr"},
        {"while braces", "while (i) i--;", "Warning: statement after 'while' should have '{'", "-wwbr"},
        {"do braces", "do i--; while (i);", "Warning: statement after 'do' should have '{'", "-wwbr"},
        {"for braces", "for (; i;) i--;", "Warning: statement after 'for' should have '{'", "-wfbr"},
        {"empty then", "if (i) {}", "Warning: empty then clause of 'if'"},
        {"empty else", "if (i) j = 1; else {}", "Warning: empty else clause of 'if'"},
        {"empty braces", "while (i--) {} for (; i--;);", "Warning: empty body of 'while' loop"},
        {"lone semicolon", "while (i--) {} for (; i--;);", "Warning: empty body of 'for' loop", "-webb"},
        {"constant if", "if (1) j = 1;", "Warning: constant 'if' condition"},
        {"constant while", "while (2) break;", "Warning: constant 'while' condition"},
        {"never entered", "while (0) j = 1;", "Warning: constant 'while' condition"},
        {"constant do", "do j = 1; while (0);", "Warning: constant 'do' condition"},
        {"constant for", "for (; 1;) break;", "Warning: constant 'for' condition"},
        {"endless loops", "while (1) break; for (;;) break;", kSilent},
        {"constant switch", "switch (1) { case 1: j = 1; }", "Warning: constant 'switch' expression"},
    };
    test::expect_statements(cases);
}

TEST(Statements, Reachability) {
    constexpr const char* kUnreachable = "Warning: unreachable code";
    // A stretch of dead code is reported once, at its start. A switch lets control pass if it has
    // no `default` or if a reachable `break` leaves it, and an inner loop's `break` doesn't end
    // the outer one. `exit` is known not to return, until `-w-prn` turns that knowledge off
    // together with the format checks, and `-F0one` grants the same status to `one`. `-w-con`
    // removes the warning about the constant condition so that only the unreachable code is left.
    const Case cases[] = {
        {"once for a stretch", "return; i = 1; j = 1;", kUnreachable},
        {"after an endless loop", "for (;;) i++; j = 1;", kUnreachable},
        {"after both branches", "if (i) return; else return; j = 1;", kUnreachable},
        {"never taken", "if (0) j = 1;", kUnreachable, "-w-con"},
        {"after exit", "exit(1); j = 1;", kUnreachable},
        {"exit unknown", "exit(1); j = 1;", kSilent, "-w-prn"},
        {"after the user's own", "one(1); j = 1;", kUnreachable, "-F0one"},
        {"after a closed switch", "switch (i) { case 1: return; default: return; } j = 1;", kUnreachable},
        {"after an open switch", "switch (i) { case 1: return; } j = 1;", kSilent},
        {"break after return", "switch (i) { case 1: return; break; }", kUnreachable},
        {"the earlier break counts", "switch (i) { case 1: break; default: return; break; } j = 1;", kSilent,
         "-wnub"},
        {"an inner break does not", "for (;;) { while (i) break; } j = 1;", kUnreachable},
        {"label", "goto on; on: j = 1;", kSilent},
    };
    test::expect_statements(cases, "void exit(int);");

    EXPECT_EQ(test::lint("int f(int i) {\n  i++;\n#pragma notreached\n}"), kSilent);
}

TEST(Statements, Switches) {
    // Each switch keeps its own labels, so an inner `case 1` and `default` don't clash with the
    // outer ones, and a case may stand inside a loop within the switch. Values are compared after
    // folding: `1 + 2` repeats the 3. A char reaches from -128 to 127, so 300 can never match `c`,
    // but it can match `c + c`, which is computed as an int.
    const Case cases[] = {
        {"nested",
         "switch (i) { case 1: switch (j) { case 1: default: k = 1; } default: while (j) { case 2: j--; } }",
         kSilent},
        {"case outside", "case 1: ;", "Error: 'case' not in switch"},
        {"default outside", "default: ;", "Error: 'default' not in switch"},
        {"two defaults", "switch (i) { default: default: ; }", "Error: at most one 'default' allowed"},
        {"no colon", "switch (i) { case 1; }", "Error: missing ':'"},
        {"variable case", "switch (i) { case j: ; }", "Error: constant required"},
        {"same value", "switch (i) { case 3: case 1: case 1 + 2: ; }", "Error: duplicate case (3)"},
        {"beyond a char", "switch (c) { case -128: case 300: ; }", "Warning: case 300 unreachable"},
        {"arithmetic widens", "switch (c + c) { case 300: ; }", kSilent},
        {"negative", "switch (u) { case -1: ; }", "Warning: -ve case with unsigned switch expr"},
    };
    test::expect_statements(cases);
}

TEST(Statements, Labels) {
    // A label is visible in the whole function, so both jumps reach `in`, one from before its
    // block and one from after it. Labels and variables may share a name: that gives a warning,
    // and the variable remains usable. If there is no such label, the message depends on whether
    // the name is known as something else, as with `i`, or not at all, as with `out`.
    const Case cases[] = {
        {"function scope", "if (i) goto in; { int x = 1; j = x; in: j++; } if (j) goto in;", kSilent},
        {"unused", "out: ;", "Warning: label 'out' not used"},
        {"undefined", "goto out;", "Error: undefined label 'out'"},
        {"named like a variable", "i: i++; if (i) goto i;", "Warning: label 'i' has same name as identifier"},
        {"and jumped to first", "goto i; i: i++;", "Warning: label 'i' has same name as identifier"},
        {"variable for a label", "goto i;", "Error: 'i' is not a label"},
        {"named like a local that stays usable", "char *x = cp; x: cp = x; if (i) goto x;",
         "Warning: label 'x' has same name as identifier"},
    };
    test::expect_statements(cases);
}

TEST(Functions, Returns) {
    // `while (1)` without a break never reaches the closing brace, so no value is missed there.
    // The address check looks at what the returned pointer refers to: a local array or a parameter
    // ends with the call, while a static array or the target of a pointer parameter outlives it.
    const Case cases[] = {
        {"falls off the end", "int f(int i) { if (i) return 1; }", "Warning: value should be returned"},
        {"pointer to void is a value", "void *f(void) {}", "Warning: value should be returned"},
        {"never ends", "int f(int i) { while (1) if (i--) return 1; }", kSilent},
        {"both kinds", "int f(int i) { if (i) return 1; return; }",
         "Warning: both return and return of a value"},
        {"from void", "void f(void) { return 1; }", "Error: void functions can't return a value"},
        {"converted", "int f(long l) { return l; }", "Warning: conversion may lose significant digits"},
        {"const result", "const int f(void) { return 1; }", kSilent},
        {"local array", "char *f(void) { char b[4]; return b; }", "Warning: address of automatic returned"},
        {"local variable", "int *f(int i) { return &i; }", "Warning: address of automatic returned"},
        {"static array", "char *f(char *p) { static char b[4]; if (p) return &p[1]; return b; }", kSilent},
        {"struct", "struct s { int a; } v; struct s f(void) { return v; }",
         "Warning: struct/union value returned"},
    };
    test::expect_functions(cases);
}

TEST(Functions, Parameters) {
    // Without a prototype in the definition, arguments arrive promoted: a char as an int and a
    // float as a double. So `f(int, double)` agrees with the old-style `char c; float x;`, but
    // `f(float)` doesn't agree with `float x;`. A parameter that is only assigned counts as used,
    // unlike a local variable, and so does one that is named in assembler.
    const Case cases[] = {
        {"old style", "int f(a, b, c) char *b; register c; { return a + *b + c; }", kSilent, "-w-reg"},
        {"promoted", "int f(int, double); int f(c, x) char c; float x; { return c > x; }", kSilent},
        {"not promoted", "int f(float); int f(x) float x; { return !x; }",
         "Error: type mismatch in argument 'x'"},
        {"function and array", "int f(int g(int), int v[]) { v++; return g(*v); }", kSilent},
        {"result is a function pointer", "int (*f(int (*g)(int unseen)))(int other) { return g; }", kSilent},
        {"not in the list", "int f(a) int a, c; { return a; }", "Error: 'c' not an argument"},
        {"against the prototype", "int f(int); int f(a) long a; { return !a; }",
         "Error: type mismatch in argument 'a'"},
        {"more than the prototype", "int f(int); int f(a, b) { return a + b; }", "Error: too many arguments"},
        {"fewer than the prototype", "int f(int, int); int f(a) { return a; }", "Error: too few arguments"},
        {"nameless", "void f(int) {}", "Error: missing argument name"},
        {"unused", "void f(int a) {}", "Warning: argument 'a' unused"},
        {"only assigned", "void f(int a) { a = 1; }", kSilent},
        {"asm may use it", "void f(int a) { asm { mov ax, a } }", kSilent},
    };
    test::expect_functions(cases);

    EXPECT_EQ(test::lint("#pragma argsused\nvoid g(int a) {}\nvoid f(int b)\n{\n}"),
              "Warning t.c(3): argument 'b' unused in function f");
}

TEST(Scopes, UseOfLocals) {
    constexpr const char* kUndefined = "Warning: 'x' possibly used before definition";
    // Taking the address of a variable counts as a possible definition, since it may be set
    // through the pointer, so `x` may be read after `p = &x`. `x += 1` and `x->m` both read `x`
    // first and are reported. A name in assembler counts as set and used from that point on: a
    // read before it still warns, and variables that it doesn't name are judged as usual. `-w-nus`
    // covers both the unused and the merely assigned variable.
    const Case cases[] = {
        {"never mentioned", "int x;", "Warning: 'x' declared but not used"},
        {"enumerator", "enum { ON, OFF }; i = ON;", "Warning: 'OFF' declared but not used"},
        {"only assigned", "{ int x; x = 1; }", "Warning: 'x' assigned to but not used"},
        {"only initialised", "int x = 1;", "Warning: 'x' assigned to but not used"},
        {"switched off", "int x, y = 1;", kSilent, "-w-nus"},
        {"read first", "int x; i = x;", kUndefined},
        {"assigned first", "int x; x = 1; i = x;", kSilent},
        {"added to", "int x; x += 1;", kUndefined},
        {"pointer", "struct S *x; x->m = 1;", kUndefined},
        {"array as a pointer", "struct S x[1]; i = x->m;", kUndefined},
        {"address escapes", "int x, y[2]; struct S z; p = &x; y[0] = 1; z.m = 1; i = x + y[0] + z.m;",
         kSilent},
        {"static", "static int x; i = x;", kSilent},
        {"set by asm", "int x; asm mov byte ptr [x], al; i = x;", kSilent},
        {"in an asm block", "int x; register y; static z; asm { mov x, ax\n mov y, z } i = x + y;", kSilent,
         "-w-reg"},
        {"its only mention", "int x; asm mov x, 1;", kSilent},
        {"read before the asm", "int x; i = x; asm mov x, 1;", kUndefined},
        {"not named", "int x, y; asm mov x, 1; i = y;", "Warning: 'y' possibly used before definition"},
        {"never mentioned beside asm", "int x, y; asm mov x, 1;", "Warning: 'y' declared but not used"},
    };
    test::expect_statements(cases);
}

TEST(Scopes, Hiding) {
    // An inner name hides an outer one until its block ends: `word` is a variable in the first
    // block and a type again in the second. `extern int j` inside a block skips the local `j` and
    // refers to the one at file scope, so its type must agree with that one. The `t.c(1)` at the
    // end of two messages is part of their text, apart from the place that is filled in before the
    // colon.
    const Case cases[] = {
        {"variable", "{ char *i = cp; cp = i; } i = 1;", kSilent},
        {"typedef by a variable", "{ int word = 1; word = word * i; } { word x = 1; l = x; }", kSilent},
        {"tag ends with its block", "{ struct S { char *z; } x; x.z = cp; } { struct S y; y.m = 1; }",
         kSilent},
        {"same tag in two blocks", "{ struct B { int a; }; } { struct B { long b; }; }", kSilent},
        {"enumerator", "{ enum { i = 3 }; j = i; } i = 1;", kSilent},
        {"function in a block", "long g(char *); int (*local)(int) = one; l = g(cp) + local(1);", kSilent},
        {"static function in a block", "auto int g(void);", "Error: bad function storage class", "-w-nus"},
        {"extern", "int j = 1; { extern int j; i = j; } k = j;", kSilent},
        {"extern of another type", "extern long i; l = i;",
         "Error: external 'i' declaration differs from t.c(1)"},
        {"declared twice", "int x; int x;", "Error: redeclaration of 'x' differs from t.c(1)", "-w-nus"},
    };
    test::expect_statements(cases, "typedef long word;");
}

TEST(Scopes, WarningsPointAtTheDeclaration) {
    // `#line` gives the next line the number 70000, so the label's place must be kept in more than
    // 16 bits. `-w-nus` silences `x` and leaves the label's warning alone.
    EXPECT_EQ(test::lint("void f(void)\n{\n  int x;\n#line 70000\nout:\n  ;\n}\n", "-w-nus"),
              "Warning t.c(70000): label 'out' not used in function f");
    EXPECT_EQ(test::lint("void f(void)\n{\n  int x;\n\n}\n"),
              "Warning t.c(3): 'x' declared but not used in function f");
}

}  // namespace
