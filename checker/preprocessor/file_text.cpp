/*
 * Normalizer makes one pass over a single buffer with a read pointer and a write pointer. The
 * write pointer can't overtake the other, because no step writes more than it reads. Each splice
 * or trigraph leaves a note at its offset in the finished text, not in the raw bytes. FileText
 * then cuts the buffer to the new size and sees to the final line feed.
 */
#include "checker/preprocessor/file_text.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace checker {
namespace {

constexpr char kEndOfFileMark = '\x1A';

// Rewrites the text in place: nothing that it resolves grows. Most files need no byte moved.
class Normalizer {
public:
    Normalizer(std::string& text, std::vector<TextNote>& notes)
        : begin_(text.data()), end_(begin_ + text.size()), in_(begin_), out_(begin_), notes_(notes) {}

    // The new size.
    std::size_t Run() {
        while (true) {
            // strcspn also stops at a NUL. The terminator at end_ ends the loop; a NUL before it
            // falls to the default case of resolve_special.
            keep(std::strcspn(in_, "\r\\?\x1A"));
            if (in_ == end_) return offset();
            resolve_special();
        }
    }

private:
    std::size_t offset() const { return static_cast<std::size_t>(out_ - begin_); }

    void keep(std::size_t count) {
        if (out_ != in_) std::memmove(out_, in_, count);
        in_ += count;
        out_ += count;
    }

    void replace(std::size_t count, char c) {
        in_ += count;
        *out_++ = c;
    }

    void resolve_special() {
        switch (*in_) {
        case '\r': return in_[1] == '\n' ? replace(2, '\n') : replace(1, ' ');
        case '\\': return resolve_backslash(1);
        case '?': return resolve_trigraph();
        case kEndOfFileMark: return resolve_end_mark();
        default: return drop_rest_of_line();
        }
    }

    void resolve_backslash(std::size_t length) {
        // A splice writes nothing: a backslash, CR and LF between a and b leave "ab", with the
        // note at the offset of b. A CR that no LF follows is left for the next round.
        const char* const after = in_ + length + (in_[length] == '\r');
        if (*after != '\n') return replace(length, '\\');
        in_ = after + 1;
        notes_.push_back({offset(), TextNote::kSplice});
    }

    void resolve_trigraph() {
        const char replacement = in_[1] == '?' ? replace_trigraph(in_[2]) : '\0';
        if (replacement == '\0') return keep(1);
        notes_.push_back({offset(), in_[2]});
        return replacement == '\\' ? resolve_backslash(3) : replace(3, replacement);
    }

    // As for every DOS text, ^Z ends the line, and alone on a line it ends the file.
    void resolve_end_mark() {
        // out_[-1] exists, because the text starts with a line feed that Run has already kept.
        if (out_[-1] == '\n')
            in_ = end_;
        else
            replace(1, '\n');
    }

    void drop_rest_of_line() {
        const void* const line_end = std::memchr(in_, '\n', static_cast<std::size_t>(end_ - in_));
        in_ = line_end ? static_cast<const char*>(line_end) : end_;
    }

    char* const begin_;
    const char* const end_;
    const char* in_;
    char* out_;
    std::vector<TextNote>& notes_;
};

}  // namespace

char replace_trigraph(char third) {
    constexpr std::string_view kThirds = "=(/)'<!>-";
    constexpr std::string_view kReplacements = "#[\\]^{|}~";
    const std::size_t index = kThirds.find(third);
    return index == std::string_view::npos ? '\0' : kReplacements[index];
}

FileText::FileText(std::string bytes) : text(std::move(bytes)) {
    text.resize(Normalizer(text, notes).Run());
    // A splice at the very end opens a line with nothing on it. That line needs a line feed of its
    // own, even if the text before it ends in one.
    const bool ends_in_splice = !notes.empty() && notes.back().offset == text.size();
    if (text.back() != '\n' || ends_in_splice) text += '\n';
}

}  // namespace checker
