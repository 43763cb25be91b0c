/*
 * Checks how the literal format of a printf or scanf call is matched with the arguments that
 * follow it. Both tables run over the same extra declarations, so a format is tried on functions
 * that take it as their first or second argument. The messages number the arguments from the first
 * one after the format. A conversion fails by the type of its argument, by a missing or surplus
 * argument, or by a letter that is unknown or not standard.
 */
#include <gtest/gtest.h>

#include "tests/checker/parser/short_cases.h"

namespace {

using test::Case;
using test::kSilent;

// `fprintf` is left without a prototype, so its case needs `-w-pro` to keep the missing format as
// the one message. `note` is an ordinary function that is checked as a printf only when an option
// names it. `np` and `xp` carry an explicit near or far, which the stock pointers lack.
constexpr const char* kFunctions =
    "int printf(const char *, ...), scanf(const char *, ...), sscanf(const char *, const char *, ...), "
    "fprintf(), note(int, const char *, ...); char near *np; char far *xp;";

TEST(Formats, Printf) {
    // A `*` takes an argument of its own, so in `printf("%*d", l, i)` argument 1 is the width and
    // `i` is argument 2. `%%` takes none, nor does an unknown conversion: after `%y` the argument
    // `i` is still left over and reported as unused. Types are judged before promotion, so a short
    // needs `%hu` instead of `%u`. Size letters such as `F` are accepted quietly unless `-wnac` is
    // given, and a format that is no literal is not checked.
    const Case cases[] = {
        {"all well",
         R"(printf("%-4d %+.2f %s %c %lu %hd %Lg %p %n 100%%", i, fl, cp, c, ul, h, ld, vp, &i);)", kSilent},
        {"stars and models", R"(printf("%*.*s %Ns %Fs", i, 2, "x", np, xp);)", kSilent},
        {"joined literals", R"(printf("%d" " %s", i, cp);)", kSilent},
        {"no literal", "printf(cp, i);", kSilent},
        {"switched off", R"(printf("%s", i);)", kSilent, "-w-prn"},
        {"no format", "fprintf(vp);", "Warning: fprintf: format string argument missing", "-w-pro"},
        {"too few", R"(printf("%d %s", i);)", "Warning: printf: more conversions than arguments"},
        {"too many", R"(printf("%d", i, j, k);)", "Warning: printf: found 2 unused arguments"},
        {"star", R"(printf("%*d", l, i);)", "Warning: printf: '*' requires 'int' argument (arg 1)"},
        {"model letter", R"(printf("%Fs", xp);)", "Warning: printf: non-ANSI size specifier 'F' (arg 1)",
         "-wnac"},
        {"not short", R"(printf("%hd", i);)", "Warning: printf: %hd requires 'short' argument (arg 1)"},
        {"not long", R"(printf("%d%lx", i, i);)", "Warning: printf: %lx requires 'long' argument (arg 2)"},
        {"long", R"(printf("%d", l);)", "Warning: printf: 'long' argument to %d - use %ld (arg 1)"},
        {"short", R"(printf("%u", h);)", "Warning: printf: 'short' argument to %u - use %hu (arg 1)"},
        {"not integral", R"(printf("%c", cp);)", "Warning: printf: %c requires integral argument (arg 1)"},
        {"not a string", R"(printf("%s", p);)", "Warning: printf: %s requires 'char *' argument (arg 1)"},
        {"not long double", R"(printf("%Lf", d);)",
         "Warning: printf: %Lf requires 'long double' argument (arg 1)"},
        {"long double", R"(printf("%g", ld);)",
         "Warning: printf: 'long double' argument to %g - use %Lg (arg 1)"},
        {"not real", R"(printf("%f", i);)", "Warning: printf: %f requires 'double' argument (arg 1)"},
        {"not a pointer", R"(printf("%p", l);)", "Warning: printf: %p requires pointer argument (arg 1)"},
        {"wrong size", R"(printf("%ls", cp);)", "Warning: printf: %ls is an illegal conversion (arg 1)"},
        {"count", R"(printf("%n", &l);)", "Warning: printf: %n requires 'int *' argument (arg 1)"},
        {"unknown", R"(printf("%y", i);)",
         "Warning: printf: unknown conversion %y (arg 1)\nWarning: printf: found 1 unused arguments"},
        {"not near", R"(printf("%Ns", cp);)", "Warning: printf: %N requires 'near *' argument (arg 1)"},
        {"not far", R"(printf("%Fs", np);)", "Warning: printf: %F requires 'far *' argument (arg 1)"},
        {"near", R"(printf("%s", np);)", "Warning: printf: 'near *' argument requires %N (arg 1)"},
        {"far", R"(printf("%s", xp);)", "Warning: printf: 'far *' argument requires %F (arg 1)"},
        {"the user's own", R"(note(1, "%d");)", "Warning: note: more conversions than arguments", "-F2note"},
    };
    test::expect_statements(cases, kFunctions);
}

TEST(Formats, Scanf) {
    // Here the arguments are addresses, so the exact type matters: `%f` wants a `float *` and
    // `%lf` a `double *`, though printf takes both types with `%f`. `%*s` stores nothing and takes
    // no argument, so `"%*s%d%*d"` needs just `&i`. In `%[^]%]` the bracket right after `^`
    // belongs to the set and doesn't close it. An argument that is no pointer is an error, while a
    // pointer to the wrong type is a warning.
    const Case cases[] = {
        {"all well",
         R"(scanf("%d %hd %lu %f %lf %Lf %9s %[^]%] %c %n", &i, &h, &ul, &fl, &d, &ld, cp, cp, &c, p);)",
         kSilent},
        {"suppressed", R"(scanf("%*s%d%*d", &i);)", kSilent},
        {"suppressed before no address", R"(scanf("%*d%d", i);)",
         "Error: scanf: %p requires pointer argument (arg 1)\nError: scanf: %p requires pointer argument "
         "(arg 1)"},
        {"no address", R"(sscanf(cp, "%d", i);)", "Error: sscanf: %p requires pointer argument (arg 1)"},
        {"double", R"(scanf("%f", &d);)", "Warning: scanf: 'double *' argument to %f - use %lf (arg 1)"},
        {"not float", R"(scanf("%e", p);)", "Warning: scanf: %e requires 'float *' argument (arg 1)"},
        {"not short", R"(scanf("%hd", p);)", "Warning: scanf: %hd requires 'short *' argument (arg 1)"},
        {"not long", R"(scanf("%ld", p);)", "Warning: scanf: %ld requires 'long *' argument (arg 1)"},
        {"long", R"(scanf("%x", &l);)", "Warning: scanf: 'long *' argument to %x - use %lx (arg 1)"},
        {"short", R"(scanf("%d", &h);)", "Warning: scanf: 'short *' argument to %d - use %hd (arg 1)"},
        {"not int", R"(scanf("%d", cp);)", "Warning: scanf: %d requires integral * argument (arg 1)"},
        {"not char", R"(scanf("%s", &cp);)", "Warning: scanf: %s requires 'char *' argument (arg 1)"},
        {"not long double", R"(scanf("%Lf", &d);)",
         "Warning: scanf: %Lf requires 'long double *' argument (arg 1)"},
        {"not double", R"(scanf("%lf", &fl);)", "Warning: scanf: %lf requires 'double *' argument (arg 1)"},
        {"long double", R"(scanf("%f", &ld);)",
         "Warning: scanf: 'long double *' argument to %f - use %Lf (arg 1)"},
        {"binary", R"(scanf("%b", p);)", "Warning: scanf: non-ANSI format specifier %b (arg 1)", "-wnac"},
        {"far", R"(scanf("%s", xp);)", "Warning: scanf: 'far *' argument requires %F (arg 1)"},
    };
    test::expect_statements(cases, kFunctions);
}

}  // namespace
