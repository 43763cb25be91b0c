#include "redirector/console_capture.h"

#include <cstdio>

void ConsoleCapture::Write(std::string_view output) {
    std::string shown;
    shown.reserve(output.size());
    for (const char c : output) {
        if (c == '\n' && previous_ != '\r') shown += '\r';
        shown += c;
        previous_ = c;
    }
    for (const char c : shown) {
        capture_console_char(c);
    }
    // With nobody watching, the capture still goes on.
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
}

void ConsoleCapture::capture_console_char(char c) {
    captured_ += c;
    if (captured_.size() == kCapacity) captured_.resize(kKeptStart);
}
