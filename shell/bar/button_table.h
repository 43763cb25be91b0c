// The buttons that the bar can show. A layout lists indexes into this table as decimal texts.
#pragma once

#include <span>
#include <string_view>

namespace shell {

struct ButtonAction {
    const char* picture;
    const char* name;
    int command;
};

// The order is fixed: it is what the user's stored layouts mean.
std::span<const ButtonAction> ButtonTable();

constexpr char kLayoutGap[] = "-1";

bool is_layout_gap(std::string_view entry);
// Null for a gap, and for an index that the table lacks.
const ButtonAction* layout_action(std::string_view entry);

}  // namespace shell
