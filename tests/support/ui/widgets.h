// What the parts of the driver share: finding Qt's widgets, and sending them the desktop's events.
#pragma once

#include <QEvent>
#include <QWidget>
#include <string>

#include "platform/ui/keys.h"

namespace test {

// The topmost dialog or box, else the frame; null when the layer is stopped.
QWidget* front_widget();

// Without the '&' of its mnemonic and the key after its tab.
std::string plain_text(QString text);

// The point is the widget's. The event enters at its window, as a real one does.
void send_mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
                ui::Modifiers modifiers = {});
void send_click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                ui::Modifiers modifiers = {});
void send_double_click(QWidget* widget, QPoint at);
// To the window in front, unless another is named.
void send_key(QKeyCombination key, const QString& text, const QWidget* target = nullptr);

}  // namespace test
