// How the parts of the engine post messages about the module being read:
//     checker_warning(Message::DeclaredNotUsed, name);
// Pass one argument for each conversion of the text: a text (or a Message::Word...) for %s, else a number.
#pragma once

#include <array>

#include "checker/message.h"
#include "checker/source_place.h"

namespace checker {

enum class Severity { Warning, Error, InternalError };

// Posts to the list of the current ModuleContext, about a place in one of the module's files: without one,
// the reading position. A warning about a header is let through by the switch for its class.
[[gnu::cold]] void post_message(Severity severity, const FilePlace* at, Message message,
                                MessageArguments arguments);

// Posts a free text, led by `kind_word`, about a line of a file (0: the file as a whole).
void checker_note(const FilePlace& at, std::string_view text, std::string_view kind_word);

template <typename... Arguments>
[[gnu::cold, gnu::noinline]] void post_formatted(Severity severity, const FilePlace* at, Message message,
                                                 const Arguments&... arguments) {
    const std::array<MessageArgument, sizeof...(Arguments)> list{MessageArgument(arguments)...};
    post_message(severity, at, message, list);
}

template <typename... Arguments>
void checker_warning(Message message, const Arguments&... arguments) {
    post_formatted(Severity::Warning, nullptr, message, arguments...);
}

template <typename... Arguments>
void checker_error(Message message, const Arguments&... arguments) {
    post_formatted(Severity::Error, nullptr, message, arguments...);
}

// Also sets the stop flag: the module ends at the next line end, or at once by ModuleContext::Abandon.
template <typename... Arguments>
void checker_internal_error(Message message, const Arguments&... arguments) {
    post_formatted(Severity::InternalError, nullptr, message, arguments...);
}

template <typename... Arguments>
void checker_warning_at(const FilePlace& at, Message message, const Arguments&... arguments) {
    post_formatted(Severity::Warning, &at, message, arguments...);
}

template <typename... Arguments>
void checker_error_at(const FilePlace& at, Message message, const Arguments&... arguments) {
    post_formatted(Severity::Error, &at, message, arguments...);
}

}  // namespace checker
