/*
 * Turns an error number into a message by its place in a table, then adds the file's name to it.
 */
#include "winpp/base/text_document_errors.h"

#include "winpp/base/error_handler.h"
#include "winpp/base/text.h"

namespace {

// Indexed by TextDocumentError, so both must keep the same order: LineNotFound is 4, "Can't find
// line in".
constexpr const char* kMessages[] = {
    "",
    "Could not read",
    "Could not write",
    "Too many lines in",
    "Can't find line in",
    "Sharing violation reading",
    "DOS error %d in",
};

std::string name_the_file(const std::string& message, const char* file_name) {
    return format_text("%s file %s", message.c_str(), file_name);
}

constexpr ErrorHandler kErrors("WLTextDocument", kMessages, name_the_file);

}  // namespace

void report_text_document_error(TextDocumentError error, const std::string& file_name, int dos_code) {
    kErrors.Report(static_cast<int>(error), file_name.c_str(), dos_code);
}
