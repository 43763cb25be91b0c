#include "dbase/store/file_database.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <set>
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
    char* const at = directory.data.data() + slot * kEntryLength;
    put_u32_at(at, entry.first);
    put_u32_at(at + 4, entry.last);
    put_u16_at(at + 8, std::min<int>(entry.blocks, std::numeric_limits<std::uint16_t>::max()));
}

std::string encode(const FileDatabaseHeader& header) {
    ByteWriter out;
    out.I32(header.block_count);
    out.I32(header.free_block);
    out.I32(header.free_id);
    write_entry(out, header.directory);
    return out.Take();
}

void append_encoded(std::string& blocks, const TextBlock& block) {
    ByteWriter out(std::move(blocks), FileDatabase::kFormat.record_length);
    out.I32(block.next);
    out.U16(block.data.size());
    out.Bytes(block.data, TextBlock::kCapacity);
    blocks = out.Take();
}

std::string encode(const TextBlock& block) {
    std::string bytes;
    append_encoded(bytes, block);
    return bytes;
}

TextBlock blank_block() {
    return {kEndOfChain, std::string(TextBlock::kCapacity, '\0')};
}

}  // namespace

// The contents of the blocks that many new texts take, held until all are known. They then reach the file
// as one write of the blocks added at its end, which nobody sees until the header counts them; the header;
// and the blocks already counted, each of those that take a link last. So the store is whole whenever the
// writer dies, and all it can lose is blocks and ids that nobody uses.
class FileDatabase::NewBlocks {
public:
    explicit NewBlocks(FileDatabase& store)
        : store_(store), header_(store.header_), first_added_(store.Count()) {}

    // A free id, its entry still marked free; a directory block is added when none is left.
    os::Result<TextId> TakeId() {
        if (header_.free_id == kNoText) {
            const os::Status grown = AddDirectoryBlock();
            if (!grown) return grown;
        }
        const TextId id = header_.free_id;
        if (slot_of(id) < 1 || slot_of(id) > kLastSlot) return kDamaged;
        const os::Result<TextBlock*> directory = Directory(block_of(id));
        if (!directory) return directory.status();
        const TextEntry free =
            read_entry(ByteReader(std::string_view((*directory)->data).substr(slot_of(id) * kEntryLength)));
        if (free.last != kEndOfChain || free.first == id) return kDamaged;
        header_.free_id = free.first;
        return id;
    }

    // The text in a chain of blocks of its own, which the id's entry then leads to.
    os::Status WriteChain(TextId id, std::string_view text) {
        std::vector<Taken> chain;
        for (std::size_t i = blocks_for(text); i > 0; --i) {
            const os::Result<Taken> taken = Take();
            if (!taken) return taken.status();
            chain.push_back(*taken);
        }
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const std::string_view piece =
                text.substr(std::min(text.size(), i * TextBlock::kCapacity), TextBlock::kCapacity);
            *chain[i].block = {i + 1 < chain.size() ? chain[i + 1].index : kEndOfChain, std::string(piece)};
        }
        const os::Result<TextBlock*> directory = Directory(block_of(id));
        if (!directory) return directory.status();
        put_entry(**directory, slot_of(id),
                  {chain.front().index, chain.back().index, static_cast<int>(chain.size())});
        return {};
    }

    os::Status Write() {
        if (taken_.contains(header_.free_block)) return kDamaged;
        std::string added;
        added.reserve(added_.size() * kFormat.record_length);
        for (const TextBlock& block : added_)
            append_encoded(added, block);
        os::Status status = store_.AddRecords(added);
        if (!status) return status;
        header_.block_count = store_.Count();
        store_.header_ = header_;
        status = store_.CommitHeader();
        // The texts' own blocks before the directory blocks that lead to them.
        for (const bool directories : {false, true}) {
            for (const auto& [index, block] : changed_) {
                if (status && directories_.contains(index) == directories)
                    status = store_.WriteBlock(index, block);
            }
        }
        return status;
    }

private:
    struct Taken {
        int index;
        TextBlock* block;  // as it will be written
    };

    // From the free chain first, as AllocateBlock takes them.
    os::Result<Taken> Take() {
        const int index = header_.free_block;
        if (index == kEndOfChain) {
            TextBlock& block = added_.emplace_back(blank_block());
            return Taken{first_added_ + static_cast<int>(added_.size()) - 1, &block};
        }
        const os::Result<TextBlock*> block = At(index);
        if (!block) return block.status();
        if (!taken_.insert(index).second) return kDamaged;
        header_.free_block = (*block)->next;
        return Taken{index, *block};
    }

    // A block of the file as it will be written; one that is counted already is read first.
    os::Result<TextBlock*> At(int index) {
        if (index >= first_added_) return &added_.at(index - first_added_);
        auto [place, is_new] = changed_.try_emplace(index);
        if (is_new) {
            os::Result<TextBlock> block = store_.ReadBlock(index);
            if (!block) {
                changed_.erase(place);
                return block.status();
            }
            place->second = std::move(*block);
        }
        return &place->second;
    }

    os::Result<TextBlock*> Directory(int index) {
        const os::Result<TextBlock*> directory = At(index);
        if (!directory) return directory;
        if ((*directory)->data.size() != TextBlock::kCapacity) return kDamaged;
        directories_.insert(index);
        return directory;
    }

    // Its ids go onto the free list, and the last directory block leads to it.
    os::Status AddDirectoryBlock() {
        const os::Result<Taken> taken = Take();
        if (!taken) return taken.status();
        if (taken->index > kLastDirectoryBlock) return os::Error::DiskFull;
        const int previous = header_.directory.last;
        if (previous == RecordFileHeader::kNoRecord) {
            header_.directory = {taken->index, taken->index, 0};
        } else {
            const os::Result<TextBlock*> before = At(previous);
            if (!before) return before.status();
            (*before)->next = taken->index;
            directories_.insert(previous);
        }
        *taken->block = blank_block();
        for (int slot = 1; slot <= kLastSlot; ++slot) {
            put_entry(*taken->block, slot, {header_.free_id});
            header_.free_id = taken->index * kIdsPerBlock + slot;
        }
        header_.directory.last = taken->index;
        ++header_.directory.blocks;
        return {};
    }

    FileDatabase& store_;
    FileDatabaseHeader header_;
    const int first_added_;
    std::deque<TextBlock> added_;
    std::map<int, TextBlock> changed_;
    std::set<int> taken_;
    std::set<int> directories_;
};

os::Status FileDatabase::AddTexts(std::span<const std::string_view> texts, std::vector<TextId>& ids) {
    if (texts.empty()) return {};
    NewBlocks blocks(*this);
    std::vector<TextId> new_ids;
    new_ids.reserve(texts.size());
    for (const std::string_view text : texts) {
        const os::Result<TextId> id = blocks.TakeId();
        if (!id) return id.status();
        const os::Status chained = blocks.WriteChain(*id, text);
        if (!chained) return chained;
        new_ids.push_back(*id);
    }
    const os::Status written = blocks.Write();
    if (written) ids = std::move(new_ids);
    return written;
}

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
