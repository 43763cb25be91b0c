// Other programs get Unicode, read from the bytes as the text's encoding says. The exact bytes travel beside
// it under the name of that encoding, so that nothing changes between two of our own texts that agree.
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/ui/desktop.h"
#include "platform/ui/qt/convert.h"

namespace ui {

using namespace qt;

namespace {

const char* bytes_type(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "application/x-dovik-text-utf-8" : "application/x-dovik-text";
}

bool held_by_another_program = false;

// Null while is_started() is false, so callers check before they read.
const QMimeData* contents() {
    return is_started() ? QGuiApplication::clipboard()->mimeData() : nullptr;
}

}  // namespace

bool clipboard_has_text() {
    const QMimeData* data = contents();
    return data && data->hasText();
}

// Prefers the exact bytes, but only under the type of the encoding asked for. A text stored in the
// other encoding goes through Unicode, as one from another program does, and gets DOS line ends.
std::optional<std::string> clipboard_text(TextEncoding encoding) {
    const QMimeData* data = contents();
    if (!data || !data->hasText() || held_by_another_program) return std::nullopt;
    if (data->hasFormat(bytes_type(encoding))) return data->data(bytes_type(encoding)).toStdString();
    const QString text = with_dos_line_ends(data->text());
    return encoding == TextEncoding::Utf8 ? text.toUtf8().toStdString() : from_qt(text);
}

bool set_clipboard_text(std::string_view text, TextEncoding encoding) {
    if (!is_started() || held_by_another_program) return false;
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Bytes that are not valid UTF-8 go through to_qt for the Unicode copy, while the exact bytes
    // are still stored under the UTF-8 type.
    const bool is_utf8 = encoding == TextEncoding::Utf8 && bytes.isValidUtf8();
    auto* data = new QMimeData;
    data->setText(with_bare_line_feeds(is_utf8 ? QString::fromUtf8(bytes) : to_qt(text)));
    data->setData(bytes_type(encoding), bytes);
    // The clipboard owns data from here on.
    QGuiApplication::clipboard()->setMimeData(data);
    // Read back, as setMimeData returns nothing that would tell whether the clipboard took the
    // data.
    return contents() && contents()->hasFormat(bytes_type(encoding));
}

void empty_clipboard() {
    if (is_started() && !held_by_another_program) QGuiApplication::clipboard()->clear();
}

// While held, clipboard_text finds nothing, set_clipboard_text fails and empty_clipboard does
// nothing. clipboard_has_text and the two functions for text elsewhere take no notice.
void hold_clipboard(bool held) {
    held_by_another_program = held;
}

std::string clipboard_text_elsewhere() {
    const QMimeData* data = contents();
    return data ? data->text().toUtf8().toStdString() : std::string();
}

void set_clipboard_text_elsewhere(std::string_view utf8) {
    if (is_started())
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace ui
