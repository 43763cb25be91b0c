// The line buffer on a million lines of C: loading and saving against vim, memory against the size of
// the file, and an edit at the end against one at the top.
#include <malloc.h>

#include <cstdlib>

#include "bench/support.h"
#include "windoc/text/editor.h"

namespace {

constexpr char kFile[] = "big.c";
constexpr char kCopy[] = "copy.c";

void require(Editor::Result result) {
    if (result != Editor::Result::Ok) std::abort();
}

// The commands must end by leaving vim: in this silent mode it would otherwise go on to read
// commands from its input.
double vim_seconds(const std::string& commands) {
    return bench::best_command_seconds(
        {"vim", "-u", "NONE", "-i", "NONE", "-n", "-es", "-c", commands, test::host_path(kFile)});
}

// Large blocks are mapped outside the arenas and counted in hblkhd alone, so both counts are
// needed for a text of this size.
double heap_megabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// Each round deletes the line it inserted, so the text ends as it began. The two calls in main can
// therefore share one text, in whichever order they are evaluated.
double edit_seconds(Editor& text, int n) {
    return bench::best_seconds([&] {
        for (int round = 0; round < 100'000; ++round) {
            require(text.InsertLine(n, "int added;"));
            require(text.ReplaceLine(n, "int added = 1;"));
            text.DeleteLines(n, 1);
        }
    });
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    bench::make_million_line_file(kFile);

    const double load = bench::best_seconds([] { require(Editor().Load(kFile)); });
    bench::report_ratio("line buffer: load / vim", load, vim_seconds("q!"), 1);

    const double load_and_save = bench::best_seconds([] {
        Editor text;
        require(text.Load(kFile));
        require(text.Save(kCopy));
    });
    bench::report_ratio("line buffer: load and save / vim", load_and_save,
                        vim_seconds("w! " + test::host_path(kCopy) + " | q!"), 1);

    const double file_megabytes = static_cast<double>(test::read_file(kFile).size()) / 1e6;
    // Taken after the timed editors are gone and before this one exists, so the difference is what
    // the loaded text holds.
    const double before = heap_megabytes();
    Editor text;
    require(text.Load(kFile));
    bench::report_ratio("line buffer: memory / file size", heap_megabytes() - before, file_megabytes, 1.5,
                        "MB");

    bench::report_ratio("line buffer: edit at the last line / at the first",
                        edit_seconds(text, text.LineCount() - 1), edit_seconds(text, 0), 2);
}
