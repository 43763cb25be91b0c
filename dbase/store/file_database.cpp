#include "dbase/store/file_database.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "dbase/store/text_stream.h"

namespace dbase {
namespace {

constexpr os::Error kDamaged = os::Error::BadFormat;
constexpr int kIdsPerBlock = 256;
constexpr int kLastSlot = 24;
constexpr std::size_t kEntryLength = 10;
constexpr int kLastDirectoryBlock = std::numeric_limits<TextId>::max() / kIdsPerBlock;

int block_of(TextId id) {
    return id / kIdsPerBlock;
}

int slot_of(TextId id) {
    return id % kIdsPerBlock;
}

void write_entry(ByteWriter& out, const TextEntry& entry) {
    out.I32(entry.first);
    out.I32(entry.last);
    out.U16(std::min<int>(entry.blocks, std::numeric_limits<std::uint16_t>::max()));
}

TextEntry read_entry(ByteReader in) {
    return {in.I32(), in.I32(), in.U16()};
}

void put_entry(TextBlock& directory, int slot, const TextEntry& entry) {
    ByteWriter out;
    write_entry(out, entry);
    directory.data.replace(slot * kEntryLength, kEntryLength, out.Take());
}

std::string encode(const FileDatabaseHeader& header) {
    ByteWriter out;
    out.I32(header.block_count);
    out.I32(header.free_block);
    out.I32(header.free_id);
    write_entry(out, header.directory);
    return out.Take();
}

std::string encode(const TextBlock& block) {
    ByteWriter out;
    out.I32(block.next);
    out.U16(block.data.size());
    out.Bytes(block.data, TextBlock::kCapacity);
    return out.Take();
}

TextBlock blank_block() {
    return {kEndOfChain, std::string(TextBlock::kCapacity, '\0')};
}

}  // namespace

os::Status FileDatabase::Create(std::string_view path, std::string_view creator) {
    return RecordFile::Create(path, creator, kFormat, encode(FileDatabaseHeader{}));
}

bool FileDatabase::OnRead() {
    ByteReader in(HeaderData());
    header_ = {in.I32(), in.I32(), in.I32(), read_entry(in)};
    const auto is_block_or = [&](int none, int index) {
        return index == none || (index >= 0 && index < Count());
    };
    return header_.block_count == Count() && is_block_or(kEndOfChain, header_.free_block) &&
           is_block_or(RecordFileHeader::kNoRecord, header_.directory.last) &&
           header_.directory.first == (Count() == 0 ? RecordFileHeader::kNoRecord : 0) &&
           Header().free_head == RecordFileHeader::kNoRecord;
}

os::Result<std::string> FileDatabase::LoadText(TextId id) {
    if (id == kNoText) return std::string();
    os::Result<TextStream> stream = TextStream::OpenText(*this, id);
    if (!stream) return stream.status();
    return stream->Read();
}

os::Status FileDatabase::WriteText(TextId& id, std::size_t position, std::string_view text) {
    os::Result<TextStream> stream =
        id == kNoText ? TextStream::NewText(*this) : TextStream::OpenText(*this, id);
    if (!stream) return stream.status();
    const TextId stream_id = stream->Id();
    stream->Seek(position);
    stream->Write(text);
    const os::Status status = std::move(*stream).Commit();
    if (status) id = stream_id;
    return status;
}

os::Status FileDatabase::FreeText(TextId id) {
    if (id == kNoText) return {};
    os::Result<TextStream> stream = TextStream::OpenText(*this, id);
    return stream ? std::move(*stream).Free() : stream.status();
}

bool FileDatabase::IsFree(TextId id, const TextEntry& entry) const {
    return id == header_.free_id || (entry.first != kEndOfChain && entry.last == kEndOfChain);
}

// The header reaches the disk with the blocks that are freed next.
os::Status FileDatabase::FreeTextId(TextId id) {
    const os::Status status = StoreEntry(id, {header_.free_id});
    if (status) header_.free_id = id;
    return status;
}

// The header reaches the disk with the blocks that the text gets next.
os::Result<TextId> FileDatabase::AllocateTextId() {
    if (header_.free_id == kNoText) {
        if (const os::Status added = AddDirectoryBlock(); !added) return added;
    }
    const TextId id = header_.free_id;
    const os::Result<TextEntry> entry = LoadEntry(id);
    if (!entry) return entry.status();
    if (entry->last != kEndOfChain || entry->first == id) return kDamaged;
    header_.free_id = entry->first;
    return id;
}

os::Status FileDatabase::AddDirectoryBlock() {
    const os::Result<int> index = AllocateBlock();
    if (!index) return index.status();
    if (*index > kLastDirectoryBlock) return os::Error::DiskFull;
    const int previous = header_.directory.last;
    const bool is_first = previous == RecordFileHeader::kNoRecord;
    if (is_first) header_.directory = {*index, *index, 0};

    TextBlock directory = blank_block();
    TextId free_id = kNoText;
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        put_entry(directory, slot, {free_id});
        free_id = *index * kIdsPerBlock + slot;
    }
    os::Status status = CommitHeader();
    if (status) status = WriteBlock(*index, directory);
    if (status && !is_first) {
        const os::Result<TextBlock> before = ReadBlock(previous);
        status = before ? WriteBlock(previous, {*index, before->data}) : before.status();
    }
    if (!status) return status;
    header_.directory.last = *index;
    ++header_.directory.blocks;
    header_.free_id = free_id;
    return {};
}

