// What the tests of the stores have in common: a team directory, and files spelled out byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dbase/store/retry.h"
#include "dbase/store/session.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/sandbox.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {

// "37 1F 00" as bytes.
inline std::string hex(std::string_view digits) {
    std::string bytes;
    for (const std::string& pair : split(digits, " "))
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}

inline std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

inline std::string padded(std::string text, std::size_t width) {
    text.resize(width);
    return text;
}

// The file with its times of creation and saving blanked.
inline std::string timeless(std::string_view path) {
    return test::read_file(path).replace(16, 8, zeros(8));
}

inline void patch(std::string_view path, std::size_t offset, std::string_view bytes) {
    test::write_file(path, test::read_file(path).replace(offset, bytes.size(), bytes));
}

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        session() = {};
        session().team_settings = {"C:\\TEAM", "ADMIN", "Vp&Qmurk5308"};
        ASSERT_TRUE(make_directories("C:\\TEAM"));
        set_waiter([this](int milliseconds) { long_waits_ += milliseconds == kRetryWaitMilliseconds; });
    }

    void TearDown() override {
        session() = {};
        set_waiter({});
    }

    const ProjectRecord project_{.id = "APOLLO", .name = "Apollo", .sub_projects = {{"CORE", "Core"}}};
    test::RecordedBoxes boxes_;
    int long_waits_ = 0;
};

}  // namespace dbase
