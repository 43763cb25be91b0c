/*
 * Turns findings into lines of text for the message window and keeps the counts that decide when a
 * run must stop. A warning or error is counted first, then admitted or held back by the configured
 * suppression, then worded by Post and stored by Add, which tells the host. The counts therefore
 * include messages that were held back. Errors about outputs skip admission and go straight to
 * Add.
 */
#include "checker/message_list.h"

#include <algorithm>
#include <utility>

#include "checker/config/checker_config.h"

namespace checker {

void MessageList::Warning(const MessageOrigin& origin, Message message, MessageArguments arguments) {
    // Returning ahead of the counters keeps a switched-off header from using up the module's
    // warning limit.
    if (drops_warnings(origin.header_class)) return;
    ++module_warnings_;
    ++run_warnings_;
    if (callbacks_.WarningsChanged) callbacks_.WarningsChanged(module_warnings_, run_warnings_);
    if (admits(true)) Post(origin, "Warning", format_message(message, arguments), static_cast<int>(message));
}

void MessageList::Error(const MessageOrigin& origin, Message message, MessageArguments arguments) {
    count_error();
    if (admits(false)) Post(origin, "Error", format_message(message, arguments), static_cast<int>(message));
}

void MessageList::InternalError(const MessageOrigin& origin, Message message, MessageArguments arguments) {
    count_error();
    if (admits(false))
        Post(origin, "Internal Error", format_message(message, arguments), static_cast<int>(message));
    // Set last: under the default suppression a stopped list admits nothing, so the message itself
    // would be lost.
    Stop();
}

void MessageList::CannotWrite(std::string_view path, std::string_view reason) {
    count_error();
    std::string text = "Error : can't write file '" + std::string(path) + "'";
    if (!reason.empty()) text += ": " + std::string(reason);
    Add(std::move(text));
}

void MessageList::Note(const MessageOrigin& origin, std::string_view text, std::string_view kind_word) {
    if (admits(false)) Post(origin, kind_word, text, 0);
}

void MessageList::Add(std::string text, std::string_view file, int line, int column, int help_id) {
    // Callers count columns from 1, entries from 0: 5 is stored as 4, and both 1 and 0 as 0.
    entries_.push_back({std::move(text), {std::string(file), line, std::max(column - 1, 0), help_id}});
    if (callbacks_.EntryAdded) callbacks_.EntryAdded(*this);
    if (callbacks_.Yield) callbacks_.Yield();
}

void MessageList::Clear() {
    // Just the callbacks and the configuration are carried into the fresh list, so a member added
    // to the class is reset here without further code.
    MessageList empty;
    empty.callbacks_ = std::move(callbacks_);
    empty.config_ = config_;
    *this = std::move(empty);
}

void MessageList::StartModule() {
    module_errors_ = 0;
    module_warnings_ = 0;
    if (callbacks_.ErrorsChanged) callbacks_.ErrorsChanged(0, run_errors_);
    if (callbacks_.WarningsChanged) callbacks_.WarningsChanged(0, run_warnings_);
}

void MessageList::SetDirectiveKind(DirectiveKind kind) {
    directive_ = kind;
    // Cleared even by the call that leaves the directive, so ErrorInDirective must be asked before
    // that.
    error_in_directive_ = false;
}

bool MessageList::drops_warnings(HeaderClass header_class) const {
    if (!config_ || header_class == HeaderClass::Source) return false;
    const bool is_user_header = header_class == HeaderClass::UserHeader;
    return !config_->Switches().IsOn(is_user_header ? Switch::UserHeaders : Switch::SystemHeaders);
}

bool MessageList::admits(bool is_warning) const {
    switch (config_ ? config_->Options().suppression : Suppression::None) {
    case Suppression::AllMessages: return false;
    case Suppression::Warnings: return !is_warning;
    default: return !stopped_;
    }
}

void MessageList::count_error() {
    // Noted before admission, so that ErrorInDirective answers true even when the message is held
    // back.
    error_in_directive_ = InDirective();
    ++module_errors_;
    ++run_errors_;
    if (callbacks_.ErrorsChanged) callbacks_.ErrorsChanged(module_errors_, run_errors_);
}

void MessageList::Post(const MessageOrigin& origin, std::string_view kind_word, std::string_view text,
                       int help_id) {
    std::string line(kind_word);
    line += ' ';
    line += origin.display_name;
    if (origin.place.line != 0) line += '(' + std::to_string(origin.place.line) + ')';
    line += ": ";
    line += text;
    if (InDirective())
        line += directive_ == DirectiveKind::If ? " in #if" : " in #elif";
    else if (!function_.empty())
        line += " in function " + function_;
    Add(std::move(line), origin.file, origin.place.physical_line, origin.place.column, help_id);

    // A module's opening note comes before its counts are reset, and must not trip over the last module's.
    if (help_id != 0) apply_limits();
}

void MessageList::apply_limits() {
    if (!config_ || stopped_) return;
    const OptionRecord& options = config_->Options();
    // A limit of 0 means none. With a limit of 3, the third message is still listed and the
    // closing line follows it.
    const auto reached = [](int count, int limit) { return limit != 0 && count >= limit; };
    if (reached(module_errors_, options.error_limit)) {
        Add("Too many error messages.");
        Stop();
    } else if (!options.MakingLibrary() && reached(module_warnings_, options.warning_limit)) {
        Add("Too many warning messages.");
        Stop();
    }
}

}  // namespace checker
