// A full lint of the generated project, as a whole process, against the time that tcc takes to compile it;
// also with a shared header of a system's size, which every module reads again.
#include <sys/resource.h>

#include "bench/support.h"

namespace {

constexpr int kModules = 100;
constexpr int kFunctions = 50;
constexpr int kHeaderPrototypes = 4000;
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

double tcc_seconds(const Words& modules) {
    return bench::best_command_seconds(with_modules({"tcc", "-r", "-o", "all.o"}, modules), kRuns);
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    const Words with_header = bench::make_c_project("C:\\WORK", kModules, kFunctions, kHeaderPrototypes);
    bench::report_ratio("lint with 4,000 prototypes in the shared header / tcc",
                        bench::best_command_seconds(lint_command(with_header), kRuns),
                        tcc_seconds(with_header), 1);

    const Words modules = bench::make_c_project("C:\\WORK", kModules, kFunctions);
    const double lint = bench::best_command_seconds(lint_command(modules), kRuns);
    bench::report_ratio("lint 220,000 lines / compile them with tcc", lint, tcc_seconds(modules), 1);
    bench::report_ratio("peak memory of that lint / its budget", peak_megabytes(lint_command(modules)),
                        kMemoryBudgetMegabytes, 1, "MB");

    const Words larger = bench::make_c_project("C:\\WORK", kModules, 4 * kFunctions);
    bench::report_ratio("lint with four times the functions per module / that lint",
                        bench::best_command_seconds(lint_command(larger), kRuns), lint, 4.6);
}
