#include "redirector/console_capture.h"

#include <cstdio>

void ConsoleCapture::Write(std::string_view output) {
    std::string shown;
    while (!output.empty()) {
        if (output.front() == '\n' && previous_ != '\r') shown += '\r';
        const std::string_view piece = output.substr(0, output.find('\n', 1));
        shown += piece;
        previous_ = piece.back();
        output.remove_prefix(piece.size());
    }
    Keep(shown);
    // With nobody watching, the capture still goes on.
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
}

void ConsoleCapture::Keep(std::string_view text) {
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, kCapacity - captured_.size());
        captured_ += piece;
        text.remove_prefix(piece.size());
        if (captured_.size() == kCapacity) captured_.resize(kKeptStart);
    }
}
