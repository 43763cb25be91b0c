/*
 * Checks what the checker reports for expressions: syntax, operand types, conversions, constant
 * operands, order of evaluation and call arguments. A test builds a table of short snippets with
 * the messages due for each, then hands it to a helper that wraps, lints and compares every one.
 * Apart from two tables on division by zero, the snippets are function bodies, so they draw on the
 * stock variables, to which a test may add declarations of its own. A fourth entry in a case holds
 * options, which isolate one message, switch it on or silence it.
 */
#include <gtest/gtest.h>

#include "tests/checker/parser/short_cases.h"

namespace {

using test::Case;
using test::kSilent;

TEST(Expressions, Syntax) {
    // The messages are compared whole, so a case also fixes how many of them follow one mistake.
    // The undefined `x` is used twice but reported once, and `[0];` must give its three messages
    // in this order. `i + = 2;` is silent because the two characters of a compound assignment may
    // stand apart.
    const Case cases[] = {
        {"undefined, once", "x = 1; i = x;", "Error: 'x' undefined"},
        {"no operator", "i = j k;", "Error: missing operator"},
        {"no operand", "i = j + ;", "Error: missing operand"},
        {"a statement that begins with a subscript is got past", "[0];",
         "Error: missing operand\nError: illegal indirection\nWarning: code has no effect"},
        {"unary as binary", "i = j ! k;", "Error: '!' is not a binary operator"},
        {"sizeof as binary", "i = j sizeof k;", "Error: misuse of 'sizeof'"},
        {"closing bracket", "i = ] j;", "Error: unexpected ']'"},
        {"keyword", "i = int;", "Error: expression syntax"},
        {"open group", "i = (j;", "Error: missing ')'"},
        {"open subscript", "i = a[j;", "Error: missing ']'"},
        {"open call", "one(j;", "Error: missing ')' in function call"},
        {"half a conditional", "i = j ? k;", "Error: illegal conditional, ':' missing"},
        {"blank in a compound assignment", "i + = 2;", kSilent},
        {"ambiguous", "i = i & j | k;", "Warning: ambiguous operators should have parentheses"},
        {"ambiguous on the right", "i = i || j && k;",
         "Warning: ambiguous operators should have parentheses"},
        {"not ambiguous", "i = (i & j) | k; i = i + j * k; i = i && j && k;", kSilent},
    };
    test::expect_statements(cases);
}

TEST(Expressions, Operands) {
    // `&(i + 1)` and `&(a + 1)` get different errors because the second sum is a pointer. A void
    // value may be an operand of a comma or both branches of a conditional, but not the value
    // assigned to `i`. With `-w-reg` the address error is the one message left for the register
    // variable.
    const Case cases[] = {
        {"not an lvalue", "i + 1 = 2;", "Error: lvalue required"},
        {"array as lvalue", "a = p;", "Error: lvalue required"},
        {"real shifted", "i = d << 1;", "Error: illegal type of operand"},
        {"real complemented", "d = ~d;", "Error: illegal type of operand"},
        {"void value", "i = nothing();", "Error: can't use 'void' value"},
        {"void where C allows it", "nothing(), nothing(); i ? nothing() : (void)0; i = (nothing(), 1);",
         kSilent},
        {"pointers as truth values", "i = p && cp; i = !p || fp; i = p ? 1 : 2; i = p && d; cp = (p, cp);",
         kSilent},
        {"indirection of a number", "i = *5;", "Error: illegal indirection"},
        {"address of a register", "register int r = 0; p = &r;", "Error: can't take address of register",
         "-w-reg"},
        {"address of a sum", "p = &(i + 1);", "Error: does not have address"},
        {"address of a pointer sum", "vp = &(a + 1);", "Error: array needs indirection"},
        {"functions", "fp = one; fp = &one; i = (*fp)(1) + (**one)(2) + fp(3); i = 1[a];", kSilent},
        {"call of a number", "i();", "Error: call of non-function"},
        {"cast to an array", "i = (int[2])j;", "Error: can't cast to function or array"},
        {"cast to a struct", "s = (struct S)i;", "Error: can't cast to union or structure"},
    };
    test::expect_statements(cases);
}

TEST(Expressions, Structs) {
    // `n` is a member of struct T, so `s.n` shows that a member is looked up in its own struct and
    // not by name alone. With the warning about passing by value switched off, `take(t)` still
    // gives the error of a wrong assignment: an argument is matched to its parameter like an
    // assigned value.
    const Case cases[] = {
        {"what C allows",
         "s = s2; s = i ? s2 : *sp; s = (i++, s2); s.bits = sp->bits; i = made().m; (void)s;", kSilent},
        {"member of another", "l = s.n;", "Error: 'n' is not a member"},
        {"dot after a pointer", "i = sp.m;", "Error: need struct/union name before '.'"},
        {"arrow after a struct", "i = s->m;", "Error: need struct/union pointer before '->'"},
        {"no member name", "i = sp->1;", "Error: '->' must be followed by a member name"},
        {"other struct", "s = t;", "Error: incompatible structure assignment"},
        {"compared", "i = s == s2;", "Error: illegal structure operation"},
        {"passed", "take(s);", "Warning: struct/union passed by value"},
        {"passing allowed", "take(s);", kSilent, "-w-stv"},
        {"other struct passed", "take(t);", "Error: incompatible structure assignment", "-w-stv"},
    };
    test::expect_statements(cases, "struct S made(void); void take(struct S);");
}

TEST(Expressions, Pointers) {
    constexpr const char* kNonPortable = "Warning: non-portable pointer conversion";
    // A constant 0 counts as a null pointer in its forms `0`, `0L` and `(void *)0`, and also as
    // one branch of a conditional whose other branch is a pointer. Any other number, such as the 5
    // in `p == 5`, draws the warning about portability. Two pointers may be subtracted but not
    // added.
    const Case cases[] = {
        {"null and void", "p = 0; i = p == 0; p = vp; vp = cp; fp = 0L; p = i ? 0 : q; fp = (void *)0;",
         kSilent},
        {"arithmetic", "p = q + i; p = l + q; p -= c; l = p - q; ++p; i = p < q;", kSilent},
        {"compared with a number", "i = p == 5;", kNonPortable},
        {"given to a number", "l = p;", kNonPortable},
        {"other target", "cp = p;", "Warning: suspicious pointer conversion"},
        {"other char", "cp = ucp;", "Warning: mixing pointers to different 'char' types"},
        {"other char allowed", "cp = ucp;", kSilent, "-w-mxp"},
        {"tags are not compared", "sp = tp;", kSilent},
        {"open and sized rows", "rows = row10;", "Warning: suspicious pointer conversion"},
        {"prototype given to none", "old = fp;", kSilent},
        {"none given to a prototype", "fp = old;", "Warning: suspicious pointer conversion"},
        {"added", "i = p + q;", "Error: illegal use of pointer"},
        {"difference of kinds", "l = p - cp;", "Error: pointer operands of '-' must have the same type"},
        {"real", "p = d;", "Error: illegal conversion"},
    };
    // These three pointers test types that are only partly known. Compatibility is not symmetric
    // here: `fp`, which has a prototype, may be given to `old`, which has none, but the reverse
    // warns because nothing vouches for the parameters.
    test::expect_statements(cases, "int (*rows)[], (*row10)[10], (*old)();");
}

TEST(Expressions, Const) {
    constexpr const char* kAssigned = "Error: assignment to 'const' object";
    // Dropping const in an assignment is an error and not a warning, while adding it or casting it
    // away is silent. A struct with a const member can't be assigned as a whole, yet its other
    // members can, and the search for such members goes down into nested structs, as `outer =
    // outer` shows.
    const Case cases[] = {
        {"object", "ci = 2;", kAssigned},
        {"through a pointer", "++*cip;", kAssigned},
        {"member through a pointer", "view->m = 1;", kAssigned},
        {"const dropped", "p = cip;", "Error: pointer assignment allows const violation"},
        {"const added or cast away", "cip = p; ++cip; p = (int *)cip;", kSilent},
        {"const typedef is a const pointer", "fixed = cp;", kAssigned},
        {"and its target is not", "*fixed = 'x'; cp = fixed;", kSilent},
        {"const member", "mixed.id = 1;", kAssigned},
        {"its neighbour", "mixed.count = 1; p = &mixed.count;", kSilent},
        {"the whole", "mixed = outer.in;", "Error: struct has constant members in assignment"},
        {"at any depth", "outer = outer;", "Error: struct has constant members in assignment"},
    };
    // `const text` makes the pointer itself const and not the characters it points to, since the
    // qualifier applies to the whole typedef. So `fixed = cp` fails, while `*fixed = 'x'` and `cp
    // = fixed` pass. `view` can use struct S because these declarations come after the stock ones.
    test::expect_statements(cases,
                            "typedef char *text; extern const text fixed; const struct S *view; "
                            "struct M { const int id; int count; } mixed; struct { struct M in; } outer;");
}

TEST(Expressions, Enums) {
    // The check follows the enum type and not the number. `BIG` and `GREEN` are both 1, yet only
    // `GREEN` may be assigned to `hue`. A cast to the enum makes a plain integer acceptable, and
    // `-w-enu` silences both the foreign variable and the constant.
    const Case cases[] = {
        {"of a kind", "hue = GREEN; i = hue == RED; hue = i ? RED : GREEN; i = hue; hue = (enum color)i;",
         kSilent},
        {"constant assigned", "hue = 1;", "Warning: constant assigned to 'enum color'"},
        {"constant compared", "i = 1 == hue;", "Warning: constant compared with 'enum color'"},
        {"constant as a branch", "i = j ? hue : 1;", "Warning: constant used with 'enum color'"},
        {"foreign enumerator", "hue = BIG;", "Warning: enumerator 'BIG' not in 'enum color'"},
        {"variable assigned", "hue = i;", "Warning: value assigned to 'enum color' not an enumeration"},
        {"other enum assigned", "hue = fit;", "Warning: different enum types in assignment"},
        {"other enum compared", "i = hue < fit;", "Warning: different enum types in comparison"},
        {"other enum as a branch", "i = j ? hue : fit;", "Warning: different enum types in conditional"},
        {"switched off", "hue = fit; hue = 1;", kSilent, "-w-enu"},
    };
    test::expect_statements(cases);
}

TEST(Expressions, LostDigits) {
    constexpr const char* kLoses = "Warning: conversion may lose significant digits";
    // By default the warning covers a long that goes into an int, by assignment or as an argument.
    // Narrowing to char or from double to float is reported only with `-wsig+`, so `c = i` stands
    // here twice, silent and then with the warning.
    const Case cases[] = {
        {"long to int", "i = l;", kLoses},
        {"as an argument", "one(l);", kLoses},
        {"not these", "c = i; fl = d; l = d; c = (char)l; l = i;", kSilent},
        {"int to char, strictly", "c = i;", kLoses, "-wsig+"},
        {"double to float, strictly", "fl = d;", kLoses, "-wsig+"},
        {"switched off", "i = l;", kSilent, "-w-sig"},
    };
    test::expect_statements(cases);
}

TEST(Expressions, ConstantOperands) {
    // An unsigned value is never below 0, so `u < 0` and `u >= 0` have fixed results, while `u >
    // 0` merely means `u != 0` and gets the milder message. `uc - j` is computed as an int and can
    // be negative, hence no warning. A product with 0 is folded away together with its `i++`, so
    // no order is left to complain about, but `i++ % 1` keeps its operand.
    const Case cases[] = {
        {"never negative", "i = u < 0;", "Warning: constant unsigned comparison"},
        {"always true", "i = 0 <= ul;", "Warning: constant unsigned comparison"},
        {"always true on the left", "i = u >= 0;", "Warning: constant unsigned comparison"},
        {"means not zero", "i = u > 0;", "Warning: degenerate unsigned comparison"},
        {"allowed", "i = u > 0;", kSilent, "-w-duc"},
        {"unsigned char makes an int", "i = uc - j < 0;", kSilent},
        {"variable by zero", "i %= 0; i = i / 0;",
         "Warning: runtime division by zero\nWarning: runtime division by zero"},
        {"a factor of 0 leaves nothing to order", "i = i++ * 0; i = 0 * i++;", kSilent},
        {"a remainder by 1 is kept", "i = i++ % 1;", "Warning: evaluation order undefined"},
        {"simplified to a constant", "if (i || 1) j = 1;", "Warning: constant 'if' condition"},
    };
    test::expect_statements(cases);
}

// Dividing by 0 is a fault only where the compiler needs the value. Code divides when it runs, if ever.
TEST(Expressions, DivisionByZero) {
    constexpr const char* kAtRunTime = "Warning: runtime division by zero";
    constexpr const char* kWhileCompiling = "Error: division by zero";
    // The place of the division decides, not its operands: `1 / 0` is a warning as the initialiser
    // of an automatic variable, but an error for a static one, whose value must be known
    // beforehand. The right side of `0 && 1 / 0` is never evaluated and gives no message.
    const Case statements[] = {
        {"a constant by zero", "i = 6 / 0;", kAtRunTime},
        {"a real by zero", "d = 1.0 / 0.0;", kAtRunTime},
        {"a remainder", "i = 6 % 0;", kAtRunTime},
        {"where it may never be reached", "if (i) i = 1 / 0;", kAtRunTime},
        {"as a value for later", "d = (double)(0.0 / 0.0) + 1;", kAtRunTime},
        {"an automatic's initialiser", "{ int x = 1 / 0; i = x; }", kAtRunTime},
        {"passed over", "i = 0 && 1 / 0;", kSilent},
        {"a case label", "switch (i) { case 1 / 0: break; }", kWhileCompiling},
        {"a local static's initialiser", "{ static int x = 1 / 0; i = x; }", kWhileCompiling},
        {"an array's size", "{ char x[2 + 1 % 0]; x[0] = 1; }", kWhileCompiling},
    };
    test::expect_statements(statements);

    // At file scope every one of these values must be known while compiling, so they are all
    // errors, even where the division is just a part of the sum, as in `2 + 1 / 0`. No function is
    // open here, so the messages carry no function name.
    const Case declarations[] = {
        {"a file's object", "int x = 1 / 0;", kWhileCompiling},
        {"a real", "double x = 0.0 / 0.0;", kWhileCompiling},
        {"an array's size", "char x[2 + 1 / 0];", kWhileCompiling},
        {"a bit-field's width", "struct b { int f : 1 + 1 / 0; };", kWhileCompiling},
        {"an enumerator", "enum e { E = 1 / 0 };", kWhileCompiling},
    };
    test::expect_declarations(declarations);

    const Case in_context[] = {
        {"an #if", "#if 1 / 0\n#endif\n", "Error t.c(1): division by zero in #if"},
        {"a macro of a library",
         "#define NAN 0.0/0.0\ndouble not_a_number(void)\n{\n    return (double) NAN;\n}\n",
         "Warning t.c(4): runtime division by zero in function not_a_number"},
    };
    test::expect_cases(in_context);
}

TEST(Expressions, EvaluationOrder) {
    constexpr const char* kUndefined = "Warning: evaluation order undefined";
    // Objects are compared by address and not by spelling. `(&a[1])[1]` starts at element 1 and
    // goes one further, so it is `a[2]`. An offset of 2 on a `char *` is counted in bytes and
    // reaches `a[1]`, as an int takes two bytes here. The silent case has steps separated by `&&`,
    // `?:` or a comma, and steps on a different element or struct.
    const Case cases[] = {
        {"index and step", "a[i] = i++;", kUndefined},
        {"step and use", "i = j++ + j;", kUndefined},
        {"among arguments", "i = one(j) + one(j--);", kUndefined},
        {"in a condition", "while (j++ < j) k = 1;", kUndefined},
        {"an element however its address is reached", "a[2] = (&a[1])[1]++;", kUndefined},
        {"offsets count bytes", "a[1] = ((int *)((char *)a + 2))[0]++;", kUndefined},
        {"defined",
         "i = i + 1; i = j && j++; i = (j++, j); i = j++ ? j : 0; a[0] = a[1]++; s.m = s2.m++; a[i] = ++i;",
         kSilent},
    };
    test::expect_statements(cases);
}

TEST(Calls, Arguments) {
    // A call by name puts that name in the message, while a call through a pointer speaks of a
    // function call. Arguments get the pointer checks of an assignment with one exception: `p =
    // cip` is an error for dropping const, but passing `cip` to the `int *` parameter of `each` is
    // silent.
    const Case cases[] = {
        {"too few", "one();", "Error: too few arguments in call of 'one'"},
        {"too many", "nothing(1);", "Error: too many arguments in call of 'nothing'"},
        {"too few by pointer", "(*fp)();", "Error: too few arguments in function call"},
        {"too many by pointer", "fp(1, 2);", "Error: too many arguments in function call"},
        {"ellipsis", "some(1); some(1, d, p);", kSilent},
        {"array and function parameters", "each(a, one); each(p, fp);", kSilent},
        {"checked like an assignment", "each(cp, one);", "Warning: suspicious pointer conversion"},
        {"but not for const", "each(cip, one);", kSilent},
        {"undeclared", "i = unknown(1);", "Warning: call of 'unknown' with no prototype"},
        {"pointer without one", "old(1);", "Warning: call of function with no prototype"},
        {"allowed", "unknown(); old();", kSilent, "-w-pro"},
    };
    // `each` declares its parameters as an array and a function, which C adjusts to pointers, so
    // `p` and `fp` fit as well as `a` and `one`. `old` is a pointer without a prototype, and
    // calling it draws its own warning.
    test::expect_statements(cases, "void some(int, ...); void each(int v[], int g(int)); int (*old)();");
}

}  // namespace
