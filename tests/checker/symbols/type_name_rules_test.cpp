/*
 * Checks the optional warnings about typedef names and the one about initialising auto aggregates.
 * Both tables hold fragments that expect_cases() completes with common text before or after them.
 */
#include <gtest/gtest.h>

#include "tests/checker/support/snippets.h"

namespace {

using test::kSilent;

// Many cases pair a name that passes with one that fails, so the single expected line also shows
// that the first was accepted: _e is silent where Color is reported.
const test::Case kTypedefCases[] = {
    {"all off by default", "typedef char *Text; typedef struct s node; typedef enum e E; typedef int A[2];",
     kSilent},
    {"pointer", "typedef char *STRPTR;", "Warning t.c(2): typedefed a pointer type as 'STRPTR'",
     "-wtyp -wtyb"},
    {"exempt names", "typedef char *PSTR, *Mine;", kSilent, "-wtyp -NMine"},
    {"array", "typedef int row[2];", "Warning t.c(2): questionable typedef as 'row'", "-wtyg -wtyp"},
    {"function", "typedef int f(void);", "Warning t.c(2): questionable typedef as 'f'", "-wtyg"},
    {"enum", "typedef enum e _e, Color;", "Warning t.c(2): typedefed enum as 'Color'", "-wtye"},
    {"initial capital", "typedef struct s Node, _node, *link;",
     "Warning t.c(2): typedefed structure as 'link', use initial capital", "-wtys"},
    {"upper case", "typedef union u CELL_2, Cell;",
     "Warning t.c(2): typedefed union as 'Cell', use upper case", "-wtysU"},
    {"lower case", "typedef unsigned uint, Uint; typedef void Nothing;",
     "Warning t.c(2): typedefed unsigned int as 'Uint', use lower case", "-wtyb"},
    {"required name", "typedef signed char TINY, small;",
     "Warning t.c(2): typedefed signed char as 'small', use TINY", "-wtyb -S0TINY"},
};

TEST(TypeNameRules, FollowTheirSwitches) {
    test::expect_cases(kTypedefCases, "struct s { int m; }; union u { int m; }; enum e { RED };\n");
}

const test::Case kAggregateCases[] = {
    {"auto", "int a[2] = {1, 2};", "Warning t.c(1): initialization of auto aggregate in function f"},
    {"switched off", "int a[2] = {1, 2};", kSilent, "-w-iag"},
    {"register", "register int a[2] = {1, 2};",
     "Warning t.c(1): initialization of auto aggregate in function f", "-w-reg"},
    {"static", "static int a[2] = {1, 2};", kSilent},
};

TEST(AutoAggregates, DrawAWarningWhenInitialised) {
    test::expect_cases(kAggregateCases, "int f(void) { ", " return a[0]; }\n");
}

}  // namespace
