// The reserved words: C's own, and those of the DOS and Windows compilers.
#pragma once

namespace checker {

class IdentifierTable;

void enter_keywords(IdentifierTable& identifiers);

}  // namespace checker
