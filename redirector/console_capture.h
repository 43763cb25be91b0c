// Shows what a command writes, as a console would, and keeps a bounded copy of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ConsoleCapture {
public:
    static constexpr size_t kCapacity = 48 * 1024;
    // Once the buffer is full, later output starts again from here: the first messages matter most.
    static constexpr size_t kKeptStart = 32 * 1024;

    // A bare LF becomes CR LF.
    void Write(std::string_view output);
    const std::string& Captured() const { return captured_; }

private:
    void Keep(std::string_view text);

    std::string captured_;
    char previous_ = '\0';
};
