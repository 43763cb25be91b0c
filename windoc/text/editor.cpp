/*
 * Stores numbered lines in a row of blocks. Reads and edits of a line go through FindBlock, which
 * leaves the block and the number of its first line in current_; the index inside the block is
 * then the difference. Inserting and replacing may split the block afterwards, and deleting drops
 * the blocks it empties. LineComing and LineGoing run before the bytes change, while the text can
 * still be read.
 */
#include "windoc/text/editor.h"

#include <algorithm>
#include <new>

#include "windoc/text/ed_block.h"

Editor::Editor(std::size_t block_size) : block_size_(block_size) {}

// Defined here because unique_ptr needs the complete EdBlockHead to delete it.
Editor::~Editor() = default;

std::optional<Editor::Line> Editor::GetLine(int n) const {
    if (!HasLine(n)) return std::nullopt;
    // FindBlock moves current_ even in a const method, so first_line may be read only after the
    // call, and two threads can't read one Editor at once without a lock.
    const EdBlockHead& block = FindBlock(n);
    const int index = n - current_.first_line;
    return Line{block.Text(index), block.Value(index)};
}

std::string_view Editor::LineText(int n) const {
    const auto line = GetLine(n);
    return line ? line->text : "";
}

Editor::Value Editor::LineValue(int n) const {
    const auto line = GetLine(n);
    return line ? line->value : 0;
}

Editor::Result Editor::InsertLine(int n, std::string_view text, Value value) {
    if (n < 0 || n > line_count_) return Result::NoSuchLine;
    if (line_count_ >= kMaxLines) return Result::Full;
    // Only the block that takes the line can move its bytes, so a text lying in another block
    // needs no copy. The copy lies in no block, so this recurses once.
    if (!blocks_.empty() && FindBlock(n).Holds(text)) return InsertLine(n, std::string(text), value);

    // A text that grows at its end fills its blocks, where splitting would leave them half empty.
    if (n == line_count_ && (blocks_.empty() || blocks_.back()->UsedBytes() + text.size() >= block_size_))
        AppendBlock();
    LineComing(text);
    blocks_[current_.block]->Insert(n - current_.first_line, text, value);
    ++line_count_;
    SplitCurrentBlock();
    SetModified(ModifiedState::Changed);
    return Result::Ok;
}

Editor::Result Editor::ReplaceLine(int n, std::string_view text, std::optional<Value> value) {
    if (!HasLine(n)) return InsertLine(n, text, value.value_or(0));
    LineGoing(LineText(n));
    LineComing(text);
    EdBlockHead& block = FindBlock(n);
    block.Replace(n - current_.first_line, text);
    if (value) block.SetValue(n - current_.first_line, *value);
    SplitCurrentBlock();
    SetModified(ModifiedState::Changed);
    return Result::Ok;
}

void Editor::DeleteLines(int n, int count) {
    if (!HasLine(n) || count <= 0) return;
    count = std::min(count, line_count_ - n);
    for (int gone = n; gone < n + count; ++gone)
        LineGoing(LineText(gone));
    // The loop above may have left current_ in a later block. line_count_ is lowered after this
    // call, because FindBlock measures from it.
    FindBlock(n);
    line_count_ -= count;

    const auto first = blocks_.begin() + static_cast<std::ptrdiff_t>(current_.block);
    auto block = first;
    for (int index = n - current_.first_line; count > 0; index = 0, ++block) {
        const int here = std::min(count, (*block)->LineCount() - index);
        (*block)->Delete(index, here);
        count -= here;
    }
    blocks_.erase(std::remove_if(first, block, [](const auto& b) { return b->LineCount() == 0; }), block);
    // If the first block went whole, the next one has slid into its index and starts at the same
    // line, so current_ still holds unless no block is left there.
    if (current_.block >= blocks_.size()) current_ = {};
    SetModified(ModifiedState::Changed);
}

Editor::Result Editor::JoinLines(int n) {
    if (!HasLine(n) || !HasLine(n + 1)) return Result::NoSuchLine;
    // Built as a copy, since the deletion and the replacement both end the life of views into the
    // buffer.
    const std::string joined = CopyLine(n).append(LineText(n + 1));
    DeleteLines(n + 1, 1);
    return ReplaceLine(n, joined);
}

Editor::Result Editor::SetLineValue(int n, Value value) {
    if (!HasLine(n)) return Result::NoSuchLine;
    EdBlockHead& block = FindBlock(n);
    block.SetValue(n - current_.first_line, value);
    return Result::Ok;
}

void Editor::Clear() {
    blocks_.clear();
    line_count_ = 0;
    current_ = {};
    modified_ = ModifiedState::Clean;
    LinesReplaced();
}

EdBlockHead& Editor::FindBlock(int n) const {
    if (n >= current_.first_line && n < current_.first_line + blocks_[current_.block]->LineCount())
        return *blocks_[current_.block];

    if (n < current_.first_line - n)
        current_ = {};
    else if (line_count_ - n < n - current_.first_line)
        current_ = {blocks_.size() - 1, line_count_ - blocks_.back()->LineCount()};

    while (n < current_.first_line)
        current_.first_line -= blocks_[--current_.block]->LineCount();
    // Stops at the last block, so n equal to LineCount() lands there. There must be a block at
    // all.
    while (current_.block + 1 < blocks_.size() &&
           n >= current_.first_line + blocks_[current_.block]->LineCount())
        current_.first_line += blocks_[current_.block++]->LineCount();
    return *blocks_[current_.block];
}

void Editor::AppendBlock() {
    if (!blocks_.empty()) blocks_.back()->Trim();
    blocks_.push_back(std::make_unique<EdBlockHead>(block_size_));
    current_ = {blocks_.size() - 1, line_count_};
}

// A line longer than a block stays whole, and ends up in a block of its own. A block that there is no memory
// to split stays whole too: larger, but as good, and the change that grew it is kept.
void Editor::SplitCurrentBlock() noexcept {
    EdBlockHead& block = *blocks_[current_.block];
    if (block.UsedBytes() <= block_size_ || block.LineCount() < 2) return;
    try {
        auto tail = std::make_unique<EdBlockHead>(block_size_ / 2);
        // Room is made before the tail moves: an insert that ran out of memory afterwards would
        // lose the moved lines.
        if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size());
        block.MoveTail(block.MiddleLine(), *tail);
        block.Trim();
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(current_.block) + 1, std::move(tail));
    } catch (const std::bad_alloc&) {
    }
}
