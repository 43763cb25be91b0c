// The editor on a million lines of C: opening with colouring, a keystroke with its repaint, opening a
// comment at the top, Replace All, and find in files, also over a hundred thousand small files.
#include <cstdlib>

#include "bench/support.h"
#include "tests/support/ui/driver.h"
#include "windoc/frame/document_frame.h"
#include "windoc/frame/document_main_frame.h"
#include "windoc/view/win_edit.h"
#include "winpp/base/heap.h"
#include "winpp/base/text.h"
#include "winpp/ui/app.h"

namespace {

constexpr char kBigFile[] = "big.c";
constexpr char kSmallFile[] = "small.c";
constexpr int kSmallLines = 100;
// In seconds, the 50 ms of the row labels. It takes the yardstick's place with a limit of 1, so a
// keystroke of 0.04 s gives a ratio of 0.80 and passes.
constexpr double kCommentBudget = 0.05;

// The calls that do the work stand inside the condition, so it must be evaluated in every build;
// an assert would drop them under NDEBUG.
void require(bool condition) {
    if (!condition) std::abort();
}

class Workbench : public DocumentMainFrame {
public:
    Workbench() : DocumentMainFrame(0, "Workbench", 0, false) {
        constexpr ui::Rect kArea{0, 0, 1000, 700};
        CreateParams().menu = ui::Menu({ui::popup("Window", {})});
        CreateParams().rect = kArea;
        Create();
        CreateFileTypes("txt;cpp",
                        [](WLMDIFrame& parent, WLDocument& document, const DocumentPlacement* placement) {
                            return new DocumentFrame("Text", parent, &document, placement);
                        });
        Show();
        Client()->Move(kArea);
    }

