/*
 * Tests the store that keeps texts as chains of 256-byte blocks, found through directory blocks in
 * the same file. The fixture creates an empty store and opens it, and the tests then compare ids,
 * block counts and raw bytes with values worked out by hand. A random run checks the store against
 * a plain map, both on disk and in memory. The last tests patch links and lengths in the file and
 * expect BadFormat instead of a wrong text.
 */
#include "dbase/store/file_database.h"

#include <map>
#include <random>

#include "tests/dbase/store/store_test.h"

namespace dbase {
namespace {

constexpr char kPath[] = "C:\\TEAM\\TEXTS.~FI";
// Here the file holds the number of the first free block, behind its header and a 4-byte block
// count.
constexpr std::size_t kFreeBlockOffset = 38 + 4;

// A block is a 4-byte link, a 2-byte length and 250 bytes of text.
constexpr std::size_t block_offset(int block) {
    return 38 + 22 + block * 256;
}

class TextStore : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(FileDatabase::Create(kPath, "ANN") && store_.Open());
    }

    TextId Add(std::string_view text) {
        TextId id = kNoText;
        EXPECT_TRUE(store_.ReplaceText(id, text));
        return id;
    }

    FileDatabase store_{kPath, kKeptOpen};
};

TEST_F(TextStore, HandsOutIdsFromTheTopOfEachDirectoryBlock) {
    for (TextId expected = 24; expected >= 1; --expected)
        EXPECT_EQ(Add("text"), expected);
    // An id is its directory block times 256 plus the entry. The directory and 24 texts took
    // blocks 0 to 24, so the next directory is block 25, hex 19, to which block 0 must now link.
    EXPECT_EQ(Add("text"), 25 * 256 + 24);
    EXPECT_EQ(test::read_file(kPath).substr(block_offset(0), 4), hex("19 00 00 00"));
}

TEST_F(TextStore, ATextThatFillsItsLastBlockIsFollowedByAnEmptyOne) {
    ASSERT_EQ(store_.Count(), 0);
    Add(std::string(250, 'a'));
    // The directory, the full block and the empty one. A text of 249 bytes then adds just one
    // block.
    EXPECT_EQ(store_.Count(), 3);
    const std::string bytes = test::read_file(kPath);
    EXPECT_EQ(bytes.substr(block_offset(1), 6), hex("02 00 00 00  FA 00"));
    EXPECT_EQ(bytes.substr(block_offset(2) + 4, 2), hex("00 00"));
    Add(std::string(249, 'b'));
    EXPECT_EQ(store_.Count(), 4);
}

TEST_F(TextStore, ReusesWhatShorterAndFreedTextsGiveBack) {
    TextId id = Add(std::string(600, 'a'));
    ASSERT_TRUE(store_.ReplaceText(id, std::string(100, 'b')));
    const TextId other = Add(std::string(300, 'c'));
    ASSERT_TRUE(store_.FreeText(other));
    EXPECT_FALSE(store_.LoadText(other));
    EXPECT_EQ(Add(std::string(300, 'd')), other);
    // The 600 bytes took blocks 1 to 3, and cutting them to 100 freed two. Both later texts of 300
    // bytes fit into those two, so the file stays at four blocks.
    EXPECT_EQ(store_.Count(), 4);
    EXPECT_EQ(*store_.LoadText(id), std::string(100, 'b'));
}

TEST_F(TextStore, AgreesWithAModelOnDiskAndInMemory) {
    ASSERT_TRUE(FileDatabase::Create("C:\\TEAM\\MAIL.~TX", "ANN"));
    FileDatabase in_memory("C:\\TEAM\\MAIL.~TX", kInMemory);
    for (FileDatabase* store : {&store_, &in_memory}) {
        ASSERT_TRUE(store->Open());
        std::mt19937 random(7);
        std::map<TextId, std::string> model;
        for (int step = 0; step < 600; ++step) {
            // Lengths are multiples of 125 up to 875, so many texts end exactly on the 250-byte
            // limit of a block.
            std::string text(random() % 8 * 125, '\0');
            for (char& c : text)
                c = static_cast<char>(random());
            TextId id = model.empty() ? kNoText : std::next(model.begin(), random() % model.size())->first;
            // Actions 0 and 1 add a text, 2 replaces one, 3 appends and 4 frees. While the model
            // is empty, only adding is possible.
            const int action = id == kNoText ? 0 : random() % 5;
            if (action < 2) id = kNoText;
            if (action == 4) {
                ASSERT_TRUE(store->FreeText(id));
                model.erase(id);
            } else {
                ASSERT_TRUE(action == 3 ? store->AppendText(id, text) : store->ReplaceText(id, text));
                model[id] = action == 3 ? model[id] + text : text;
            }
        }
        ASSERT_TRUE(store->Flush() && store->Open());
        for (const auto& [id, text] : model)
            EXPECT_EQ(store->LoadText(id).value_or("?"), text);
    }
}

TEST_F(TextStore, DamagedChainsAndIdsAreRefused) {
    TextId id = Add(std::string(600, 'a'));
    // A negative id, an entry past 24, a block that holds text instead of a directory, and block
    // 4, which is past the end.
    for (const TextId bad : {-1, 25, 256, 4 * 256 + 1})
        EXPECT_EQ(store_.LoadText(bad).error(), os::Error::BadFormat);
    // The last block in turn links back to block 1, links past the end, and claims 251 bytes where
    // 250 fit.
    for (const char* last_block : {"01 00 00 00  01 00", "09 00 00 00  01 00", "00 00 00 00  FB 00"}) {
        patch(kPath, block_offset(3), hex(last_block));
        EXPECT_EQ(store_.LoadText(id).error(), os::Error::BadFormat);
        EXPECT_FALSE(store_.AppendText(id, "more") || store_.FreeText(id));
    }
}

TEST_F(TextStore, ACircleOfFreeBlocksIsNotHandedOutTwice) {
    ASSERT_TRUE(store_.FreeText(Add("text")));
    // The only free block now links to itself. The new text needs three blocks and would get block
    // 1 twice.
    patch(kPath, block_offset(1), hex("01 00 00 00"));
    TextId id = kNoText;
    EXPECT_EQ(store_.ReplaceText(id, std::string(600, 'a')).error(), os::Error::BadFormat);
    patch(kPath, kFreeBlockOffset, hex("07 00 00 00"));
    EXPECT_EQ(store_.Open().error(), os::Error::BadFormat);
}

TEST_F(TextStore, KeepsOthersOutWhileItIsOpen) {
    EXPECT_TRUE(is_busy(FileDatabase(kPath, kKeptOpen).Open()));
}

}  // namespace
}  // namespace dbase
