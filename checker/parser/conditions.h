// The expressions that control if, switch and the loops.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "checker/parser/type.h"

namespace checker {

struct ParseState;

struct Condition {
    std::optional<double> value;  // when it is constant
    TypeBlock type;

    bool IsFalse() const { return value && *value == 0; }
    bool IsTrue() const { return value && *value != 0; }

    // The constant -1 is the way to write a condition that the checker is to take no notice of.
    bool IsEndless() const { return IsTrue() && *value != -1; }
};

// ( expression ), after the keyword.
Condition parse_condition(ParseState& state, std::string_view keyword);

// The same without a demand for the parentheses.
Condition parse_bare_condition(ParseState& state);

// ( [expression] ; [expression] ; [expression] ). Nothing when the condition is left out.
std::optional<Condition> parse_for_clauses(ParseState& state);

void warn_if_constant(const ParseState& state, const Condition& condition, std::string_view keyword,
                      std::initializer_list<double> customary_values);

}  // namespace checker
