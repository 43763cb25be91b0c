// The findings of a run, as the message window shows them: a line of text each, with the place it is about.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/message.h"
#include "checker/source_place.h"
#include "winpp/base/list_source.h"

namespace checker {

class CheckerConfig;
class MessageList;

struct MessageLocation {
    std::string file;  // full path; empty for none
    int line = 0;      // from 1; 0 for none
    int column = 0;    // from 0
    int help_id = 0;   // the message's number; 0 for notes
};

struct MessageEntry {
    std::string text;
    MessageLocation location;
};

// Any of them may be empty.
struct MessageListCallbacks {
    std::function<void()> Yield;  // after every entry
    std::function<void(int in_module, int in_run)> ErrorsChanged;
    std::function<void(int in_module, int in_run)> WarningsChanged;
    std::function<void(MessageList&)> EntryAdded;  // before Yield
};

// What a message is about. Left empty, the message names no file.
struct MessageOrigin {
    std::string_view display_name;
    std::string_view file;
    SourcePlace place;
    HeaderClass header_class = HeaderClass::Source;  // of the file
};

enum class DirectiveKind : std::uint8_t { None, If, Elif };

class MessageList : public WLListSource {
public:
    size_t Count() const override { return entries_.size(); }
    std::string Item(size_t index) const override { return entries_[index].text; }

    void SetCallbacks(MessageListCallbacks callbacks) { callbacks_ = std::move(callbacks); }

    // Whose switches and limits apply; with null there are none. A job sets it for as long as it lives.
    void SetConfig(const CheckerConfig* config) { config_ = config; }

    // Dropped, and not counted, when it is about a header whose class is switched off.
    void Warning(const MessageOrigin& origin, Message message, MessageArguments arguments = {});
    void Error(const MessageOrigin& origin, Message message, MessageArguments arguments = {});

    // Also sets the stop flag.
    void InternalError(const MessageOrigin& origin, Message message, MessageArguments arguments = {});

    // An error about an output of the run. No option or limit holds it back.
    void CannotWrite(std::string_view path, std::string_view reason = {});

    // A free text after a word such as "Checking". It is not counted.
    void Note(const MessageOrigin& origin, std::string_view text, std::string_view kind_word);

    // Appends a finished line. `column` counts from 1, or is 0 for none.
    void Add(std::string text, std::string_view file = {}, int line = 0, int column = 0, int help_id = 0);

    // Empties the list and resets its counts and flags; the callbacks and the configuration stay.
    void Clear();

    // The limits count per module.
    void StartModule();

    const std::vector<MessageEntry>& Entries() const { return entries_; }
    int RunErrors() const { return run_errors_; }
    int RunWarnings() const { return run_warnings_; }

    // Ends the run at the next line of source; a host calls it from a callback when the user breaks off.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }

    // While an #if or #elif expression is evaluated, messages end in " in #if" or " in #elif".
    void SetDirectiveKind(DirectiveKind kind);
    bool InDirective() const { return directive_ != DirectiveKind::None; }
    bool ErrorInDirective() const { return error_in_directive_; }

    // Otherwise they end in " in function NAME", unless the name is empty.
    void SetFunctionContext(std::string_view name) { function_ = name; }

private:
    bool drops_warnings(HeaderClass header_class) const;
    bool admits(bool is_warning) const;
    void count_error();
    void Post(const MessageOrigin& origin, std::string_view kind_word, std::string_view text, int help_id);
    void apply_limits();

    std::vector<MessageEntry> entries_;
    MessageListCallbacks callbacks_;
    const CheckerConfig* config_ = nullptr;
    std::string function_;
    int module_errors_ = 0;
    int run_errors_ = 0;
    int module_warnings_ = 0;
    int run_warnings_ = 0;
    DirectiveKind directive_ = DirectiveKind::None;
    bool error_in_directive_ = false;
    bool stopped_ = false;
};

}  // namespace checker
