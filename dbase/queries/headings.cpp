/*
 * Finds the headings setup for a query window, turns its entries into columns and later writes
 * changed widths back. Read fixes the path and the columns; SetWidth changes a column and notes
 * the new width by field; WriteWidths reads the setup again and merges the noted widths into it.
 */
#include "dbase/queries/headings.h"

#include <algorithm>
#include <utility>

#include "dbase/queries/setups.h"

namespace dbase {
namespace {

constexpr std::size_t kMaxColumns = 16;
constexpr int kMaxColumnWidth = 32767;

Setup default_setup(const std::string& key) {
    Setup setup{key, "Default",
                column_entries({{kOriginatorPosition, kDefaultColumnWidth},
                                {kDescriptionPosition, kDefaultColumnWidth}})};
    // When saving fails the path stays empty, and WriteWidths then has nowhere to write and
    // returns success.
    setup.path = save_setup(kHeadingsExtension, key, setup.description, setup.entries).value_or("");
    return setup;
}

Setup find_headings_setup(const std::string& path, const std::string& key) {
    // A path of another kind, or a setup that can't be read, falls through to the list below.
    if (is_setup_path(path, kHeadingsExtension)) {
        if (const os::Result<Setup> named = read_setup(path)) return *named;
    }
    const SetupList setups = LoadSetupList(kHeadingsExtension, key);
    return setups.empty() ? default_setup(key) : setups.front();
}

int usable_width(int width) {
    return std::clamp(width, kMinColumnWidth, kMaxColumnWidth);
}

}  // namespace

Headings Headings::Read(const std::string& path, const std::string& key) {
    const Setup setup = find_headings_setup(path, key);
    Headings headings;
    headings.path_ = setup.path;
    for (const Column& column : read_setup_columns(setup.entries, kDefaultColumnWidth)) {
        // Skips go because a heading needs a real field, whose position later serves as an index.
        // Columns beyond the sixteenth are dropped from the window but stay in the setup.
        if (!column.IsSkip() && headings.columns_.size() < kMaxColumns)
            headings.columns_.push_back({column.field, usable_width(column.value)});
    }
    return headings;
}

void Headings::SetWidth(int column, int width) {
    if (column >= std::ssize(columns_)) return;
    // Noted by field rather than by column number, so the width still finds its column if the
    // setup was rearranged meanwhile. A width of 3 is noted as 5.
    new_widths_[columns_[column].field] = columns_[column].value = usable_width(width);
}

os::Status Headings::WriteWidths() {
    // Emptied before anything can fail, so a failed write is not tried again with the same widths.
    const std::map<int, int> widths = std::exchange(new_widths_, {});
    if (widths.empty() || path_.empty()) return {};
    os::Result<Setup> setup = read_setup(path_);
    // If the setup was deleted meanwhile there is nothing left to update, which counts as success.
    if (!setup) return setup.status().IsMissing() ? os::Status() : setup.status();
    Columns stored = read_setup_columns(setup->entries, kDefaultColumnWidth);
    for (Column& column : stored) {
        if (widths.contains(column.field)) column.value = widths.at(column.field);
    }
    setup->entries = column_entries(stored);
    return write_setup(*setup);
}

}  // namespace dbase
