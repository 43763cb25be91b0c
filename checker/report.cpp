#include "checker/report.h"

#include "checker/module_context.h"

namespace checker {
namespace {

MessageOrigin origin_at(const ModuleContext& module, const SourcePlace& place) {
    return {module.CurrentFile().display_name, module.CurrentFile().path, place};
}

}  // namespace

void post_message(Severity severity, const SourcePlace* place, Message message, MessageArguments arguments) {
    ModuleContext& module = ModuleContext::Current();
    const MessageOrigin origin = origin_at(module, place ? *place : module.Place());
    switch (severity) {
    case Severity::Warning: return module.messages.Warning(origin, message, arguments);
    case Severity::Error: return module.messages.Error(origin, message, arguments);
    case Severity::InternalError: return module.messages.InternalError(origin, message, arguments);
    }
}

void checker_note(const SourcePlace& place, std::string_view text, std::string_view kind_word) {
    ModuleContext& module = ModuleContext::Current();
    module.messages.Note(origin_at(module, {place.line, place.physical_line}), text, kind_word);
}

}  // namespace checker
