/*
 * Runs the checker on sandbox files and turns its message list into plain text that tests can
 * compare whole. lint() writes its source as t.c, builds a CheckerRun, checks it and returns
 * Lines(); expect_cases() repeats that for each row of a table.
 */
#include "tests/checker/support/snippets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"
#include "platform/os/environment.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

bool opens_module(const checker::MessageEntry& entry) {
    return entry.location.help_id == 0 && entry.text.ends_with(": ");
}

}  // namespace

// The job receives the addresses of config and messages, so both must be declared before it in the
// struct, to be built first and destroyed last.
CheckerRun::CheckerRun(std::vector<std::string> files, std::string_view options,
                       checker::CheckerCallbacks callbacks)
    : job(os::split(options, " "), std::move(files), messages, std::move(callbacks), os::current_directory(),
          os::program_directory(), &config) {}

std::string CheckerRun::Lines() const {
    std::string lines;
    for (const checker::MessageEntry& entry : messages.Entries()) {
        if (!opens_module(entry)) lines += (lines.empty() ? "" : "\n") + entry.text;
    }
    return lines;
}

std::string lint_files(std::vector<std::string> files, std::string_view options) {
    CheckerRun run(std::move(files), options);
    run.job.Check();
    return run.Lines();
}

std::string lint(std::string_view source, std::string_view options) {
    write_file("t.c", source);
    std::optional<std::string> module_lines;
    // Optional, because the callback refers to the run and must exist before the run is built.
    std::optional<CheckerRun> run;
    const auto module_started = [&](const std::string& name) {
        // The first module with another name marks the end of the messages about t.c; the guard
        // keeps later modules from replacing that snapshot.
        if (name != "t.c" && !module_lines) module_lines = run->Lines();
    };
    run.emplace(std::vector<std::string>{"t.c"}, options,
                checker::CheckerCallbacks{.ModuleStarted = module_started});
    run->job.Check();
    return module_lines.value_or(run->Lines());
}

void expect_cases(std::span<const Case> cases, std::string_view before, std::string_view after) {
    for (const Case& each : cases) {
        const std::string source = std::string(before) + each.source + std::string(after);
        EXPECT_EQ(lint(source, each.options), each.expected) << each.name << ":\n" << source;
    }
}

void expect_file(std::string_view path, const std::string& expected_name) {
    const std::string expected_path = DOVIK_SOURCE_DIR "/tests/checker/" + expected_name;
    std::string actual = read_file(path);
    // Equal counts show up a bare LF or a stray CR, which erasing the CRs below would hide.
    EXPECT_EQ(std::ranges::count(actual, '\r'), std::ranges::count(actual, '\n')) << path;
    std::erase(actual, '\r');
    EXPECT_EQ(actual, read_host_file(expected_path)) << path;
}

}  // namespace test
