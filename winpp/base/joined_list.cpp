#include "winpp/base/joined_list.h"

#include <algorithm>

bool joined_list_append(JoinedList& list, std::string_view item, char separator) {
    if (item.empty()) return true;
    constexpr size_t kSeparatorAndTerminator = 2;
    if (list.size() + item.size() + kSeparatorAndTerminator >= kJoinedListSize) return false;
    if (!list.empty()) list += separator;
    list += item;
    return true;
}

void joined_list_prepend(JoinedList& list, std::string_view item, char separator) {
    list = list.empty() ? std::string(item) : std::string(item) + separator + list;
}

std::string next_token(std::string_view& cursor, std::string_view separators, size_t limit) {
    const std::string_view token = cursor.substr(0, cursor.find_first_of(separators));
    cursor.remove_prefix(std::min(token.size() + 1, cursor.size()));
    return std::string(token.substr(0, limit));
}
