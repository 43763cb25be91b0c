/*
 * Prints a document page by page, on a printer or into a PDF file. Choose sets up the printer and
 * may be run first; StartDoc then opens the document, the program draws on Page and calls EndPage
 * after each page, and EndDoc finishes. The Job holds what these steps share: Qt's printer and
 * painter, the page count and a failure flag. A page outside the chosen range gets no painter, so
 * the program can draw the whole document without knowing the range.
 */
#include "platform/ui/printer.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>

#include "platform/os/file.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/modal.h"
#include "platform/ui/qt/surface.h"

namespace ui {

using namespace qt;

namespace {

constexpr char kUsualPdfName[] = "print.pdf";
constexpr int kDotsPerInch = 600;
constexpr QMarginsF kMarginsInMillimetres(10, 10, 10, 10);

// The dialog also asks the print server to pick the pages, which would pick again among those sent.
void keep_page_range_from_server(QPrinter& printer) {
    const auto kServerOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xFE00);
    QStringList options = printer.printEngine()->property(kServerOptions).toStringList();
    // The list alternates names and values, so the pair goes together: from "copies", "2",
    // "page-ranges", "1-3" the index is 2 and the first two entries stay. A name without a value
    // is left as it is.
    const qsizetype name = options.indexOf("page-ranges");
    if (name < 0 || name + 1 >= options.size()) return;
    options.remove(name, 2);
    printer.printEngine()->setProperty(kServerOptions, options);
}

std::optional<std::string> ask_for_pdf_path() {
    FileRequest request{.title = "Print to File", .name = kUsualPdfName, .filters = {{"PDF Files", "*.pdf"}}};
    return get_save_file_name(request);
}

}  // namespace

struct Printer::Job {
    QPrinter printer{QPrinter::HighResolution};
    // Declared after the printer and so destroyed before it, as a painter must not outlive its
    // device.
    QPainter painter;
    std::string pdf_path;
    // Qt reports no failed write, and would leave half a file: a PDF is made here, then copied.
    QTemporaryFile spool{QDir::tempPath() + "/print-XXXXXX.pdf"};
    int page = 1;
    int sheets = 0;
    bool sheet_begun = false;
    bool failed = false;
    // The canvas owns the surface; this pointer only lets the job reach it. It must stand before
    // canvas, whose initializer uses it.
    Canvas::Surface* surface = new Canvas::Surface;
    Canvas canvas{std::unique_ptr<Canvas::Surface>(surface)};

    Job() {
        printer.setResolution(kDotsPerInch);
        printer.setPageMargins(kMarginsInMillimetres, QPageLayout::Millimeter);
        // The function holds this job's address, so a Job must stay where it was made.
        surface->painter = [this] { return BeginSheet() ? &painter : nullptr; };
        Measure();
    }

    // Run again after the dialog, because another paper or resolution changes the extent that the
    // program lays its pages out by.
    void Measure() {
        surface->dots_per_inch = printer.resolution();
        surface->extent = from_qt(printer.pageLayout().paintRectPixels(printer.resolution()).size());
    }

    bool MakesPdf() const { return !pdf_path.empty() || printer.outputFormat() == QPrinter::PdfFormat; }

    // False when the current page is not to be printed.
    bool BeginSheet() {
        const QPageRanges wanted = printer.pageRanges();
        if (!painter.isActive() || (!wanted.isEmpty() && !wanted.contains(page))) return false;
        // Only the first call for a page counts a sheet, and the first sheet needs no newPage, as
        // begin has opened it. With pages 2-3 wanted, page 1 returns early, page 2 raises sheets
        // from 0 to 1, and page 3 finds 1 and calls newPage.
        if (!std::exchange(sheet_begun, true) && sheets++ > 0 && !printer.newPage()) failed = true;
        return true;
    }
};

Printer::Printer() : job_(std::make_unique<Job>()) {}

Printer::Printer(std::string_view pdf_path) : Printer() {
    job_->pdf_path = pdf_path;
}

Printer::~Printer() {
    AbortDoc();
}

bool Printer::Choose() {
    QPrinter& printer = job_->printer;
    if (job_->MakesPdf()) printer.setOutputFileName(to_host_path(kUsualPdfName));
    QPrintDialog dialog(&printer);
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange |
                      QPrintDialog::PrintShowPageSize);
    // The dialog comes back after a path that cannot be used, until the user picks another or
    // cancels.
    while (run_stock_dialog(dialog)) {
        keep_page_range_from_server(printer);
        job_->Measure();
        job_->pdf_path.clear();
        if (printer.outputFileName().isEmpty()) return true;
        const auto path = to_dos_path(printer.outputFileName());
        job_->pdf_path = path.value_or({});
        if (path) return true;
        report_unusable_path(printer.outputFileName(), path.status());
    }
    return false;
}

std::string Printer::Name() const {
    return job_->MakesPdf() ? "PDF file" : from_qt(job_->printer.printerName());
}

Canvas& Printer::Page() {
    return job_->canvas;
}

Printer::Start Printer::StartDoc(std::string_view name) {
    Job& job = *job_;
    if (job.MakesPdf()) {
        if (job.pdf_path.empty()) job.pdf_path = ask_for_pdf_path().value_or("");
        if (job.pdf_path.empty()) return Start::Cancelled;
        if (!job.spool.open()) return Start::Failed;
        // Qt writes to the spool, while pdf_path keeps the user's choice for EndDoc.
        job.printer.setOutputFileName(job.spool.fileName());
    }
    job.printer.setDocName(to_qt(name));
    job.page = 1;
    job.sheets = 0;
    job.sheet_begun = job.failed = false;
    return job.painter.begin(&job.printer) ? Start::Started : Start::Failed;
}

bool Printer::EndPage() {
    // A page on which nothing was drawn still gets its blank sheet, if it is in the range.
    job_->BeginSheet();
    job_->sheet_begun = false;
    ++job_->page;
    return job_->painter.isActive() && !job_->failed;
}

bool Printer::EndDoc() {
    Job& job = *job_;
    // The painter is ended even when a page has failed, so that the document does not stay open.
    if (!job.painter.isActive() || !job.painter.end() || job.failed) return false;
    if (!job.MakesPdf()) return job.printer.printerState() != QPrinter::Error;
    job.spool.seek(0);
    const QByteArray pdf = job.spool.readAll();
    // A complete PDF ends with this marker, so a spool cut short by a full disk is caught here.
    // The user's file is replaced only after that test.
    return pdf.trimmed().endsWith("%%EOF") && os::replace_file(job.pdf_path, pdf.toStdString());
}

void Printer::AbortDoc() {
    if (!job_->painter.isActive()) return;
    // Aborting comes before end, which would otherwise complete the document. After EndDoc the
    // painter is inactive, so the destructor's call does nothing.
    job_->printer.abort();
    job_->painter.end();
}

}  // namespace ui
