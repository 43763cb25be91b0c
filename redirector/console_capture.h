// Shows what a command writes, as a console would, and keeps a bounded copy of it.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class ConsoleCapture {
public:
    static constexpr size_t kCapacity = 48 * 1024;
    // The first messages matter most: they are kept up to here, and then the latest lines.
    static constexpr size_t kKeptStart = 32 * 1024;

    // A bare LF becomes CR LF.
    void Write(std::string_view output);
    // Whole lines: the first ones, a line that says how much was left out between, if anything was, and
    // the last ones.
    std::string Captured() const;

private:
    static constexpr size_t kLatestRoom = kCapacity - kKeptStart;

    void Keep(std::string_view text);
    void EndLine();

    std::string first_;
    bool first_full_ = false;
    std::deque<std::string> latest_;
    size_t latest_size_ = 0;
    // Never longer than the room for the latest lines: the front of a longer one goes first.
    std::string line_;
    size_t lines_left_out_ = 0;
    size_t bytes_left_out_ = 0;
    char previous_ = '\0';
};
