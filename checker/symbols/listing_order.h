// The order in which symbol files and project-wide messages list names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "winpp/base/string_hash_table.h"

namespace checker {

// Takes items oldest first, and leaves them as a walk through a StringHashTable would meet them: bucket by
// bucket, the newest of each first. Only the order is borrowed: a table of so few buckets would make
// a large project's lookups slow.
template <class Item, class NameOf>
void sort_in_listing_order(std::vector<Item>& items, NameOf name_of) {
    constexpr std::size_t kBuckets = 1021;
    std::vector<std::pair<std::size_t, Item>> keyed;
    keyed.reserve(items.size());
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        keyed.emplace_back(hash_string(name_of(*item), kBuckets), std::move(*item));
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<std::size_t, Item>::first);
    std::ranges::transform(keyed, items.begin(), [](auto& pair) { return std::move(pair.second); });
}

}  // namespace checker
