/*
 * Carries text, line ends and file names between the program's byte strings and Qt's QString. Text
 * goes out as Latin-1 where it can and as UTF-8 otherwise, and the path functions pass names
 * through the os layer, whose failures become an empty path or an error for the caller to show.
 */
#include "platform/ui/qt/convert.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/os/drives.h"
#include "platform/os/message_box.h"

namespace ui::qt {

std::string from_qt(const QString& text) {
    // A row of 0 means a code below 256. "é" goes out as the single byte E9, but one "€" in the
    // text turns all of it into UTF-8, where "é" takes two bytes.
    const bool is_latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.row() == 0; });
    return (is_latin1 ? text.toLatin1() : text.toUtf8()).toStdString();
}

QString to_qt_shown(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    const bool has_high_byte = std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
    return has_high_byte && bytes.isValidUtf8() ? QString::fromUtf8(bytes) : to_qt(text);
}

QString with_bare_line_feeds(QString text) {
    return text.replace("\r\n", "\n");
}

QString with_dos_line_ends(QString text) {
    // Existing pairs are reduced first, or "\r\n" would become "\r\r\n".
    return with_bare_line_feeds(std::move(text)).replace("\n", "\r\n");
}

QString to_host_path(std::string_view dos_path) {
    return QFile::decodeName(os::host_path(dos_path).value_or({}).c_str());
}

os::Result<std::string> to_dos_path(const QString& host_path) {
    const QFileInfo file(host_path);
    if (file.exists()) return os::dos_path(QFile::encodeName(host_path).toStdString());

    // A new file will get a lower-case name however it was typed, so only its directory must convert back.
    auto directory = os::dos_path(QFile::encodeName(file.path()).toStdString());
    if (!directory) return directory;
    const std::string name = QFile::encodeName(file.fileName()).toStdString();
    // The host allows these characters in a name, but in a DOS path they would read as separators.
    if (name.find_first_of("\\:") != std::string::npos) return os::Error::BadName;
    return os::full_path(*directory + (directory->ends_with('\\') ? "" : "\\") + name);
}

void report_unusable_path(const QString& host_path, os::Status reason) {
    os::present({.caption = "File Name",
                 .text = "Can't use " + from_qt(host_path) + ": " + reason.Text() + ".",
                 .icon = os::Icon::Exclamation});
}

}  // namespace ui::qt
