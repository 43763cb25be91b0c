// Printing text as Page Setup says.
#pragma once

#include <functional>
#include <string>

#include "winpp/ui/text_printer.h"

class WLWin;

struct PrintSettings {
    bool number_lines = false;
    bool wrap_lines = false;
    std::string header = "%f - %d";
    std::string footer = "Page %p of %l";
    // Inches, as the user typed them.
    std::string left_margin = "0.50";
    std::string right_margin = "0.50";
    std::string top_margin = "0.50";
    std::string bottom_margin = "0.50";
};

inline PrintSettings print_settings;

// A margin's text in hundredths of an inch; further decimals are dropped.
int margin_hundredths(std::string_view inches);

// Begins a document of that name, in the print font and with the user's headings and margins. False when
// the user cancelled, or has been told that the printer failed.
[[nodiscard]] bool start_print_job(WLTextPrinter& printer, const std::string& file_name);

// Ends the document, and tells the user if it could not be printed.
bool end_print_job(WLPrinterDC& printer);

// A whole job, with its abort dialog.
bool print_lines(WLTextPrinter& printer, const std::string& file_name, int tab_width, int line_count,
                 const std::function<std::string(int)>& line_at);
