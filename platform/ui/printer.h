// Printing, to a printer or a PDF file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/canvas.h"

namespace ui {

class Printer {
public:
    // The default printer. Where none is installed, StartDoc asks for the name of a PDF file.
    Printer();
    // A PDF file, by its DOS path.
    explicit Printer(std::string_view pdf_path);
    ~Printer();  // abandons a document that was not ended

    // The print dialog; false when cancelled. The page range chosen there is applied by the printer.
    [[nodiscard]] bool Choose();
    std::string Name() const;

    // Measures from the start, and draws between StartDoc and EndDoc. Its tools last from page to page.
    Canvas& Page();

    enum class Start { Started, Cancelled, Failed };
    [[nodiscard]] Start StartDoc(std::string_view name);
    [[nodiscard]] bool EndPage();  // the next page begins only when something is drawn on it
    [[nodiscard]] bool EndDoc();
    void AbortDoc();

private:
    struct Job;
    std::unique_ptr<Job> job_;
};

}  // namespace ui