os::Result<TextBlock> FileDatabase::ReadDirectoryBlock(TextId id) {
    if (slot_of(id) < 1 || slot_of(id) > kLastSlot) return kDamaged;
    os::Result<TextBlock> directory = ReadBlock(block_of(id));
    if (directory && directory->data.size() != TextBlock::kCapacity) return kDamaged;
    return directory;
}

os::Result<TextEntry> FileDatabase::LoadEntry(TextId id) {
    const os::Result<TextBlock> directory = ReadDirectoryBlock(id);
    if (!directory) return directory.status();
    return read_entry(ByteReader(std::string_view(directory->data).substr(slot_of(id) * kEntryLength)));
}

os::Status FileDatabase::StoreEntry(TextId id, const TextEntry& entry) {
    os::Result<TextBlock> directory = ReadDirectoryBlock(id);
    if (!directory) return directory.status();
    put_entry(*directory, slot_of(id), entry);
    return WriteBlock(block_of(id), *directory);
}

os::Status FileDatabase::AllocateBlocks(std::size_t count, std::vector<int>& blocks) {
    if (count == 0) return {};
    std::unordered_set<int> taken(blocks.begin(), blocks.end());
    for (std::size_t i = 0; i < count; ++i) {
        const os::Result<int> index = AllocateBlock();
        if (!index) return index.status();
        if (!taken.insert(*index).second) return kDamaged;
        blocks.push_back(*index);
    }
    return taken.contains(header_.free_block) ? kDamaged : CommitHeader();
}

// A free block keeps its link until the header no longer lists it.
os::Result<int> FileDatabase::AllocateBlock() {
    const int index = header_.free_block;
    if (index == kEndOfChain) {
        const os::Result<int> added = AddRecord(encode(blank_block()));
        header_.block_count = Count();
        SetHeaderData(encode(header_));
        return added;
    }
    const os::Result<TextBlock> block = ReadBlock(index);
    if (!block) return block.status();
    header_.free_block = block->next;
    return index;
}

os::Status FileDatabase::FreeBlocks(std::span<const int> blocks) {
    if (blocks.empty()) return {};
    for (const int index : blocks) {
        const os::Result<TextBlock> block = ReadBlock(index);
        const os::Status status =
            block ? WriteBlock(index, {header_.free_block, block->data}) : block.status();
        if (!status) return status;
        header_.free_block = index;
    }
    return CommitHeader();
}

os::Result<TextBlock> FileDatabase::ReadBlock(int index) {
    if (index < 0 || index >= Count()) return kDamaged;
    const os::Result<std::string> record = GetRecord(index);
    if (!record) return record.status();
    ByteReader in(*record);
    const int next = in.I32();
    const std::size_t used = in.U16();
    if (next < 0 || next >= Count() || used > TextBlock::kCapacity) return kDamaged;
    return TextBlock{next, std::string(in.Bytes(used))};
}

os::Status FileDatabase::WriteBlock(int index, const TextBlock& block) {
    return PutRecord(index, encode(block));
}

os::Status FileDatabase::CommitHeader() {
    SetHeaderData(encode(header_));
    return WriteHeader();
}

}  // namespace dbase
