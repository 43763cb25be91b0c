// The text store: texts of any length and any bytes, as chains of blocks in a record file, found through
// a directory that is kept in blocks of the same file (docs/file-formats.md).
//
// The writes are so ordered that a process may die between any two of them. A block or an id is taken off
// the header before anything links to it, and given back only after nothing does; the worst outcome is a
// block that nobody uses. In a file on disk every change, header included, is written at once, in that
// order, and Flush waits until the disk holds them all; in one held in memory nothing is written until
// Flush replaces the whole file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/store/record_file.h"
#include "dbase/store/text_id.h"

namespace dbase {

// Block 0 is the first of the directory, so no chain leads to it.
inline constexpr int kEndOfChain = 0;

// The chain is what counts: the last block and the number of blocks follow it, and may lag behind.
struct TextEntry {
    int first = 0;  // of a free entry: the next free id
    int last = 0;
    int blocks = 0;
};

struct TextBlock {
    static constexpr std::size_t kCapacity = 250;

    int next = 0;
    std::string data;
};

// A text that fills its last block exactly is followed by an empty one.
inline std::size_t blocks_for(std::string_view text) {
    return text.size() / TextBlock::kCapacity + 1;
}

struct FileDatabaseHeader {
    int block_count = 0;
    int free_block = 0;
    TextId free_id = kNoText;
    TextEntry directory{RecordFileHeader::kNoRecord, RecordFileHeader::kNoRecord, 0};
};

// A text is safe once Flush has succeeded: store its id in a record only then.
class FileDatabase : public RecordFile {
public:
    static constexpr RecordFormat kFormat{"0047", 22, 256};

    FileDatabase(std::string path, RecordMode mode) : RecordFile(std::move(path), {}, kFormat, mode) {}
    static os::Status Create(std::string_view path, std::string_view creator);

    // The whole text; kNoText is an empty one.
    os::Result<std::string> LoadText(TextId id);
    // For kNoText both make a new text, whose id they put in its place.
    os::Status ReplaceText(TextId& id, std::string_view text) { return WriteText(id, 0, text); }
    os::Status AppendText(TextId& id, std::string_view text) {
        return WriteText(id, std::string::npos, text);
    }
    os::Status FreeText(TextId id);
    // A new text for each, their ids in `ids` in the same order: as many one after the other would give,
    // but with a few writes for all of them. A failure hands out no id.
    os::Status AddTexts(std::span<const std::string_view> texts, std::vector<TextId>& ids);

    os::Status Flush() { return Save(); }

private:
    friend class TextStream;

    bool OnRead() override;
    os::Status WriteText(TextId& id, std::size_t position, std::string_view text);

    bool IsFree(TextId id, const TextEntry& entry) const;
    os::Status FreeTextId(TextId id);
    os::Result<TextId> AllocateTextId();
    os::Status AddDirectoryBlock();
    class NewBlocks;
    os::Result<TextEntry> LoadEntry(TextId id);
    os::Status StoreEntry(TextId id, const TextEntry& entry);
    os::Result<TextBlock> ReadDirectoryBlock(TextId id);

    os::Status AllocateBlocks(std::size_t count, std::vector<int>& blocks);
    os::Result<int> AllocateBlock();
    os::Status FreeBlocks(std::span<const int> blocks);
    os::Result<TextBlock> ReadBlock(int index);
    os::Status WriteBlock(int index, const TextBlock& block);
    os::Status CommitHeader();

    FileDatabaseHeader header_;
};

}  // namespace dbase
