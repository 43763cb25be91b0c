// What every benchmark program shares. A benchmark measures Dovik and a yardstick in the same run, and
// reports their ratio as one row of the table that scripts/bench prints.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace bench {

// The fastest of several runs, in seconds of wall time. `prepare` runs before each and is not timed.
double best_seconds(const std::function<void()>& action, int runs = 5,
                    const std::function<void()>& prepare = {});

// The fastest runs of two actions, taken in turn so that both meet the same load on the machine. Each
// `prepare` runs before its action and is not timed.
struct TwoTimes {
    double ours, yardstick;
};
TwoTimes best_seconds_in_turn(const std::function<void()>& ours, const std::function<void()>& yardstick,
                              int runs, const std::function<void()>& prepare_ours = {},
                              const std::function<void()>& prepare_yardstick = {});

// The same for a host command, which must exit with at most `max_status`.
double best_command_seconds(const std::vector<std::string>& words, int runs = 5, int max_status = 0);

// A row without a limit, shown beside one that has it.
inline constexpr double kNoLimit = 0;

// Prints a row: the two figures, their ratio, and whether that is within the limit.
void report_ratio(const std::string& what, double ours, double yardstick, double limit,
                  const char* unit = "s");

// Writes the generated C project into a DOS directory, and returns the names of its modules. Extra
// prototypes make its shared header as large as a system's.
std::vector<std::string> make_c_project(const std::string& directory, int modules, int functions = 50,
                                        int prototypes = 0);

// A hundred directories of a thousand files of about 1 KB. Their names are not in lower case, which a
// lookup that ignores case must not pay for with each file.
void make_small_files(const std::string& directory);

// Writes about a million lines of C to a DOS path.
void make_million_line_file(const std::string& path);

}  // namespace bench
