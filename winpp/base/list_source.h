// The interface through which list and combo boxes fill themselves.
#pragma once

#include <span>
#include <string>

class WLListSource {
public:
    virtual ~WLListSource() = default;
    virtual size_t Count() const = 0;
    virtual std::string Item(size_t index) const = 0;
};

// Presents a constant table of texts.
class StaticStringList : public WLListSource {
public:
    explicit StaticStringList(std::span<const char* const> table) : table_(table) {}

    size_t Count() const override { return table_.size(); }
    std::string Item(size_t index) const override { return table_[index]; }

private:
    std::span<const char* const> table_;
};
