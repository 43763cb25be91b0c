// A full lint of the generated project, as a whole process, against the time that tcc takes to compile it.
#include <sys/resource.h>

#include "bench/support.h"

namespace {

constexpr int kModules = 100;
constexpr int kFunctions = 50;
constexpr int kRuns = 15;
constexpr double kMemoryBudgetMegabytes = 20;

using Words = std::vector<std::string>;

Words with_modules(Words command, const Words& modules) {
    command.insert(command.end(), modules.begin(), modules.end());
    return command;
}

// The project draws no error, so the lint must exit with 0.
Words lint_command(const Words& modules) {
    return with_modules({DOVIK_PROGRAM_DIR "/run_checker", "-w0", "-e0"}, modules);
}

// Measured from a process that has had no other child.
double peak_megabytes(const Words& command) {
    const std::string result = "C:\\TEMP\\PEAK";
    test::ChildProcess([&] {
        test::run_command(command);
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        test::write_file(result, std::to_string(usage.ru_maxrss));
        return 0;
    }).Wait();
    return std::stod(test::read_file(result)) / 1024;
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    const Words modules = bench::make_c_project("C:\\WORK", kModules, kFunctions);
    const double lint = bench::best_command_seconds(lint_command(modules), kRuns);
    const double tcc =
        bench::best_command_seconds(with_modules({"tcc", "-r", "-o", "all.o"}, modules), kRuns);
    bench::report_ratio("lint 220,000 lines / compile them with tcc", lint, tcc, 1.5);
    bench::report_ratio("peak memory of that lint / its budget", peak_megabytes(lint_command(modules)),
                        kMemoryBudgetMegabytes, 1, "MB");

    const Words larger = bench::make_c_project("C:\\WORK", kModules, 4 * kFunctions);
    bench::report_ratio("lint with four times the functions per module / that lint",
                        bench::best_command_seconds(lint_command(larger), kRuns), lint, 4.6);
}
