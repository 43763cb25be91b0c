// Drawing the records of a query document as a table, on the screen and on paper.
#pragma once

#include <string>
#include <vector>

#include "dbase/queries/field_table.h"
#include "platform/ui/canvas.h"

class WLTextPrinter;

namespace dbase {

class QueryDocument;

inline constexpr int kScreenDotsPerInch = 96;

// The place of each column in a row, as far as the row goes. The last one takes what is left.
std::vector<ui::Rect> cell_rects(const ui::Rect& row, const Columns& columns,
                                 int dots_per_inch = kScreenDotsPerInch);

// In the canvas's text colour, with a line of its pen between the cells.
void draw_cells(ui::Canvas& canvas, const std::vector<ui::Rect>& rects,
                const std::vector<std::string>& cells);

bool print_table(WLTextPrinter& printer, const QueryDocument& document);

}  // namespace dbase
