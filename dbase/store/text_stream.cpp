/*
 * Holds one text in memory while it is read or changed. OpenText follows the chain of blocks from
 * the text's entry and joins their data; Read and Write then work on that copy alone. Commit
 * writes back from the block of the earliest change on, and releases the replaced blocks only when
 * the new chain and its entry are stored.
 */
#include "dbase/store/text_stream.h"

#include <algorithm>

namespace dbase {

os::Result<TextStream> TextStream::NewText(FileDatabase& store) {
    const os::Result<TextId> id = store.AllocateTextId();
    if (!id) return id.status();
    TextStream stream(store, *id);
    // Makes Commit store the text even if Write is never called.
    stream.first_change_ = 0;
    return stream;
}

os::Result<TextStream> TextStream::OpenText(FileDatabase& store, TextId id) {
    const os::Result<TextEntry> entry = store.LoadEntry(id);
    if (!entry) return entry.status();
    if (store.IsFree(id, *entry)) return os::Error::NotFound;
    TextStream stream(store, id);
    for (int index = entry->first; index != kEndOfChain;) {
        // More blocks than the file has can only be a circle.
        if (std::ssize(stream.blocks_) >= store.Count()) return os::Error::BadFormat;
        const os::Result<TextBlock> block = store.ReadBlock(index);
        if (!block) return block.status();
        stream.blocks_.push_back(index);
        // Taken before the data is added: blocks of 10 and 20 bytes start at 0 and 10.
        stream.block_starts_.push_back(stream.text_.size());
        stream.text_ += block->data;
        index = block->next;
    }
    return stream;
}

std::size_t TextStream::Seek(std::size_t position) {
    // Read and Write rely on the position never being past the end, where substr and replace would
    // throw.
    return position_ = std::min(position, text_.size());
}

std::string TextStream::Read(std::size_t count) {
    std::string piece = text_.substr(position_, count);
    position_ += piece.size();
    return piece;
}

void TextStream::Write(std::string_view data) {
    // The earliest change counts: writes at 50 and then at 20 leave 20. Even empty data cuts the
    // text off here.
    first_change_ = std::min(first_change_.value_or(kEnd), position_);
    text_.replace(position_, kEnd, data);
    position_ = text_.size();
}

os::Status TextStream::Commit() && {
    if (!first_change_) return {};
    // With blocks starting at 0, 100 and 200 and a change at 150, `kept` is 2 and `pivot` 1: the
    // text is rewritten from 100 on, the second block is used again and the third is freed.
    const std::size_t kept = std::ranges::upper_bound(block_starts_, *first_change_) - block_starts_.begin();
    const std::size_t pivot = kept == 0 ? 0 : kept - 1;
    const std::string_view rest = std::string_view(text_).substr(kept == 0 ? 0 : block_starts_[pivot]);

    std::vector<int> blocks(blocks_.begin(), blocks_.begin() + kept);
    // If the rest needs 3 blocks in that example, 1 + 3 - 2 = 2 new ones are allocated.
    os::Status status = store_->AllocateBlocks(pivot + blocks_for(rest) - kept, blocks);
    if (status) status = WriteChain(std::span(blocks).subspan(pivot), rest);
    if (status)
        status = store_->StoreEntry(id_, {blocks.front(), blocks.back(), static_cast<int>(blocks.size())});
    // Freed any earlier, these blocks could be reused while the old chain still leads to them.
    return status ? store_->FreeBlocks(std::span(blocks_).subspan(kept)) : status;
}

os::Status TextStream::Free() && {
    // An entry without blocks looks just like the last free one, which must not join the chain twice.
    if (blocks_.empty()) return {};
    // The entry goes first; if that fails, its blocks must stay.
    const os::Status unlinked = store_->FreeTextId(id_);
    return unlinked ? store_->FreeBlocks(blocks_) : unlinked;
}

// From the back, so that each block is written before the one that leads to it.
os::Status TextStream::WriteChain(std::span<const int> blocks, std::string_view text) {
    int next = kEndOfChain;
    for (std::size_t i = blocks.size(); i-- > 0;) {
        // There must be no more blocks than the text fills, as substr throws for a start beyond
        // the end.
        const std::string_view piece = text.substr(i * TextBlock::kCapacity, TextBlock::kCapacity);
        const os::Status written = store_->WriteBlock(blocks[i], {next, std::string(piece)});
        if (!written) return written;
        next = blocks[i];
    }
    return {};
}

}  // namespace dbase
