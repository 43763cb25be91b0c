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

std::string ConsoleCapture::Captured() const {
    std::string captured = first_;
    if (bytes_left_out_ != 0) {
        char note[96];
        std::snprintf(note, sizeof note, "... %zu lines (%zu bytes) left out ...\r\n", lines_left_out_,
                      bytes_left_out_);
        captured += note;
    }
    for (const std::string& line : latest_) {
        captured += line;
    }
    return captured + line_;
}

void ConsoleCapture::Keep(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view piece = text.substr(0, end == std::string_view::npos ? end : end + 1);
        text.remove_prefix(piece.size());
        line_ += piece;
        if (line_.size() > kLatestRoom) {
            bytes_left_out_ += line_.size() - kLatestRoom;
            line_.erase(0, line_.size() - kLatestRoom);
            // What is left of it comes after the note that says so.
            first_full_ = true;
        }
        if (piece.ends_with('\n')) EndLine();
    }
}

void ConsoleCapture::EndLine() {
    if (!first_full_ && first_.size() + line_.size() <= kKeptStart) {
        first_ += line_;
    } else {
        first_full_ = true;
        latest_size_ += line_.size();
        latest_.push_back(std::move(line_));
        while (latest_size_ > kLatestRoom) {
            ++lines_left_out_;
            bytes_left_out_ += latest_.front().size();
            latest_size_ -= latest_.front().size();
            latest_.pop_front();
        }
    }
    line_.clear();
}
