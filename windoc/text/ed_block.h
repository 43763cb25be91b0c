// One block of an Editor: a run of consecutive lines, packed together. Lines count from 0 in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class EdBlockHead {
public:
    explicit EdBlockHead(std::size_t capacity) { bytes_.reserve(capacity); }

    int LineCount() const { return static_cast<int>(values_.size()); }
    std::size_t UsedBytes() const { return bytes_.size(); }
    bool Holds(std::string_view text) const;

    std::string_view Text(int n) const {
        return {bytes_.data() + starts_[n], starts_[n + 1] - starts_[n] - 1};
    }
    std::uint16_t Value(int n) const { return values_[n]; }
    void SetValue(int n, std::uint16_t value) { values_[n] = value; }

    void Insert(int n, std::string_view text, std::uint16_t value);
    void Replace(int n, std::string_view text);
    void Delete(int n, int count);

    // The line before which the bytes divide most evenly; never 0. Needs two lines or more.
    int MiddleLine() const;
    // Appends the lines from n on to the other block, and drops them here.
    void MoveTail(int n, EdBlockHead& other);
    // Gives back the memory that the lines don't need.
    void Trim();

private:
    void ShiftStarts(int first, std::size_t added, std::size_t removed);

    std::string bytes_;                     // each line's text and a NUL
    std::vector<std::uint32_t> starts_{0};  // where each line starts in bytes_, then their end
    std::vector<std::uint16_t> values_;
};
