// The house style's rules for typedefs, and the warning about initialised local aggregates.
#pragma once

namespace checker {

class ModuleContext;
struct Symbol;

// Gives at most one warning, at the reading position.
void check_typedef_name(ModuleContext& module, const Symbol& symbol);

void warn_auto_aggregate(ModuleContext& module);

}  // namespace checker
