/*
 * Times actions and host commands, prints the comparisons, and generates the files that they work
 * on. best_seconds hands an action to Google Benchmark and reads the times back through a reporter
 * of its own, while best_seconds_in_turn keeps its own clock because it has to alternate two
 * actions. Commands run through run_or_throw, so one that fails ends the measurement with an
 * exception and gives no misleading time. A missed limit is printed and does not change the exit
 * status. The million-line file is put together from the modules of a generated C project.
 */
#include "bench/support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace bench {
namespace {

class FastestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With several repetitions the library also reports aggregates such as the mean and
            // the standard deviation. These must stay out, since a small deviation would pass for
            // the fastest run.
            if (run.run_type == Run::RT_Iteration) seconds.push_back(run.real_accumulated_time);
        }
    }

    std::vector<double> seconds;
};

// A negative status is a failure whatever the caller allows. A max_status of 1 admits a grep that
// finds nothing.
void run_or_throw(const std::vector<std::string>& words, int max_status = 0) {
    const test::CommandResult result = test::run_command(words);
    if (result.status < 0 || result.status > max_status) {
        throw std::runtime_error(words[0] + " failed: " + result.output.substr(0, 1000));
    }
}

}  // namespace

double best_seconds(const std::function<void()>& action, int runs, const std::function<void()>& prepare) {
    benchmark::RegisterBenchmark("action",
                                 [&](benchmark::State& state) {
                                     // The library calls this function once for each repetition,
                                     // and its clock starts at the first KeepRunning, so the
                                     // preparation stays untimed.
                                     if (prepare) prepare();
                                     while (state.KeepRunning()) {
                                         action();
                                     }
                                 })
        ->Iterations(1)
        ->Repetitions(runs);
    FastestRun fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest, "all");
    // The registered function refers to this call's arguments. Left registered, it would run again
    // in the next call, after they are gone.
    benchmark::ClearRegisteredBenchmarks();
    // There must be a time to choose from, so runs has to be at least 1.
    return std::ranges::min(fastest.seconds);
}

TwoTimes best_seconds_in_turn(const std::function<void()>& ours, const std::function<void()>& yardstick,
                              int runs, const std::function<void()>& prepare_ours,
                              const std::function<void()>& prepare_yardstick) {
    // Infinity loses to the first measured time; with no runs it would be returned as it is.
    TwoTimes best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const auto time = [](const std::function<void()>& prepare, const std::function<void()>& action) {
        if (prepare) prepare();
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (int run = 0; run < runs; ++run) {
        best.ours = std::min(best.ours, time(prepare_ours, ours));
        best.yardstick = std::min(best.yardstick, time(prepare_yardstick, yardstick));
    }
    return best;
}

double best_command_seconds(const std::vector<std::string>& words, int runs, int max_status) {
    return best_seconds([&] { run_or_throw(words, max_status); }, runs);
}

void report_ratio(const std::string& what, double ours, double yardstick, double limit, const char* unit) {
    const double ratio = ours / yardstick;
    if (limit == kNoLimit) {
        std::printf("%-66s %9.4g %9.4g %-3s %6.2f %6s\n", what.c_str(), ours, yardstick, unit, ratio, "-");
    } else {
        std::printf("%-66s %9.4g %9.4g %-3s %6.2f %6.2f  %s\n", what.c_str(), ours, yardstick, unit, ratio,
                    limit, ratio <= limit ? "ok" : "MISSED");
    }
    // Rows reach a pipe or a file at once, and are not lost if a later check aborts the program.
    std::fflush(stdout);
}

std::vector<std::string> make_c_project(const std::string& directory, int modules, int functions,
                                        int prototypes) {
    run_or_throw({"python3", DOVIK_SOURCE_DIR "/bench/make_c_project.py", test::host_path(directory),
                  std::to_string(modules), std::to_string(functions), std::to_string(prototypes)});
    std::vector<std::string> names = test::list_directory(directory);
    // The directory also receives the shared header, so the list is cut down to the modules. Names
    // come without the directory, and a .c file that was there before is listed too.
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".c"); });
    return names;
}

void make_million_line_file(const std::string& path) {
    const std::string directory = "C:\\TEMP\\MILLION";
    std::string text;
    for (const std::string& module : make_c_project(directory, 100, 230)) {
        text += test::read_file(directory + '\\' + module);
    }
    test::write_file(path, text);
}

void make_small_files(const std::string& directory) {
    for (int folder = 0; folder < 100; ++folder) {
        char name[32];
        std::snprintf(name, sizeof name, "/Part%02d", folder);
        const std::string host = test::host_path(directory) + name;
        std::filesystem::create_directories(host);
        for (int file = 0; file < 1000; ++file) {
            std::string text;
            for (int line = 0; text.size() < 1000; ++line) {
                text += "static int part" + std::to_string(folder) + "_file" + std::to_string(file) +
                        "_value" + std::to_string(line) + " = " + std::to_string(line * file) + ";\r\n";
            }
            std::snprintf(name, sizeof name, "/File%03d.C", file);
            std::ofstream(host + name, std::ios::binary) << text;
        }
    }
}

}  // namespace bench
