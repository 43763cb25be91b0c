// A hash table from strings to entries of the user's type. Entries and keys come from a pool and an arena,
// and never move.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "winpp/base/blocks.h"
#include "winpp/base/single_list.h"

// The order of several listings follows the buckets, so the 16-bit arithmetic on signed bytes matters.
inline size_t hash_string(std::string_view text, size_t buckets) {
    uint16_t hash = 0;
    for (const char c : text) {
        hash = static_cast<uint16_t>(hash * 4 + static_cast<signed char>(c));
    }
    return hash % static_cast<uint32_t>(buckets);
}

// The base of every entry.
struct StringHashEntry {
    StringHashEntry* next = nullptr;
    std::string_view key;  // a terminator follows it
};

template <class Entry>
class StringHashTable {
public:
    // Only the first `key_limit` characters of a key count.
    StringHashTable(size_t bucket_count, size_t entries_per_block, size_t key_characters_per_block,
                    size_t key_limit)
        : entries_(entries_per_block),
          keys_(key_characters_per_block),
          buckets_(bucket_count),
          key_limit_(key_limit) {}

    ~StringHashTable() {
        if constexpr (!std::is_trivially_destructible_v<Entry>) ForEach([](Entry& entry) { entry.~Entry(); });
    }

    Entry* Find(std::string_view key) const {
        key = key.substr(0, key_limit_);
        return FindIn(buckets_[BucketOf(key)], key);
    }

    // A new entry goes to the front of its bucket.
    Entry* FindOrAdd(std::string_view key) {
        key = key.substr(0, key_limit_);
        StringHashEntry*& bucket = buckets_[BucketOf(key)];
        if (Entry* found = FindIn(bucket, key)) return found;

        char* copy = keys_.NewArray(key.size() + 1);
        key.copy(copy, key.size());
        Entry* entry = entries_.New();
        StringHashEntry* link = entry;
        link->key = {copy, key.size()};
        slist_insert(link, nullptr, &bucket);
        ++count_;
        return entry;
    }

    // False when the entry is not in this table. The text of its key stays valid.
    bool Remove(Entry* entry) {
        StringHashEntry* link = entry;
        if (!slist_remove(link, &buckets_[BucketOf(link->key)])) return false;
        entries_.Delete(entry);
        --count_;
        return true;
    }

    // Bucket by bucket, the newest of each first. The visitor may remove the entry it is given.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (StringHashEntry* entry : buckets_) {
            while (entry) {
                visit(*static_cast<Entry*>(std::exchange(entry, entry->next)));
            }
        }
    }

    size_t Count() const { return count_; }

private:
    size_t BucketOf(std::string_view key) const { return hash_string(key, buckets_.size()); }

    static Entry* FindIn(StringHashEntry* entry, std::string_view key) {
        while (entry && entry->key != key) {
            entry = entry->next;
        }
        return static_cast<Entry*>(entry);
    }

    Pool<Entry> entries_;
    Arena<char> keys_;
    std::vector<StringHashEntry*> buckets_;
    size_t key_limit_;
    size_t count_ = 0;
};
