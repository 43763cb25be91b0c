// Tables whose snippets are one line long. Their expected lines leave out the place and the function, which
// are the same for all: "Error: lvalue required" stands for "Error t.c(1): lvalue required in function f".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tests/checker/support/snippets.h"

namespace test {

// Each source is a whole module, and its messages arise outside any function.
void expect_declarations(std::span<const Case> cases);

// Each source is a whole module, and its messages arise in the function f.
void expect_functions(std::span<const Case> cases);

// Each source is the body of "void f(void)". It sees the variables and functions of kStockDeclarations in
// short_cases.cpp, and those of `more`.
void expect_statements(std::span<const Case> cases, std::string_view more = {});

// `count` times the text, with the number of the repetition for each '@'.
std::string repeat(std::string_view text, int count);

}  // namespace test
