// What a canvas draws on.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>

#include "platform/ui/canvas.h"

namespace ui {

struct Canvas::Surface {
    // Gives the painter for the next stroke, or null when that goes nowhere.
    std::function<QPainter*()> painter = [] { return nullptr; };
    Size extent;
    int dots_per_inch = 96;
    const QWidget* widget = nullptr;

    // For a canvas in memory.
    Point origin;
    QImage image;
    QPainter image_painter;
};

namespace qt {

std::unique_ptr<Canvas::Surface> surface_of(QPainter& painter, const QWidget& widget);

// Hears of all text drawn on widgets. The cell width is 0 for a proportional font.
using TextObserver =
    std::function<void(const QWidget* widget, Point at, std::string_view text, int cell_width)>;
void set_text_observer(TextObserver observer);

}  // namespace qt
}  // namespace ui
