// A place in a line buffer, in bytes. What the user sees is a TextPosition, in display columns.
#pragma once

#include <cstddef>

struct TextSpot {
    int line = 0;
    std::size_t offset = 0;

    bool operator==(const TextSpot&) const = default;
};
