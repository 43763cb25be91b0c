// The handle by which the program names a window.
#pragma once

#include <compare>
#include <cstdint>

namespace ui {

// Handles are never reused, and every call accepts a null or dead one: it does nothing and answers
// zero, false or empty.
struct Window {
    std::uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    auto operator<=>(const Window&) const = default;
};

}  // namespace ui
