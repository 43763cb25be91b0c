/*
 * Keeps one caret: the window that has it, its rectangle, and whether it is lit. Nothing is drawn
 * at once; each change invalidates the rectangle, and draw_caret puts the caret in when the window
 * is painted. show_caret hides the caret where it was before it moves it.
 */
#include "platform/ui/qt/caret.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/state.h"
#include "platform/ui/window.h"

namespace ui {
namespace {

struct Caret {
    Window window;
    Rect rect;
    bool lit = false;
    QTimer blink;

    Caret() {
        blink.callOnTimeout([this] { Light(!lit); });
    }

    void Light(bool on) {
        lit = on;
        invalidate(window, rect);
    }
};

Caret& caret() {
    return qt::state<Caret>();
}

}  // namespace

void qt::draw_caret(Window window, QPainter& painter) {
    if (caret().window != window || !caret().lit) return;
    // Difference with white inverts what is there, so the caret shows on dark and light alike.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(to_qt(caret().rect), Qt::white);
}

void show_caret(Window window, const Rect& rect) {
    if (!is_window(window)) return;
    hide_caret(caret().window);
    caret().window = window;
    caret().rect = rect;
    caret().Light(true);
    // A flash time of 1000 ms toggles the caret every 500; with 0 it stays lit.
    if (const int period = QApplication::cursorFlashTime(); period > 0) caret().blink.start(period / 2);
}

void hide_caret(Window window) {
    if (!window || caret().window != window) return;
    // Must come before the window is cleared, since Light invalidates through it.
    caret().Light(false);
    caret().blink.stop();
    caret().window = {};
}

std::optional<Rect> caret_rect(Window window) {
    if (!is_window(window) || caret().window != window) return std::nullopt;
    return caret().rect;
}

}  // namespace ui
