/*
 * Moves a buffer's text to a larger block, which ends any pointer into the old one.
 */
#include "checker/preprocessor/text_buffer.h"

#include <algorithm>

namespace checker {

void TextBuffer::grow(std::size_t needed) {
    constexpr std::size_t kSmallestBlock = 256;
    // 300 needed gives 600, so repeated appends stay cheap.
    capacity_ = std::max(kSmallestBlock, 2 * needed);
    auto block = std::make_unique_for_overwrite<char[]>(capacity_);
    std::copy_n(block_.get(), size_, block.get());
    block_ = std::move(block);
}

}  // namespace checker
