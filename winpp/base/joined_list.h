// Lists kept as one text of items joined by a separator, such as "a;b;c".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using JoinedList = std::string;

constexpr size_t kJoinedListSize = 256;

// Ignores an empty item. False, with nothing changed, when the list is full.
bool joined_list_append(JoinedList& list, std::string_view item, char separator = ';');
void joined_list_prepend(JoinedList& list, std::string_view item, char separator = ';');

// The text up to the first of the separators, which may be empty; at most `limit` characters of it are
// kept. Moves the cursor past that separator.
std::string next_token(std::string_view& cursor, std::string_view separators, size_t limit = SIZE_MAX);
