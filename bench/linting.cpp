// What the workbench adds to a checker run, with its progress dialog and message window on the screen.
#include <cstdlib>

#include "bench/support.h"
#include "platform/ui/controls.h"
#include "shell/app/app_main.h"
#include "shell/checking/message_win.h"
#include "shell/frame/edit_main_frame.h"
#include "tests/support/ui/driver.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"

namespace {

constexpr char kRunChecker[] = DOVIK_PROGRAM_DIR "/run_checker";
constexpr int kFewFindings = 5'000;
constexpr int kManyFindings = 20'000;
constexpr int kRuns = 15;

// From the key to the end of the run.
double lint_seconds(test::Driver& user, const std::string& path) {
    shell::EditMainFrame& frame = *shell::main_frame();
    // A run counts as ended once the button with the id IDOK reads "OK", so the time includes the
    // progress dialog up to that point.
    const auto lint = [&] {
        user.Press("F9");
        user.WaitUntil([&] { return user.Text(ui::IDOK) == "OK"; });
    };
    // The dialog of the run before is still open and is closed here, untimed; before the first run
    // there is none.
    const auto prepare = [&] {
        if (user.InDialog()) user.Click("OK");
        user.Do([&] { frame.OpenDocument(path, nullptr); });
    };
    const double seconds = bench::best_seconds(lint, kRuns, prepare);
    const int rows = ui::list_count(frame.MessageWindow()->Item(shell::ListWindow::kListId));
    // A stopped run, or a window with fewer rows than there are messages, would give a time for
    // less work than the row claims.
    if (frame.Messages().Stopped() || rows != std::ssize(frame.Messages().Entries())) std::abort();
    // No preparation follows the last run, so its dialog has to be closed here before the caller
    // goes on.
    user.Click("OK");
    return seconds;
}

double findings_seconds(test::Driver& user, int count) {
    std::string source;
    for (int i = 0; i < count; ++i) {
        source += format_text("static int unused%d;\n", i);
    }
    const std::string name = format_text("findings%d", count);
    test::write_file(name + ".c", source);
    test::write_file(name + ".dvn", "-w0\n" + name + ".c\n");
    const double seconds = lint_seconds(user, name + ".dvn");
    // Each unused variable must draw exactly one warning, or the two counts compared in main would
    // not be in the proportion of 4 to 1.
    if (shell::main_frame()->Messages().RunWarnings() != count) std::abort();
    return seconds;
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    std::vector<std::string> words = bench::make_c_project("C:\\WORK", 100);
    words.insert(words.begin(), {"-w0", "-e0"});
    test::write_file("all.dvn", join_texts(words, "\n"));
    // The program's path goes in front after the project file is written, so the same words serve
    // as the file's lines and then as the command.
    words.insert(words.begin(), kRunChecker);
    const double alone = bench::best_command_seconds(words, kRuns);

    test::Driver user;
    user.Start([] {
        WLApp application;
        if (application.Init()) shell::app_main(application);
    });
    user.Choose("Lint|Message");
    bench::report_ratio("Lint of 220,000 lines in the workbench : run_checker", lint_seconds(user, "all.dvn"),
                        alone, 1.5);

    const double few = findings_seconds(user, kFewFindings);
    // Growth in proportion gives a ratio of 1. The limit of 1.5 lets 20,000 findings take up to
    // six times as long as 5,000.
    bench::report_ratio("20,000 findings in the message window : 4 times 5,000",
                        findings_seconds(user, kManyFindings), few * kManyFindings / kFewFindings, 1.5);
    user.Choose("File|Exit");
}
