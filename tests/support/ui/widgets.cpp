/*
 * Finds the window in front and feeds mouse and key events into Qt at window level, so that Qt
 * delivers them as it does those of the desktop. Mouse events carry times from a clock kept here
 * instead of real time, so the speed of a test has no say in what counts as a double click.
 */
#include "tests/support/ui/widgets.h"

#include <gtest/gtest.h>

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QApplication>
#include <QWindow>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/focus.h"

namespace test {
namespace {

Qt::KeyboardModifiers to_qt(ui::Modifiers held) {
    Qt::KeyboardModifiers modifiers;
    return modifiers.setFlag(Qt::ShiftModifier, held.shift)
        .setFlag(Qt::ControlModifier, held.control)
        .setFlag(Qt::AltModifier, held.alt);
}

// The time that mouse events carry, which decides whether two clicks are a double one.
int mouse_clock = 0;

// Twice the interval keeps the next press from pairing with an earlier click.
void begin_new_gesture() {
    mouse_clock += 2 * QApplication::doubleClickInterval();
}

void inject_mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
                  ui::Modifiers modifiers) {
    if (!widget || !widget->isVisible())
        return ADD_FAILURE() << "the mouse can't reach a window that isn't shown";
    // An event carries the buttons held after it: a press adds its own, a release removes it, and
    // a move changes nothing.
    Qt::MouseButtons held = QApplication::mouseButtons();
    if (type != QEvent::MouseMove) held.setFlag(button, type == QEvent::MouseButtonPress);
    qt_handleMouseEvent(widget->window()->windowHandle(), widget->mapTo(widget->window(), at),
                        widget->mapToGlobal(at), held, button, type, to_qt(modifiers), ++mouse_clock);
}

}  // namespace

QWidget* front_widget() {
    return qApp ? ui::qt::key_top_level() : nullptr;
}

std::string plain_text(QString text) {
    text = text.section('\t', 0, 0);
    // After a removal the index still moves on, so the second of two ampersands survives: "A && B"
    // becomes "A & B", and "&Open\tCtrl+O" becomes "Open".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '&') text.remove(i, 1);
    return ui::qt::from_qt(text);
}

void send_mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
                ui::Modifiers modifiers) {
    if (qApp && type == QEvent::MouseButtonPress) begin_new_gesture();
    inject_mouse(widget, type, button, at, modifiers);
}

void send_click(QWidget* widget, QPoint at, Qt::MouseButton button, ui::Modifiers modifiers) {
    send_mouse(widget, QEvent::MouseButtonPress, button, at, modifiers);
    // The press may hide the widget, and then there is nothing left to take the release.
    if (widget && widget->isVisible()) send_mouse(widget, QEvent::MouseButtonRelease, button, at, modifiers);
}

void send_double_click(QWidget* widget, QPoint at) {
    send_click(widget, at);
    // Bypasses send_mouse, whose press would start a new gesture; the clock moves on by only one
    // per event, so Qt sees a double click.
    inject_mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, at, {});
    inject_mouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, at, {});
}

void send_key(QKeyCombination key, const QString& text, const QWidget* target) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Looked up anew for each event, since the key press may close the window. The release
        // then goes to the new front window, or is dropped quietly if there is none.
        const QWidget* front = target ? target : front_widget();
        if (!front || !front->isVisible()) {
            if (type == QEvent::KeyPress) ADD_FAILURE() << "no window is shown to take a key";
            return;
        }
        qt_handleKeyEvent(front->windowHandle(), type, key.key(), key.keyboardModifiers(), text);
    }
}

}  // namespace test
