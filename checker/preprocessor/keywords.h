// The reserved words: C's own, and those of the DOS and Windows compilers.
#pragma once

namespace checker {

class IdentifierTable;
struct Dialect;

// Those of every compiler, and those of the dialect.
void enter_keywords(IdentifierTable& identifiers, const Dialect& dialect);

}  // namespace checker
