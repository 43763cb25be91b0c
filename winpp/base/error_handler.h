// Named tables of error messages, and assertions.
#pragma once

#include <cstdarg>
#include <span>
#include <string>

#include "winpp/base/message.h"

constexpr int kFatalExitCode = 100;

class ErrorHandler {
public:
    // Makes the whole text of the box from the formatted message and what it concerns.
    using Formatter = std::string (*)(const std::string& message, const char* context);

    // Constant, so that a table is ready before any static constructor can need it.
    constexpr ErrorHandler(const char* name, std::span<const char* const> messages,
                           Formatter formatter = nullptr)
        : name_(name), messages_(messages), formatter_(formatter) {}

    // The context may be null. The further arguments are those of the message's format.
    Answer Report(int index, const char* context, ...) const;
    [[noreturn]] void Fatal(int index, ...) const;

private:
    Answer Show(int index, const char* context, va_list arguments) const;

    const char* name_;
    std::span<const char* const> messages_;
    Formatter formatter_;
};

// OK returns to the caller; Cancel ends the program.
void assert_failed(const char* expression, const char* file, unsigned line);

// Returns the condition, so that a caller can back out when the user chooses to go on.
inline bool wl_assert(bool condition, const char* expression, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE()) {
    if (!condition) assert_failed(expression, file, line);
    return condition;
}
