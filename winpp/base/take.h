// Reading a text from the front.
#pragma once

#include <string_view>

// Removes that many characters from the cursor, or all that it has, and returns them.
inline std::string_view take(std::string_view& cursor, size_t count) {
    const std::string_view taken = cursor.substr(0, count);
    cursor.remove_prefix(taken.size());
    return taken;
}
