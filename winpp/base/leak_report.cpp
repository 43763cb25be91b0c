#include "winpp/base/leak_report.h"

#include "winpp/base/file.h"
#include "winpp/base/heap.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

namespace {

using Bytes = std::span<const unsigned char>;

constexpr char kCaption[] = "Heap Status";
constexpr size_t kBytesShown = 16;

void write_block(File& log, Bytes block) {
    const auto [segment, offset] = address_halves(block.data());
    log.Printf("%04x:%04x [%u]: ", segment, offset, static_cast<unsigned>(block.size()));
    for (const unsigned char byte : block.first(std::min(block.size(), kBytesShown))) {
        log.Printf(byte >= ' ' && byte <= '~' ? "'%c' " : " %02x ", byte);
    }
    log.Puts("\r\n");
}

os::Status write_log(const std::string& path, const std::vector<std::string>& arguments,
                     const std::vector<Bytes>& blocks, size_t bytes) {
    File log;
    if (const os::Status opened = log.Open(path, os::kCreate); !opened) return opened;
    log.Puts("Program: ");
    for (const std::string& argument : arguments) {
        log.Printf(" %s", argument.c_str());
    }
    log.Puts("\r\n\r\n");
    log.Printf("%u blocks [%ld bytes] not freed:\r\n\r\n", static_cast<unsigned>(blocks.size()),
               static_cast<long>(bytes));
    for (const Bytes block : blocks) {
        write_block(log, block);
    }
    return log.Close();
}

}  // namespace

bool report_heap_leaks(size_t expected_blocks, const std::string& directory,
                       const std::vector<std::string>& arguments) {
    if (heap_block_count() <= expected_blocks) return false;
    const std::vector<Bytes> blocks = heap_newest_blocks(heap_block_count() - expected_blocks);
    const auto count = static_cast<unsigned>(blocks.size());
    size_t bytes = 0;
    for (const Bytes block : blocks) {
        bytes += block.size();
    }

    const std::string path = format_text("%s\\HEAP.LOG", directory.c_str());
    if (write_log(path, arguments, blocks, bytes)) {
        warning_box(kCaption,
                    "There are %u heap blocks still in use allocating %lu bytes of storage. "
                    "A report of these blocks has been written to %s.",
                    count, bytes, path.c_str());
    } else {
        warning_box(kCaption,
                    "There are %u heap blocks still in use allocating %lu bytes of storage. "
                    "A report could not be written.",
                    count, bytes);
    }
    return true;
}
