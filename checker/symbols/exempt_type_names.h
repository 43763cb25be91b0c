// The type names that the typedef rules leave alone: those of the standard library and of Windows, and
// those that the configuration adds.
#pragma once

#include <string_view>

namespace checker {

class CheckerConfig;

bool is_exempt_type_name(const CheckerConfig& config, std::string_view name);

}  // namespace checker
