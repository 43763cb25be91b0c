// Keys go through the queue, so that the program sees each one first and in order. What it leaves is
// replayed to Qt's widgets.
#pragma once

#include <QEvent>
#include <QString>

#include "platform/ui/message.h"

class QKeyEvent;

namespace ui {

struct KeyStroke {
    QEvent::Type type = QEvent::KeyPress;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool repeated = false;
};

namespace qt {

void queue_key(const QKeyEvent& event);
// Text that an input method composed for one of the program's panes.
void queue_composed_text(Window window, const QString& text);

// The default procedure for key messages.
void default_key_action(const Message& message);

}  // namespace qt
}  // namespace ui
