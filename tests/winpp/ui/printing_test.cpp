// Pages printed to a PDF file, and read back from it.
#include <sstream>

#include "platform/os/clock.h"
#include "platform/ui/loop.h"
#include "tests/support/child_process.h"
#include "tests/winpp/ui/notepad.h"
#include "winpp/base/text.h"
#include "winpp/ui/text_printer.h"

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Each page's lines that aren't blank, with single blanks between their words.
std::vector<Lines> read_pages() {
    std::vector<Lines> pages;
    std::istringstream text(test::run_command({"pdftotext", "-layout", "out.pdf", "-"}).output);
    for (std::string page; std::getline(text, page, '\f');) {
        Lines& lines = pages.emplace_back();
        for (const std::string& line : split(page, "\n")) {
            std::string words;
            for (const std::string& word : split(line, " "))
                words += (words.empty() ? "" : " ") + word;
            lines.push_back(words);
        }
    }
    return pages;
}

Lines numbered_lines(int count) {
    Lines lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(format_text("line%d", i));
    return lines;
}

class Printing : public notepad::Test {
protected:
    void SetUp() override {
        Start();
        printer.emplace(std::make_shared<ui::Printer>("C:\\WORK\\out.pdf"));
        printer->SelectScreenFont({.face = "Courier New", .height = -12});
        printer->SetDefaults("main.c");
    }
    void SetBody(int lines, int columns) {
        printer->format.footer_lines = printer->LinesPerPage() - printer->format.header_lines - lines;
        printer->format.right_margin = printer->Columns() - columns;
        printer->Layout();
    }
    int CountPages(const Lines& lines) {
        return printer->CountPages(static_cast<int>(lines.size()), [&](int i) { return lines[i]; });
    }
    std::vector<Lines> Print(const Lines& lines) {
        EXPECT_EQ(printer->StartDoc("main.c"), ui::Printer::Start::Started);
        for (const std::string& line : lines)
            EXPECT_TRUE(printer->PrintLine(line));
        EXPECT_TRUE(printer->EndDoc());
        return read_pages();
    }

    std::optional<WLTextPrinter> printer;
};

TEST(PageLayouts, TheBodyIsEvenAndAlwaysOnThePage) {
    EXPECT_EQ(PageLayout::For({}, 66, 81).body_lines, 60);
    EXPECT_EQ(PageLayout::For({}, 66, 81).body_columns, 80);
    EXPECT_EQ(PageLayout::For({}, 65, 80).body_lines, 58);
    EXPECT_EQ(PageLayout::For({}, 65, 80).header_lines, 4);

    const PageLayout cramped =
        PageLayout::For({.header_lines = 90, .footer_lines = 90, .left_margin = 99}, 66, 80);
    EXPECT_EQ(cramped.header_lines + cramped.body_lines + cramped.footer_lines, 66);
    EXPECT_EQ(cramped.left_margin + cramped.body_columns, 80);
}

TEST_F(Printing, FullPagesHaveTheirHeadersAndFooters) {
    const int body = printer->Body().body_lines;
    const Lines lines = numbered_lines(body + 1);
    printer->format.footer = "Page %p of %l %x%";
    printer->format.last_page = CountPages(lines);
    const std::vector<Lines> pages = Print(lines);

    const os::LocalTime today = os::to_local_time(os::now());
    const std::string header = format_text("%d/%d/%d - main.c", today.month, today.day, today.year % 100);
    ASSERT_EQ(pages.size(), 2u);
    Lines first(lines.begin(), lines.end() - 1);
    first.insert(first.begin(), header);
    first.push_back("Page 1 of 2 %x%");
    EXPECT_EQ(pages[0], first);
    EXPECT_THAT(pages[1], ElementsAre(header, lines.back(), "Page 2 of 2 %x%"));
}

