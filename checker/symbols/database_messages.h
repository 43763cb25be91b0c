// How the libraries pass posts its messages, which are about places that symbol files name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "checker/message.h"
#include "checker/symbols/symbol_line.h"

namespace checker {

class MessageList;

// Thrown by a message that finds the list's stop flag set.
struct PassStopped {};

class DatabaseMessages {
public:
    using Arguments = std::initializer_list<MessageArgument>;

    DatabaseMessages(MessageList& list, std::string_view base_directory);

    void database_warning(const SymbolLine& place, Message message, Arguments arguments);
    void database_error(const SymbolLine& place, Message message, Arguments arguments);
    void database_file_error(Message message, std::string_view file);

    // The part of the path below the base directory; all of it when it lies elsewhere.
    std::string_view display_file_name(std::string_view path) const;

private:
    void leave_if_stopped() const;

    MessageList& list_;
    std::string base_prefix_;
};

}  // namespace checker
