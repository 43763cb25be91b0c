// Runs the checker inside a test's sandbox, and checks tables of snippets against their exact message lines.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checker/job.h"

namespace test {

// A job over files of the current directory, from the built-in defaults. `options` are words between blanks.
struct CheckerRun {
    explicit CheckerRun(std::vector<std::string> files, std::string_view options = {},
                        checker::CheckerCallbacks callbacks = {});

    // The entries but for the notes that open each module, a line feed between each two.
    std::string Lines() const;

    checker::CheckerConfig config;
    checker::MessageList messages;
    checker::CheckerJob job;
};

// The lines of a whole lint run, the cross-module pass included.
std::string lint_files(std::vector<std::string> files, std::string_view options = {});

// The lines about `source` as the module t.c, without those of the cross-module pass.
std::string lint(std::string_view source, std::string_view options = {});

inline constexpr const char* kSilent = "";

struct Case {
    const char* name;
    const char* source;
    const char* expected;  // as lint() gives it: "Error t.c(1): missing ';'"
    const char* options = "";
};

// Lints each case's source between `before` and `after`.
void expect_cases(std::span<const Case> cases, std::string_view before = {}, std::string_view after = {});

// Compares a file of the sandbox, whose lines must end in CR LF, with one below tests/checker/, whose lines
// end in LF.
void expect_file(std::string_view path, const std::string& expected_name);

}  // namespace test
