// The working texts of macro expansion, and the cache that spares an allocation for each of them.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace checker {

// Unlike a std::string, it never holds its text inline, so a cursor into it survives a move.
class TextBuffer {
public:
    void Append(char c) {
        reserve(1);
        block_[size_++] = c;
    }

    void Append(std::string_view text) {
        reserve(text.size());
        text.copy(block_.get() + size_, text.size());
        size_ += text.size();
    }

    void Append(const char* begin, const char* end) {
        Append({begin, static_cast<std::size_t>(end - begin)});
    }

    // The text, with a NUL after it.
    const char* Terminated() {
        reserve(0);
        block_[size_] = '\0';
        return block_.get();
    }

    std::string_view View() const { return {block_.get(), size_}; }
    char& operator[](std::size_t index) { return block_[index]; }
    std::size_t Size() const { return size_; }
    bool HasBlock() const { return block_ != nullptr; }
    void Truncate(std::size_t size) { size_ = size; }

private:
    void reserve(std::size_t more) {
        if (size_ + more >= capacity_) grow(size_ + more);
    }
    void grow(std::size_t needed);

    std::unique_ptr<char[]> block_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

class BufferCache {
public:
    // An empty buffer.
    TextBuffer Get() {
        if (spare_.empty()) return {};
        TextBuffer buffer = std::move(spare_.back());
        spare_.pop_back();
        return buffer;
    }

    void Release(TextBuffer buffer) {
        if (!buffer.HasBlock()) return;
        buffer.Truncate(0);
        spare_.push_back(std::move(buffer));
    }

private:
    std::vector<TextBuffer> spare_;
};

}  // namespace checker
