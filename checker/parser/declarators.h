// Declarators: the name in a declaration, with the pointers, arrays and parameter lists around it.
#pragma once

#include "checker/parser/specifiers.h"

namespace checker {

struct Declarator {
    Identifier* name = nullptr;
    FilePlace place;
    TypeBlock type;
    const ParamList* parameter_names = nullptr;  // of a function declared as f(a, b)
    bool failed = false;                         // reported, and the tokens up to a recovery token skipped
};

enum class Naming { Required, Optional, None };

Declarator parse_declarator(ParseState& state, const TypeBlock& base, Naming naming);

// Takes the "Thing" of "Thing *p" for a type whose declaration is missing.
Declarator parse_named_declarator(ParseState& state, const TypeBlock& base);

// Whether what follows a '(' is a type.
bool starts_type_name(ParseState& state);
TypeBlock parse_type_name(ParseState& state);

// The type of a variable or member must be one that an object can have.
void check_object_type(const Declarator& declarator);

}  // namespace checker
