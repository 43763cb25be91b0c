/*
 * Turns the short tables into full lint runs: it builds a source from each snippet, completes the
 * expected lines and compares the two. The public functions differ in what they put around the
 * snippet and in the ending they expect on each message.
 */
#include "tests/checker/parser/short_cases.h"

#include <gtest/gtest.h>

#include "platform/os/ascii.h"

namespace test {
namespace {

constexpr std::string_view kStockDeclarations =
    "char c; unsigned char uc; short h; int i, j, k; unsigned u; long l; unsigned long ul; "
    "float fl; double d; long double ld; "
    "int *p, *q, a[4]; char *cp; unsigned char *ucp; void *vp; const int ci = 1, *cip; "
    "struct S { int m; unsigned bits : 3; } s, s2, *sp; struct T { long n; } t, *tp; "
    "enum color { RED, GREEN } hue; enum size { SMALL, BIG } fit; "
    "void nothing(void); int one(int); int (*fp)(int); ";

// The place goes before the first colon, so `Warning: printf: found 2 unused arguments` becomes
// `Warning t.c(1): printf: found 2 unused arguments` plus the suffix. A line without a colon would
// make `insert` throw.
std::string full_lines(std::string_view short_lines, std::string_view suffix) {
    std::string lines;
    for (std::string line : os::split(short_lines, "\n")) {
        line.insert(line.find(':'), " t.c(1)");
        lines += (lines.empty() ? "" : "\n") + line + std::string(suffix);
    }
    return lines;
}

void expect_short_cases(std::span<const Case> cases, const std::string& before, const char* after,
                        std::string_view suffix) {
    for (const Case& each : cases) {
        EXPECT_EQ(lint(before + each.source + after, each.options), full_lines(each.expected, suffix))
            << each.name << ": " << each.source;
    }
}

}  // namespace

void expect_declarations(std::span<const Case> cases) {
    expect_short_cases(cases, "", "", "");
}

void expect_functions(std::span<const Case> cases) {
    expect_short_cases(cases, "", "", " in function f");
}

// `more` follows the stock declarations and may use their types. The snippet comes first in the
// body, so it can begin with declarations.
void expect_statements(std::span<const Case> cases, std::string_view more) {
    const std::string before = std::string(kStockDeclarations) + std::string(more) + " void f(void) { ";
    expect_short_cases(cases, before, " }", " in function f");
}

// Numbers start at 0, so `repeat("m@;", 2)` gives `m0;m1;`. An `@` can't be kept as a plain
// character, and a count of 0 gives an empty string.
std::string repeat(std::string_view text, int count) {
    std::string result;
    for (int number = 0; number < count; ++number) {
        for (const char each : text)
            result += each == '@' ? std::to_string(number) : std::string(1, each);
    }
    return result;
}

}  // namespace test
