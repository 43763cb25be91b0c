// Prints text in pages with a header and a footer, line numbers and wrapped lines.
//
//     printer.SelectScreenFont(font);
//     printer.SetDefaults(name);               // measures the page; then change printer.format
//     printer.Layout();
//     printer.format.last_page = printer.CountPages(count, line_at);
//     StartDoc, BeginPrinting, PrintLine while it returns true, EndDoc
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "winpp/ui/printer.h"

struct PageFormat {
    static constexpr int kNoLastPage = 32767;

    std::string file_name;
    // %d is the date, %f the file name, %p the page and %l the last page.
    std::string header = "%d - %f";
    std::string footer = "Page %p";
    int header_lines = 3;
    int footer_lines = 3;
    int left_margin = 0;  // columns
    int right_margin = 0;
    int first_page = 1;
    int last_page = kNoLastPage;
    bool line_numbers = false;
    bool wrap = false;
};

// The rows and columns that a format leaves for text: even numbers, and at least two whatever the margins.
struct PageLayout {
    static PageLayout For(const PageFormat& format, int lines_per_page, int columns);

    int header_lines = 0;
    int body_lines = 0;
    int footer_lines = 0;
    int left_margin = 0;
    int body_columns = 0;
};

class WLTextPrinter : public WLLinePrinter {
public:
    using WLLinePrinter::WLLinePrinter;

    PageFormat format;

    // Starts afresh at page 1, with the default format, in the font that is selected.
    void SetDefaults(std::string file_name);
    // After any change of the font or the margins.
    void Layout();
    const PageLayout& Body() const { return layout_; }

    // 0 means 4.
    void SetTabWidth(int width);
    std::string ExpandTabs(std::string_view text) const;
    int ExpandedLength(std::string_view text) const { return static_cast<int>(ExpandTabs(text).size()); }

    // The pages that these lines will fill; at least 1.
    int CountPages(int line_count, const std::function<std::string(int)>& line_at);

    bool PrintLine(std::string_view text) override;
    // Does nothing at the top of a page.
    bool EndPage();
    bool NewPage() override { return EndPage(); }

private:
    static constexpr int kDefaultTabWidth = 8;

    bool IsPageWanted() const;
    void StartPage();
    void PrintRow(std::string_view row);
    void PrintHeading(std::string_view heading_format);
    std::string ExpandHeading(std::string_view heading_format) const;

    PageLayout layout_;
    int tab_width_ = kDefaultTabWidth;
    int page_ = 1;
    int source_line_ = 0;
    bool counting_ = false;
};
