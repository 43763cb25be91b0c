// Between the program's values and Qt's.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/os/status.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/keys.h"

namespace ui::qt {

inline QString to_qt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
// A text for the screen that may hold a name from the host, which writes UTF-8: as UTF-8 when it holds
// UTF-8 and nothing that UTF-8 can't be, else as Latin-1.
QString to_qt_shown(std::string_view text);

inline QPoint to_qt(Point point) {
    return {point.x, point.y};
}
inline QRect to_qt(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
inline QColor to_qt(Color color) {
    return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

// Latin-1; a text that doesn't fit comes as UTF-8, so that nothing is lost.
std::string from_qt(const QString& text);
inline Point from_qt(QPoint point) {
    return {point.x(), point.y()};
}
inline Size from_qt(QSize size) {
    return {size.width(), size.height()};
}
inline Rect from_qt(const QRect& rect) {
    return Rect::At(from_qt(rect.topLeft()), from_qt(rect.size()));
}
inline Color from_qt(const QColor& color) {
    return rgb(color.red(), color.green(), color.blue());
}
inline Modifiers from_qt(Qt::KeyboardModifiers held) {
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier)};
}

QString with_bare_line_feeds(QString text);
QString with_dos_line_ends(QString text);

// Empty when the path leads nowhere.
QString to_host_path(std::string_view dos_path);
// The file need not exist.
os::Result<std::string> to_dos_path(const QString& host_path);
// Tells the user why to_dos_path refused it.
void report_unusable_path(const QString& host_path, os::Status reason);

}  // namespace ui::qt
