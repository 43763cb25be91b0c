// Turns a declared name and its type back into C text.
#pragma once

#include <string>

namespace checker {

class CheckerConfig;
struct Symbol;

// Such as "char *copy(const char *from, size_t size)": no storage class, no ';'. Typedef names stay as the
// source wrote them; the configuration may rename the basic types and wrap parameter lists in a macro.
std::string declarator_text(const Symbol& symbol, const CheckerConfig& config);

}  // namespace checker
