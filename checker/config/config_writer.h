// Turns one layer of a configuration back into the option words of its file.
#pragma once

#include <string>

#include "checker/config/checker_config.h"

namespace checker {

// The option sections of DOVIK.CFG: what differs from the built-in defaults.
std::string global_options_text(const CheckerConfig& config);

// The option sections of a project file: what differs from DOVIK.CFG, or all if the project overrides it.
std::string project_options_text(const CheckerConfig& config);

}  // namespace checker
