// The columns of a query window, which come from a headings setup that the whole team shares.
#pragma once

#include <map>
#include <string>

#include "dbase/queries/field_table.h"
#include "platform/os/status.h"

namespace dbase {

inline constexpr int kDefaultColumnWidth = 50;
inline constexpr int kMinColumnWidth = 5;

// The value of each column is its width in pixels.
class Headings {
public:
    // From the setup of that path, if it is one of the team's; else from the sub-project's first setup, which
    // is made when there is none. When that fails too, the columns are the default ones and the path empty.
    static Headings Read(const std::string& path, const std::string& key);

    const std::string& Path() const { return path_; }
    const Columns& All() const { return columns_; }

    void SetWidth(int column, int width);
    // Changes nothing in the setup but the widths that were set, so that what others saved meanwhile stays.
    os::Status WriteWidths();

private:
    std::string path_;
    Columns columns_;
    std::map<int, int> new_widths_;  // by field position
};

}  // namespace dbase
