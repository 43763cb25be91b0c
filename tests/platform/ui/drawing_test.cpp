// Text on the grid, pictures and printing.
#include <gmock/gmock.h>

#include "platform/ui/printer.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"
#include "tests/support/ui/driver.h"

using namespace ui;

namespace {

class Drawing : public testing::Test {
protected:
    // The right and bottom edges are left out, so two neighbouring cells can be checked without
    // either one seeing the other's pixels.
    static bool HasInk(const Canvas& canvas, const Rect& area) {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (canvas.Pixel({x, y}) != kWhite) return true;
        return false;
    }

    // Stops with false at the first step that fails and leaves the document unended; what becomes
    // of it is then up to the Printer. The font is a sixth of an inch high whatever the
    // resolution: at 600 dots per inch, height is -100.
    static bool PrintPages(Printer& printer, int pages) {
        if (printer.StartDoc("Test") != Printer::Start::Started) return false;
        printer.Page().tools.font =
            Font({.face = "Courier New", .height = -printer.Page().DotsPerInch() / 6});
        for (int page = 1; page <= pages; ++page) {
            printer.Page().TextOut({0, 0}, "page " + std::to_string(page));
            if (!printer.EndPage()) return false;
        }
        return printer.EndDoc();
    }

    // Line feeds are dropped because they depend on the layout. The form feed that pdftotext puts
    // after each page stays, so the result shows where pages end.
    static std::string PdfText(const std::string& name) {
        std::string text = test::run_command({"pdftotext", "-layout", name, "-"}).output;
        std::erase(text, '\n');
        return text;
    }

    test::Driver user;
};

TEST_F(Drawing, FixedPitchTextStaysOnItsGridAndShowsEveryByte) {
    for (const int height : {-11, -12, -15, 20}) {
        Canvas canvas({0, 0, 3000, 30});
        canvas.tools.font = Font({.face = "Terminal", .height = height});
        const int cell = canvas.Metrics().average_width;
        // Two glyphs, 198 spaces and the bar make 201 bytes, which puts the bar in column 200. An
        // error of a tenth of a pixel per column would move it 20 pixels, well out of its cell.
        canvas.TextOut({0, 0}, "\x01\xAD" + std::string(198, ' ') + "|");
        EXPECT_TRUE(HasInk(canvas, {0, 0, cell, 30}) && HasInk(canvas, {cell, 0, 2 * cell, 30})) << height;
        // Column 2 is not checked, so a glyph that reaches slightly out of column 1 does no harm.
        EXPECT_FALSE(HasInk(canvas, {3 * cell, 0, 200 * cell, 30})) << height;
        EXPECT_TRUE(HasInk(canvas, {200 * cell, 0, 201 * cell, 30})) << height;
    }
}

TEST_F(Drawing, PicturesComeFromSvgOrXpmAndCanLookDisabled) {
    constexpr Picture kPictures[] = {
        {R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#f00"/></svg>)"},
        {"/* XPM */\nstatic char* red[] = {\"1 1 1 1\", \"r c #FF0000\", \"r\"};"}};
    for (const Picture picture : kPictures) {
        // The canvas doesn't start at 0,0, so a picture placed relative to its corner would miss
        // the pixels read below, each 10 right of and 10 below its picture's corner.
        Canvas canvas({100, 50, 148, 74});
        canvas.DrawPicture({100, 50, 124, 74}, picture);
        canvas.DrawPicture({124, 50, 148, 74}, picture, PictureLook::Disabled);
        EXPECT_EQ(canvas.Pixel({110, 60}), rgb(255, 0, 0));
        // White would mean that nothing was drawn, and pure red that the disabled look changed
        // nothing.
        EXPECT_THAT(canvas.Pixel({134, 60}), testing::Not(testing::AnyOf(rgb(255, 0, 0), kWhite)));
    }
}

TEST_F(Drawing, ThePrintDialogsRangeIsApplied) {
    bool printed = false;
    user.Do([&] {
        Printer printer;
        // Choose waits for the dialog, which PrintTo answers below, so `printed` has its final
        // value only after that call.
        printed = printer.Choose() && PrintPages(printer, 4);
    });
    user.PrintTo("out.pdf", 2, 3);
    EXPECT_TRUE(printed);
    // PrintPages still produces all four pages and sees each succeed; the range decides which of
    // them reach the file.
    EXPECT_EQ(PdfText("out.pdf"), "page 2\fpage 3\f");
}

TEST_F(Drawing, WithoutAPrinterTheUserNamesAPdfFile) {
    if (Printer().Name() != "PDF file") GTEST_SKIP() << "this machine has a printer";
    bool printed = false;
    user.Do([&] {
        Printer printer;
        // Without Choose, the question for a file name comes up while PrintPages runs.
        printed = PrintPages(printer, 1);
    });
    user.ChooseFile("named.pdf");
    EXPECT_TRUE(printed);
    EXPECT_EQ(PdfText("named.pdf"), "page 1\f");

    user.Do([&] {
        Printer printer;
        printed = printer.Choose() && PrintPages(printer, 2);
    });
    user.Press("Alt+F Ctrl+A");
    // The typed name replaces the selected one, and the line feed confirms it.
    user.Type(test::host_path("typed.pdf") + "\n");
    EXPECT_EQ(PdfText("typed.pdf"), "page 1\fpage 2\f");
}

TEST_F(Drawing, AFailedOrAbandonedPrintLeavesTheOldFile) {
    test::write_file("out.pdf", "old");
    {
        Printer abandoned("out.pdf");
        // The document is started but never ended, and the Printer goes away at the closing brace.
        EXPECT_EQ(abandoned.StartDoc("Test"), Printer::Start::Started);
    }
    Printer printer("out.pdf");
    // Made after "old" is written, as writes fail for as long as it lives.
    const test::FailingWrite full_disk;
    EXPECT_FALSE(PrintPages(printer, 1));
    EXPECT_EQ(test::read_file("out.pdf"), "old");
}

}  // namespace
