// A list that the user arranges by hand, with its selection.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace dbase {

template <class Item>
struct ListEdit {
    std::vector<Item> items;
    int selection = 0;  // negative for none

    Item* Selected() { return Has(selection) ? &items[selection] : nullptr; }

    // After the selected item, or at the end without one.
    void Insert(Item item) {
        selection = Has(selection) ? selection + 1 : static_cast<int>(items.size());
        items.insert(items.begin() + selection, std::move(item));
    }

    void Remove() {
        selection = std::max(selection, 0);
        if (Has(selection)) items.erase(items.begin() + selection);
        selection = std::max(selection - 1, 0);
    }

    void Move(int step) {
        if (!Has(selection) || !Has(selection + step)) return;
        std::swap(items[selection], items[selection + step]);
        selection += step;
    }

private:
    bool Has(int place) const { return place >= 0 && place < std::ssize(items); }
};

}  // namespace dbase
