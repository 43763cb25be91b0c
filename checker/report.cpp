/*
 * Turns a place into the names and class of its file, and passes the message with that origin to
 * the list of the current module.
 */
#include "checker/report.h"

#include "checker/module_context.h"

namespace checker {
namespace {

// The place must name a file. The result is built from the SourceFile that the module keeps.
MessageOrigin origin_at(const FilePlace& at) {
    const SourceFile& file = *at.file;
    return {file.display_name, file.path, at.place, file.header_class};
}

}  // namespace

void post_message(Severity severity, const FilePlace* at, Message message, MessageArguments arguments) {
    ModuleContext& module = ModuleContext::Current();
    const MessageOrigin origin = origin_at(at ? *at : module.Here());
    switch (severity) {
    case Severity::Warning: return module.messages.Warning(origin, message, arguments);
    case Severity::Error: return module.messages.Error(origin, message, arguments);
    case Severity::InternalError: return module.messages.InternalError(origin, message, arguments);
    }
}

void checker_note(const FilePlace& at, std::string_view text, std::string_view kind_word) {
    const SourcePlace& place = at.place;
    // Only the two line numbers are passed on, which leaves the column at 0, for none.
    ModuleContext::Current().messages.Note(origin_at({at.file, {place.line, place.physical_line}}), text,
                                           kind_word);
}

}  // namespace checker
