// A most-recently-used list that lives in the settings between runs.
#pragma once

#include <string>

#include "winpp/base/string_array.h"

// Entry 0 is the most recent. Reads itself when it is made and writes itself back when it is destroyed,
// unless it has no name. One whose settings could not be read is not written back, so that what they
// held outlives a passing read error.
class HistoryList : public StringArray {
public:
    enum class Storage { Numbered, Joined };
    enum class Compare { IgnoringCase, Exactly };

    HistoryList(std::string name, size_t capacity, Storage storage = Storage::Numbered,
                Compare compare = Compare::IgnoringCase);
    HistoryList(const HistoryList&) = delete;
    ~HistoryList() override;

    const std::string& Name() const { return name_; }
    size_t Capacity() const { return capacity_; }
    bool IsCaseSensitive() const { return compare_ == Compare::Exactly; }

    // The most recent entry, or an empty text.
    std::string First() const { return empty() ? std::string() : (*this)[0]; }

private:
    std::string name_;
    size_t capacity_;
    Storage storage_;
    Compare compare_;
    bool was_read_ = true;
};

// Makes the text the first entry; an equal one, or else the oldest of a full list, makes room.
void add_to_recent_list(HistoryList& list, std::string text);
