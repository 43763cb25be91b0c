/*
 * Keeps a block's lines in one byte string, with a table of starts and one of values beside it.
 * Insert, Replace and Delete change the bytes and then have ShiftStarts correct the starts behind
 * the change. The start table holds one entry more than there are lines, so the end of the last
 * line is found like that of the others.
 */
#include "windoc/text/ed_block.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Room for `extra` more, growing as the vector itself would: a reserve of the exact size would move the
// whole vector at every line.
template <class T>
void make_room(std::vector<T>& items, std::size_t extra) {
    const std::size_t needed = items.size() + extra;
    if (needed > items.capacity()) items.reserve(std::max(needed, 2 * items.capacity()));
}

}  // namespace

bool EdBlockHead::Holds(std::string_view text) const {
    // std::less orders pointers into unrelated memory, which a plain < need not do.
    const std::less<const char*> before;
    return !before(text.data(), bytes_.data()) && before(text.data(), bytes_.data() + bytes_.size());
}

void EdBlockHead::Insert(int n, std::string_view text, std::uint16_t value) {
    // All the room first, so that memory that runs out leaves the three in step.
    bytes_.reserve(bytes_.size() + text.size() + 1);
    make_room(starts_, 1);
    make_room(values_, 1);
    if (n == LineCount()) {
        bytes_.append(text).push_back('\0');
        starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
        values_.push_back(value);
        return;
    }
    const std::uint32_t start = starts_[n];
    // Opens a gap of zeros, the last of which stays as the NUL. Lines "ab" and "c" have the starts
    // 0, 3, 5; "xyz" inserted at 1 makes them 0, 3, 3, 5, and the shift by 4 from entry 2 on gives
    // 0, 3, 7, 9.
    bytes_.insert(start, text.size() + 1, '\0');
    text.copy(bytes_.data() + start, text.size());
    starts_.insert(starts_.begin() + n, start);
    values_.insert(values_.begin() + n, value);
    ShiftStarts(n + 1, text.size() + 1, 0);
}

void EdBlockHead::Replace(int n, std::string_view text) {
    const std::size_t old_size = Text(n).size();
    bytes_.replace(starts_[n], old_size, text);
    ShiftStarts(n + 1, text.size(), old_size);
}

void EdBlockHead::Delete(int n, int count) {
    const std::size_t size = starts_[n + count] - starts_[n];
    bytes_.erase(starts_[n], size);
    starts_.erase(starts_.begin() + n, starts_.begin() + n + count);
    values_.erase(values_.begin() + n, values_.begin() + n + count);
    ShiftStarts(n, 0, size);
}

int EdBlockHead::MiddleLine() const {
    const auto middle = std::lower_bound(starts_.begin(), starts_.end(), bytes_.size() / 2);
    // A long last line would give the end entry, where a split moves nothing. Starts 0, 10, 9010
    // have their half at 4505, so entry 2 is found and clamped to 1.
    return std::clamp(static_cast<int>(middle - starts_.begin()), 1, LineCount() - 1);
}

void EdBlockHead::MoveTail(int n, EdBlockHead& other) {
    // The lines are copied before any is deleted, so memory that runs out in this loop leaves this
    // block whole.
    for (int line = n; line < LineCount(); ++line)
        other.Insert(other.LineCount(), Text(line), Value(line));
    Delete(n, LineCount() - n);
}

void EdBlockHead::Trim() {
    starts_.shrink_to_fit();
    values_.shrink_to_fit();
    if (bytes_.capacity() > bytes_.size() + bytes_.size() / 8) bytes_.shrink_to_fit();
}

void EdBlockHead::ShiftStarts(int first, std::size_t added, std::size_t removed) {
    const auto shift = static_cast<std::uint32_t>(added - removed);  // wraps when negative, as it should
    if (shift == 0) return;
    for (auto start = starts_.begin() + first; start != starts_.end(); ++start)
        *start += shift;
}
