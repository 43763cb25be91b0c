// The number by which records and messages refer to a text in a text store.
#pragma once

#include <cstdint>

namespace dbase {

using TextId = std::int32_t;
inline constexpr TextId kNoText = 0;

}  // namespace dbase
