/*
 * Posts messages to a list under file names shortened by the base directory, and ends the pass
 * with an exception once the list is stopped.
 */
#include "checker/symbols/database_messages.h"

#include "checker/message_list.h"
#include "winpp/base/text.h"

namespace checker {

DatabaseMessages::DatabaseMessages(MessageList& list, std::string_view base_directory)
    : list_(list), base_prefix_(base_directory) {
    // With the backslash, "c:\src" shortens "c:\src\a.c" to "a.c" but leaves "c:\srcold\a.c"
    // whole.
    if (!base_prefix_.ends_with('\\')) base_prefix_ += '\\';
}

void DatabaseMessages::database_warning(const SymbolLine& place, Message message, Arguments arguments) {
    leave_if_stopped();
    list_.Warning({display_file_name(place.file), place.file, {place.shown_line, place.physical_line}},
                  message, arguments);
    // Checked again because this very message may have set the flag.
    leave_if_stopped();
}

void DatabaseMessages::database_error(const SymbolLine& place, Message message, Arguments arguments) {
    leave_if_stopped();
    list_.Error({display_file_name(place.file), place.file, {place.shown_line, place.physical_line}}, message,
                arguments);
    leave_if_stopped();
}

void DatabaseMessages::database_file_error(Message message, std::string_view file) {
    // There is no line to point at, so the place is empty and the file's name goes in as the
    // argument.
    database_error({}, message, {file});
}

std::string_view DatabaseMessages::display_file_name(std::string_view path) const {
    return starts_with_ignoring_case(path, base_prefix_) ? path.substr(base_prefix_.size()) : path;
}

void DatabaseMessages::leave_if_stopped() const {
    if (list_.Stopped()) throw PassStopped{};
}

}  // namespace checker
