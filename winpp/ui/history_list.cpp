#include "winpp/ui/history_list.h"

#include <algorithm>
#include <new>

#include "winpp/base/text.h"
#include "winpp/ui/settings.h"

HistoryList::HistoryList(std::string name, size_t capacity, Storage storage, Compare compare)
    : name_(std::move(name)), capacity_(capacity), storage_(storage), compare_(compare) {
    if (name_.empty()) return;
    was_read_ = storage_ == Storage::Numbered ? read_numbered_list(*this, capacity_, name_)
                                              : read_joined_list(*this, name_);
}

HistoryList::~HistoryList() {
    if (name_.empty() || !was_read_) return;
    // Without the memory to write it, the list goes unsaved, as with any failed write of the settings.
    try {
        if (storage_ == Storage::Numbered)
            write_numbered_list(*this, name_);
        else
            write_joined_list(*this, name_);
    } catch (const std::bad_alloc&) {
    }
}

void add_to_recent_list(HistoryList& list, std::string text) {
    const auto found = std::ranges::find_if(list, [&](const std::string& entry) {
        return list.IsCaseSensitive() ? entry == text : equal_ignoring_case(entry, text);
    });
    if (found != list.end()) {
        if (found == list.begin()) return;
        list.RemoveAt(found - list.begin());
    }
    if (list.Count() >= list.Capacity()) list.RemoveAt(list.Capacity() - 1);
    list.Insert(std::move(text), 0);
}
