// How the arithmetic types are spelt, and which of the house style's names stands for each.
#pragma once

#include <string_view>

#include "checker/config/option_record.h"
#include "checker/parser/type.h"

namespace checker {

struct BasicType {
    std::string_view words;
    TypeNameSlot slot;
};

// Null for a struct, union, enum or void.
inline const BasicType* find_basic_type(BaseType base) {
    static constexpr BasicType kInBaseTypeOrder[] = {
        {"int", TypeNameSlot::Int},
        {"unsigned int", TypeNameSlot::UnsignedInt},
        {"short", TypeNameSlot::Short},
        {"unsigned short", TypeNameSlot::UnsignedShort},
        {"char", TypeNameSlot::Char},
        {"char", TypeNameSlot::Char},
        {"signed char", TypeNameSlot::Char},
        {"unsigned char", TypeNameSlot::UnsignedChar},
        {"long", TypeNameSlot::Long},
        {"unsigned long", TypeNameSlot::UnsignedLong},
        {"float", TypeNameSlot::Float},
        {"double", TypeNameSlot::Double},
        {"long double", TypeNameSlot::LongDouble},
    };
    return base <= BaseType::LongDouble ? &kInBaseTypeOrder[static_cast<int>(base)] : nullptr;
}

}  // namespace checker
