// Printing: a printer's device context with its abort dialog, and a printer of plain lines.
#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/printer.h"
#include "winpp/ui/dc.h"

class WLPrintAbortDialog;

class WLPrinterDC : public WLDC {
public:
    // The default printer; where none is installed, StartDoc asks for the name of a PDF file.
    WLPrinterDC();
    // A print dialog's printer, or std::make_shared<ui::Printer>(pdf_path).
    explicit WLPrinterDC(const std::shared_ptr<ui::Printer>& printer);
    // Abandons a document that was not ended.
    ~WLPrinterDC() override;

    // Selects the font so that it is as large on paper as its description is on the screen.
    void SelectScreenFont(ui::LogFont description);

    // Opens the abort dialog and disables the owner, until the document ends. The dialog counts the pages
    // by itself; with a page count of 0 it shows none.
    void BeginPrinting(WLWin* owner, std::string_view document_name, int page_count);

    [[nodiscard]] virtual ui::Printer::Start StartDoc(std::string_view name);
    // Ends the page. False, like CanGoOn, once the printer failed or the user cancelled.
    virtual bool NewFrame();
    // False when the document was not printed: unless IsAborted, the user should be told.
    [[nodiscard]] virtual bool EndDoc();

    bool IsAborted() const { return aborted_; }
    bool CanGoOn() const { return !aborted_ && !failed_; }

private:
    void LetUserAbort();
    void EndPrinting();

    ui::Printer& printer_;
    std::unique_ptr<WLPrintAbortDialog> abort_dialog_;
    ui::Window owner_;
    ui::Window focus_;
    int frames_ = 0;
    bool started_ = false;
    bool aborted_ = false;
    bool failed_ = false;
};

// Prints one line per row, and starts a new page when one is full.
class WLLinePrinter : public WLPrinterDC {
public:
    using WLPrinterDC::WLPrinterDC;

    // After the font is selected, before anything is printed.
    void MeasurePage();
    int LinesPerPage() const { return lines_per_page_; }
    int Columns() const { return columns_; }
    int LineHeight() const { return line_height_; }
    int CharWidth() const { return char_width_; }
    int InchesToColumns(double inches) const;
    int InchesToLines(double inches) const;

    // A line that begins with a form feed only starts a new page. Returns CanGoOn.
    virtual bool PrintLine(std::string_view text);
    virtual bool NewPage();
    // Ends a page that was begun, too.
    [[nodiscard]] bool EndDoc() override;

protected:
    int CurrentLine() const { return current_line_; }
    void SetCurrentLine(int line) { current_line_ = line; }

private:
    int lines_per_page_ = 1;
    int columns_ = 1;
    int line_height_ = 1;
    int char_width_ = 1;
    int current_line_ = 0;
};