TEST_F(Printing, NumbersCountSourceLinesAcrossWrapsAndFormFeeds) {
    SetBody(4, 16);
    printer->format.header = "%f";
    printer->format.line_numbers = printer->format.wrap = true;
    printer->SetTabWidth(0);
    const Lines lines{"\f", "a\tbcdefghij", "two", "0123456789ABCDEFGHIJ", "\fnext", "last"};
    EXPECT_EQ(CountPages(lines), 3);
    EXPECT_THAT(Print(lines), ElementsAre(ElementsAre("main.c", "2 a bcdefg", "----> hij", "3 two",
                                                      "4 0123456789", "Page 1"),
                                          ElementsAre("main.c", "----> ABCDEFGHIJ", "Page 2"),
                                          ElementsAre("main.c", "5 next", "6 last", "Page 3")));
}

TEST_F(Printing, WhatFollowsAFormFeedStartsTheNextPage) {
    printer->format.header = "";
    const Lines lines{"one a", "one b", "\ftwo a", "\f", "\f\fthree a", "three b"};
    EXPECT_EQ(CountPages(lines), 3);
    EXPECT_THAT(Print(lines),
                ElementsAre(ElementsAre("one a", "one b", "Page 1"), ElementsAre("two a", "Page 2"),
                            ElementsAre("three a", "three b", "Page 3")));
}

TEST_F(Printing, WithoutWrappingALongLineIsCut) {
    SetBody(4, 4);
    printer->format.header = "";
    EXPECT_THAT(Print({"abcdefgh"}), ElementsAre(ElementsAre("abcd", "Page 1")));
}

TEST_F(Printing, WrappingAdvancesHoweverNarrowThePage) {
    SetBody(4, -5);
    printer->format.header = "";
    printer->format.line_numbers = printer->format.wrap = true;
    EXPECT_THAT(Print({"abc"}), ElementsAre(ElementsAre("1 a", "----> b", "----> c", "Page 1")));
}

TEST_F(Printing, ARangeGivesTheSamePagesAsTheWholeWould) {
    SetBody(2, 6);
    printer->format.header = "";
    printer->format.wrap = true;
    printer->format.first_page = 2;
    printer->format.last_page = 3;
    Lines lines = numbered_lines(9);
    lines[0] += " wraps";
    EXPECT_THAT(Print(lines), ElementsAre(ElementsAre("line2", "line3", "Page 2"),
                                          ElementsAre("line4", "line5", "Page 3")));
}

TEST_F(Printing, TheAbortDialogCountsPagesAndItsCancelAbandonsTheJob) {
    constexpr int kProgress = 565;
    ASSERT_EQ(printer->StartDoc("main.c"), ui::Printer::Start::Started);
    user.Do([&] {
        printer->BeginPrinting(&ActiveNote(), "main.c", 2);
        printer->PrintLine("one");
        printer->EndPage();
    });
    EXPECT_EQ(user.Text(kProgress), "Page 2 of 2");
    EXPECT_FALSE(ui::is_window_enabled(frame->Handle()));

    user.Click("Cancel");
    EXPECT_FALSE(printer->PrintLine("two"));
    EXPECT_FALSE(printer->EndDoc());
    EXPECT_TRUE(printer->IsAborted());
    EXPECT_FALSE(test::exists("out.pdf"));
    user.Type("x");
    EXPECT_EQ(ActiveNote().text, "x");
}

TEST_F(Printing, PlainLinesGoThroughThePrintDialogAndItsPageRange) {
    user.Do([] {
        WLPrintDialog dialog;
        ASSERT_TRUE(dialog.Execute());
        WLLinePrinter lines(dialog.Printer());
        lines.MeasurePage();
        ASSERT_EQ(lines.StartDoc("lines"), ui::Printer::Start::Started);
        for (const char* line : {"one", "\f", "two\tcolumns", "\fthree"})
            lines.PrintLine(line);
        EXPECT_TRUE(lines.EndDoc());
    });
    user.PrintTo("C:\\WORK\\out.pdf", 2, 3);
    EXPECT_THAT(read_pages(), ElementsAre(ElementsAre("two columns"), ElementsAre("three")));
}

}  // namespace
