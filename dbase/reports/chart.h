// Draws a trend chart, on the screen or on paper.
#pragma once

#include "dbase/reports/report_format.h"
#include "platform/ui/canvas.h"

namespace dbase {

// What the chart plots for a state in a period.
int plotted_value(const ReportFormat& format, const Period& period, int state);

// The font's size is in the canvas's pixels.
void draw_chart(ui::Canvas& canvas, const ui::Rect& area, const ui::LogFont& font,
                const DayStatistics& statistics, const ReportFormat& format);

}  // namespace dbase
