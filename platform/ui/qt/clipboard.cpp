// Other programs get Unicode. The exact bytes travel beside it, so that nothing changes between two of our
// own windows.
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/ui/desktop.h"
#include "platform/ui/qt/convert.h"

namespace ui {

using namespace qt;

namespace {

constexpr char kBytesType[] = "application/x-dovik-text";

bool held_by_another_program = false;

const QMimeData* contents() {
    return is_started() ? QGuiApplication::clipboard()->mimeData() : nullptr;
}

}  // namespace

bool clipboard_has_text() {
    const QMimeData* data = contents();
    return data && data->hasText();
}

std::optional<std::string> clipboard_text() {
    const QMimeData* data = contents();
    if (!data || !data->hasText() || held_by_another_program) return std::nullopt;
    if (data->hasFormat(kBytesType)) return data->data(kBytesType).toStdString();
    return from_qt(with_dos_line_ends(data->text()));
}

bool set_clipboard_text(std::string_view text) {
    if (!is_started() || held_by_another_program) return false;
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    auto* data = new QMimeData;
    data->setText(with_bare_line_feeds(bytes.isValidUtf8() ? QString::fromUtf8(bytes) : to_qt(text)));
    data->setData(kBytesType, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    return contents() && contents()->hasFormat(kBytesType);
}

void empty_clipboard() {
    if (is_started() && !held_by_another_program) QGuiApplication::clipboard()->clear();
}

void hold_clipboard(bool held) {
    held_by_another_program = held;
}

}  // namespace ui
