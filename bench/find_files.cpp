// The Find Files Containing dialog of the workbench over a hundred thousand small files, from the Enter that
// starts its search to the last path it shows, against grep looking through the same files.
#include <cstdlib>

#include "bench/support.h"
#include "shell/app/app_main.h"
#include "tests/support/ui/driver.h"
#include "windoc/search/search_dialogs.h"
#include "winpp/ui/app.h"

namespace {

using namespace search_id;

constexpr char kAbsentText[] = "run_99(";
constexpr int kRuns = 5;

void require(bool condition) {
    if (!condition) std::abort();
}

// Nothing is found, so the dialog closes into the frame.
double dialog_seconds(test::Driver& user) {
    const auto prepare = [&] {
        user.Choose("Search|Find Files Containing...");
        user.Fill(kPattern, kAbsentText);
        user.Fill(kMasks, "*.*");
        user.Fill(kDirectory, "c:\\work\\small");
        user.Check(kSubdirectories);
    };
    const double seconds = bench::best_seconds([&] { user.Press("Enter"); }, kRuns, prepare);
    require(!user.InDialog());
    return seconds;
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    bench::make_small_files("C:\\WORK\\SMALL");
    test::Driver user;
    user.Start([] {
        WLApp application;
        if (application.Init()) shell::app_main(application);
    });
    const double dialog = dialog_seconds(user);
    const double grep = bench::best_command_seconds(
        {"grep", "-rlF", kAbsentText, test::host_path("C:\\WORK\\SMALL")}, kRuns, 1);
    bench::report_ratio("Find Files Containing in 100,000 files of 1 KB / grep -rlF", dialog, grep, 2);
    user.Choose("File|Exit");
}
