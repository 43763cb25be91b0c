// Reads or rewrites one text of a text store.
//
// What is written replaces the text from that position on, and reaches the store with Commit. The block in
// which the change begins is rewritten in place, last of all, and the blocks behind it are new ones, so the
// text goes from old to new with a single write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/store/file_database.h"

namespace dbase {

class TextStream {
public:
    static constexpr std::size_t kEnd = std::string::npos;

    // Both are positioned at the start.
    static os::Result<TextStream> NewText(FileDatabase& store);
    static os::Result<TextStream> OpenText(FileDatabase& store, TextId id);

    TextId Id() const { return id_; }

    // Returns the position reached, which is never beyond the end.
    std::size_t Seek(std::size_t position);
    std::string Read(std::size_t count = kEnd);
    void Write(std::string_view data);

    // Each uses the stream up.
    os::Status Commit() &&;
    os::Status Free() &&;

private:
    TextStream(FileDatabase& store, TextId id) : store_(&store), id_(id) {}

    os::Status WriteChain(std::span<const int> blocks, std::string_view text);

    FileDatabase* store_;
    TextId id_;
    std::vector<int> blocks_;
    std::vector<std::size_t> block_starts_;  // within the stored text
    std::string text_;
    std::size_t position_ = 0;
    std::optional<std::size_t> first_change_;
};

}  // namespace dbase
