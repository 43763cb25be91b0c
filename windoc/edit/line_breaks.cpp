/*
 * Converts line breaks between the editor's LF and the CR LF outside it, and reads files into the
 * LF form.
 */
#include "windoc/edit/line_breaks.h"

#include "windoc/text/editor.h"
#include "winpp/base/file.h"

std::string with_crlf_breaks(std::string_view text) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') converted += '\r';
        converted += c;
    }
    return converted;
}

std::string with_lf_breaks(std::string_view text) {
    std::string converted;
    char previous = '\0';
    for (const char c : text) {
        // The CR already gave the break, so a LF right behind it is dropped: CR LF CR becomes two
        // LFs.
        if (c != '\n' || previous != '\r') converted += c == '\r' ? '\n' : c;
        previous = c;
    }
    return converted;
}

std::optional<std::string> read_text_file(std::string_view path) {
    FileBuff file;
    if (!file.Open(path, {.share = os::Share::DenyWrite})) return std::nullopt;
    std::string text;
    const bool read = for_each_text_line(file, [&text](std::string_view line, bool ended) {
        text += line;
        if (ended) text += '\n';
        return true;
    });
    // What was gathered before a failed read is dropped.
    return read ? std::optional(std::move(text)) : std::nullopt;
}
