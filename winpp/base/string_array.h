// Growable arrays that a list control can show: of anything, of strings, and of strings with a value.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "winpp/base/list_source.h"

template <class T>
class PtrArray : public WLListSource {
public:
    PtrArray() = default;
    PtrArray(std::vector<T> items) : items_(std::move(items)) {}
    PtrArray(std::initializer_list<T> items) : items_(items) {}

    size_t Count() const override { return items_.size(); }
    std::string Item(size_t) const override { return {}; }

    void Add(T item) { items_.push_back(std::move(item)); }
    // An index beyond the count inserts at the front.
    void Insert(T item, size_t index) {
        items_.insert(begin() + (index > Count() ? 0 : index), std::move(item));
    }
    void RemoveAt(size_t index) {
        if (index < Count()) items_.erase(begin() + index);
    }
    // Returns the old count.
    size_t Clear() {
        const size_t count = Count();
        items_.clear();
        return count;
    }

    bool empty() const { return items_.empty(); }
    T& operator[](size_t index) { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

private:
    std::vector<T> items_;
};

class StringArray : public PtrArray<std::string> {
public:
    enum class Entries { Files, Directories };
    using NameTransform = std::function<std::string(const std::string&)>;

    using PtrArray::PtrArray;

    std::string Item(size_t index) const override { return (*this)[index]; }

    size_t FreeAll() { return Clear(); }
    // An index that is not below the count means the first string.
    void Replace(std::string text, size_t index);
    // By unsigned byte values.
    void Sort();
    // The first exact match.
    std::optional<size_t> Find(std::string_view text) const;
    // Appends the names that match a path with wildcards, and returns the new count.
    size_t ReadDirectory(std::string_view pattern, Entries entries = Entries::Files,
                         const NameTransform& transform = {});
};

struct StringPair {
    std::string text;
    int64_t value = 0;
};

class StringPairArray : public PtrArray<StringPair> {
public:
    using PtrArray::PtrArray;

    std::string Item(size_t index) const override { return (*this)[index].text; }

    void Sort();
    std::optional<size_t> Find(std::string_view text) const;
};
