/*
 * Walks scrambled text section by section. An empty line closes a section, and the next line must
 * unscramble to the format line. Each line starts at the key position the one before it left, so
 * lines can't be skipped or read out of order.
 */
#include "checker/symbols/symbol_file_reader.h"

#include <algorithm>

#include "checker/symbols/scrambler.h"

namespace checker {

std::optional<FileLine> SymbolFileReader::Next() {
    while (fault_ == Fault::None && !rest_.empty()) {
        const std::span<char> text = take_line();
        if (text.empty()) {
            // Repeated empty lines count once, and a section cut off by the end of the text isn't
            // counted.
            if (in_module_) ++finished_modules_;
            in_module_ = false;
        } else if (!in_module_) {
            in_module_ = true;
            key_position_ = scramble_text(text, kFormatKey);
            if (!std::ranges::equal(text, kFormatLine)) fault_ = Fault::UnknownFormat;
        } else {
            key_position_ = scramble_text(text, kLineKey, key_position_);
            if (std::optional<FileLine> line = parse_line(text)) return line;
            fault_ = Fault::MalformedLine;
        }
    }
    return std::nullopt;
}

std::span<char> SymbolFileReader::take_line() {
    const std::size_t length =
        std::min(std::string_view(rest_.data(), rest_.size()).find('\n'), rest_.size());
    const std::span<char> line = rest_.first(length);
    rest_ = rest_.subspan(std::min(length + 1, rest_.size()));
    return !line.empty() && line.back() == '\r' ? line.first(length - 1) : line;
}

}  // namespace checker