    // Pending messages are pumped before the view is returned, so a caller that times this call
    // also times the work that opening left in the queue. The cast to a reference throws if the
    // active frame shows another kind of view.
    WinEdit& OpenView(const char* path) {
        const DocumentPlacement maximized{.maximized = true};
        require(OpenDocument(path, &maximized));
        app().PumpPending();
        return dynamic_cast<WinEdit&>(*ActiveDocumentFrame()->View());
    }
};

// Types the character and takes it back by turns, so the even number of keys leaves the line as it
// was and each run starts from the same text. The fastest run of 200 keys, divided by 200, is the
// mean for one key.
double keystroke_seconds(WinEdit& view, int line, int character = 'x') {
    constexpr int kKeys = 200;
    view.MoveCaret(line, 0, EditKind::Command);
    return bench::best_seconds([&] {
               for (int key = 0; key < kKeys; ++key)
                   view.DoAction(key % 2 == 0 ? character : action::kBackspaceKey, EditKind::Command);
           }) /
           kKeys;
}

double comment_seconds(WinEdit& view) {
    view.MoveCaret(0, 0, EditKind::Command);
    view.DoAction('/', EditKind::Command);
    view.DoAction('*', EditKind::Command);
    return bench::best_seconds([&] { view.DoAction('*', EditKind::Command); }, 5,
                               [&] { view.DoAction(action::kBackspaceKey, EditKind::Command); });
}

// Then a comment opened at the top runs to the end of the text.
void remove_block_comments(Editor& text) {
    // Lines are emptied, not deleted, so the indexes and the line count stay as they were. The
    // inner lines of a longer comment hold neither mark and remain as plain text.
    for (int n = 0; n < text.LineCount(); ++n) {
        const std::string_view line = text.LineText(n);
        if (line.find("/*") != line.npos || line.find("*/") != line.npos)
            require(text.ReplaceLine(n, "") == Editor::Result::Ok);
    }
}

void measure(Workbench& workbench) {
    const double load = bench::best_seconds([] { require(Editor().Load(kBigFile) == Editor::Result::Ok); });
    const double open =
        bench::best_seconds([&] { workbench.OpenView(kBigFile); }, 5, [&] { workbench.CloseAll(true); });
    bench::report_ratio("editor: open with colouring / plain load", open, load, 2);

    WinEdit& big = workbench.OpenView(kBigFile);
    require(big.TextDocument().WriteLines(kSmallFile, 0, kSmallLines) == Editor::Result::Ok);
    // Both keystroke figures are taken before comment_seconds leaves an open comment at the top,
    // which would change the text they are measured on.
    const double at_top = keystroke_seconds(big, 0);
    const double at_end = keystroke_seconds(big, big.Document().LineCount());
    bench::report_ratio("editor: typing /* at the top / 50 ms", comment_seconds(big), kCommentBudget, 1);

    remove_block_comments(big.TextDocument());
    // The lines were replaced in the text and not by actions of the view, so the whole range is
    // scanned again here, outside the timing.
    big.RescanFrom(0, big.Document().LineCount());
    bench::report_ratio("editor: the same with no */ below / 50 ms", comment_seconds(big), kCommentBudget, 1);

    const double in_small = keystroke_seconds(workbench.OpenView(kSmallFile), 0);
    bench::report_ratio("editor: keystroke at the top / in 100 lines", at_top, in_small, 2);
    bench::report_ratio("editor: keystroke at the end / in 100 lines", at_end, in_small, 2);
    // A character above 127 asks how the text holds such characters.
    bench::report_ratio("editor: typing an accented letter at the top / in 100 lines",
                        keystroke_seconds(big, 0, 0xE9),
                        keystroke_seconds(workbench.OpenView(kSmallFile), 0, 0xE9), 2);
}

void measure_replace_all(Workbench& workbench) {
    SearchCommands& search = workbench.Search();
    search.State().find_text = "walker";
    search.State().replace_text = "runner";
    int count = 0;
    const double ours = bench::best_seconds(
        [&] {
            workbench.OpenView(kBigFile);
            search.OnCommand(cmd::kFindNext);
            count = search.ReplaceAll(*workbench.ActiveDocumentFrame());
        },
        5, [&] { workbench.CloseAll(true); });
    // Looks at the last run, whose window is still open because no preparation follows it. One
    // Undo must bring the document back to unmodified, so the whole replacement has to be a single
    // step, and IsModified must be asked after the Undo.
    require(count > 100'000 && workbench.ActiveChild()->Undo() && !workbench.ActiveChild()->IsModified());
    const double vim = bench::best_command_seconds(
        {"vim", "-u", "NONE", "-i", "NONE", "-n", "-es", "-c", "%s/walker/runner/g", "-c", "q!", kBigFile});
    bench::report_ratio("editor: open and Replace All / vim -es", ours, vim, 2);
}

void measure_find_in_files() {
    bench::make_c_project("project", 100, 230);
    const FileSearch search{
        .pattern = "run_99(", .masks = "*.*", .directory = "project", .subdirectories = true};
    int found = 0;
    const double ours = bench::best_seconds(
        [&] { require(find_in_files(search, {.found = [&](const std::string&) { ++found; }}).empty()); });
    require(found > 0);
    const double grep = bench::best_command_seconds({"grep", "-rlF", search.pattern, "project"});
    bench::report_ratio("editor: find in files / grep -rlF", ours, grep, 4);
}

void measure_find_in_small_files() {
    bench::make_small_files("small");
    const FileSearch search{
        .pattern = "run_99(", .masks = "*.*", .directory = "small", .subdirectories = true};
    int searched = 0;
    const double ours = bench::best_seconds([&] {
        require(find_in_files(search, {.searching = [&](const std::string&) { ++searched; },
                                       .found = [](const std::string&) { std::abort(); }})
                    .empty());
    });
    // The default five runs over 100 directories of 1,000 files each. A run that passed files over
    // would leave the sum short.
    require(searched == 5 * 100'000);
    // grep exits with 1 when nothing matches, which is the expected outcome here.
    const double grep = bench::best_command_seconds({"grep", "-rlF", search.pattern, "small"}, 5, 1);
    bench::report_ratio("editor: find in 100,000 files of 1 KB / grep -rlF", ours, grep, 2);
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    bench::make_million_line_file(kBigFile);
    set_heap_check_on_free(false);
    const test::Driver screen;
    WLApp program;
    require(program.Init());
    auto* workbench = new Workbench;
    program.SetMainWindow(workbench);
    measure(*workbench);
    measure_replace_all(*workbench);
    measure_find_in_files();
    measure_find_in_small_files();
}
