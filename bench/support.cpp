#include "bench/support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

class FastestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) seconds.push_back(run.real_accumulated_time);
        }
    }

    std::vector<double> seconds;
};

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
                                     if (prepare) prepare();
                                     while (state.KeepRunning()) {
                                         action();
                                     }
                                 })
        ->Iterations(1)
        ->Repetitions(runs);
    FastestRun fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest, "all");
    benchmark::ClearRegisteredBenchmarks();
    return std::ranges::min(fastest.seconds);
}

double best_command_seconds(const std::vector<std::string>& words, int runs, int max_status) {
    return best_seconds([&] { run_or_throw(words, max_status); }, runs);
}

void report_ratio(const std::string& what, double ours, double yardstick, double limit, const char* unit) {
    const double ratio = ours / yardstick;
    std::printf("%-66s %9.4g %9.4g %-3s %6.2f %6.2f  %s\n", what.c_str(), ours, yardstick, unit, ratio, limit,
                ratio <= limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

std::vector<std::string> make_c_project(const std::string& directory, int modules, int functions) {
    run_or_throw({"python3", DOVIK_SOURCE_DIR "/bench/make_c_project.py", test::host_path(directory),
                  std::to_string(modules), std::to_string(functions)});
    std::vector<std::string> names = test::list_directory(directory);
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

}  // namespace bench
