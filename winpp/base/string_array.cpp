#include "winpp/base/string_array.h"

#include <algorithm>

#include "platform/os/directory.h"

namespace {

template <class Array, class Projection = std::identity>
std::optional<size_t> index_of(const Array& array, std::string_view text, Projection text_of = {}) {
    const auto found = std::ranges::find(array.items(), text, text_of);
    if (found == array.end()) return std::nullopt;
    return found - array.begin();
}

}  // namespace

void StringArray::Replace(std::string text, size_t index) {
    if (!empty()) (*this)[index < Count() ? index : 0] = std::move(text);
}

void StringArray::Sort() {
    std::sort(begin(), end());
}

std::optional<size_t> StringArray::Find(std::string_view text) const {
    return index_of(*this, text);
}

size_t StringArray::ReadDirectory(std::string_view pattern, Entries entries, const NameTransform& transform) {
    for (const os::FileInfo& found : os::find_files(pattern).value_or({})) {
        if (found.is_directory == (entries == Entries::Directories))
            Add(transform ? transform(found.name) : found.name);
    }
    return Count();
}

void StringPairArray::Sort() {
    std::ranges::stable_sort(begin(), end(), {}, &StringPair::text);
}

std::optional<size_t> StringPairArray::Find(std::string_view text) const {
    return index_of(*this, text, &StringPair::text);
}
