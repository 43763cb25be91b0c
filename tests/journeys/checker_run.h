// A run of the checker in the real workbench, on files in C:\WORK.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/sandbox.h"
#include "tests/support/virtual_desktop.h"

namespace test {

// From outside, a run is over when the files that it works with have come and gone.
inline void run_checker(VirtualDesktop& desktop, const std::string& key) {
    constexpr char kWork[] = "C:\\WORK";
    const auto changed = [&] { return std::filesystem::last_write_time(host_path(kWork)); };
    const auto time_before = changed();
    const auto files_before = list_directory(kWork);
    desktop.Press(key);
    desktop.AwaitTitle("Linting Source");
    ASSERT_TRUE(
        eventually([&] { return changed() != time_before && list_directory(kWork) == files_before; }));
    ASSERT_TRUE(eventually([&] {
        desktop.Press("Escape");
        return desktop.ActiveTitle().starts_with("Dovik");
    }));
}

}  // namespace test
