// Each kind of file, written out by hand from docs/file-formats.md.
#include <gmock/gmock.h>

#include "dbase/store/administration.h"
#include "dbase/store/new_team.h"
#include "dbase/store/record_database.h"
#include "dbase/store/window_files.h"
#include "tests/dbase/store/store_test.h"

namespace dbase {
namespace {

using FileFormats = StoreTest;

// The parts add up to the 38 bytes that precede the data in all these files. The second argument
// holds two 2-byte lengths and a 4-byte count, low byte first.
std::string file_header(const char* type, std::string_view lengths_and_count) {
    return hex("37 1F 00 2E") + type + hex(lengths_and_count) + zeros(8) + padded("ADMIN", 10) +
           hex("FF FF FF FF");
}

// Takes 41 bytes, which the length sums below rely on.
std::string names(const char* id, const char* name) {
    return padded(id, 9) + padded(name, 32);
}

TEST_F(FileFormats, UsersFile) {
    ASSERT_TRUE(create_team("Ada Admin", "abcdefghijklmno", "Setup"));
    UserDatabase& users = *session().user_database;
    ASSERT_TRUE(save_user_field_names(users, {}, {"Phone", "", "", "Room"}));
    ASSERT_TRUE(
        save_user(users, {}, {"BOB", "Bob Builder", "", {"555", "", "", "12"}, {0x40}, {0x102}, 3, true}));
    ASSERT_TRUE(save_project(users, {}, {"APOLLO", "Apollo", {1, 0}}));
    ASSERT_TRUE(save_sub_project(users, 2, kNewRecord, {"CORE", "The core"}));

    // The lengths are those of the lead-in and of one record. Hex 3A4 is 932: 2 bytes, four groups
    // of 50, 601 zeros and 129 bytes of field names. Hex 232 is 562, for users as well as
    // projects. The count of 3 covers two users and one project, as the sub-project lies inside
    // its project's record.
    std::string expected = file_header("0017", "A4 03  32 02  03 00 00 00") + hex("04 00");
    expected += names("ADMIN", "Administrator") + hex("00  FF FF FF FF  FF FF FF FF");
    expected += names("MANAGER", "Manager") + hex("00  7F FF FF FF  FC 01 00 00");
    expected += names("ENGINEER", "Engineer") + hex("00  40 1F 80 1E  E0 01 00 00");
    expected += names("TESTER", "Tester") + hex("00  40 00 00 00  02 00 00 00");
    expected += zeros(12 * 50 + 1) + padded("Phone", 96) + padded("Room", 33);

    expected +=
        hex("01 00") + names("ADMIN", "Ada Admin") + hex("F7 D2 C5 F5 C8 D3 D5 C3 DC D9 DB D4 ED F8 DF 00");
    expected += zeros(128) + hex("FF FF FF FF  FF FF FF FF  00") + zeros(366);
    // The four extra fields take 32 bytes each, so padding "555" to 96 also covers the two empty
    // ones after it.
    expected += hex("02 00") + names("BOB", "Bob Builder") + zeros(16) + padded("555", 96) + padded("12", 32);
    expected += hex("40 00 00 00  02 01 00 00  03") + zeros(366);
    // The project fills the same 562 bytes as a user: 391 here and 171 for the sub-project on the
    // next line.
    expected += hex("03 00") + names("APOLLO", "Apollo") + hex("02 00  01 00  00 00") + zeros(170 * 2 + 2);
    expected += hex("01 00") + names("CORE", "The core") + zeros(1 + 3 * 42 + 1);
    EXPECT_EQ(timeless("C:\\TEAM\\USERS.DDB"), expected);

    // The bytes written by hand are read back as well, so that reader and writer can't agree on a
    // mistake.
    test::write_file("C:\\WORK\\USERS.DDB", expected);
    UserDatabase read("C:\\WORK\\USERS.DDB", "ADMIN");
    ASSERT_TRUE(read.Open());
    EXPECT_EQ(read.Groups(), users.Groups());
    EXPECT_EQ(read.Users(), users.Users());
    EXPECT_EQ(read.Projects(), users.Projects());
    EXPECT_EQ(unscramble_password(read.Users()[0].password), "abcdefghijklmno");
}

// A field takes 2 + 32 + 1 + 16 + 257 = 308 bytes. The size byte of the two choice fields equals
// their number of choices, 3 and 4.
std::string field(const char* type, const char* name, const char* size, const char* choices) {
    return hex(type) + padded(name, 32) + hex(size) + zeros(16) + padded(choices, 257);
}

TEST_F(FileFormats, RecordDatabase) {
    // The last note and the last value are filled, and that value has 64 characters, so that a
    // wrong array length or offset shifts bytes the comparison sees.
    ProblemRecord record{0x01020304, 2, 3, 4, {24, "Description"}, {23, ""}};
    record.notes[15] = {0x116, "Last note"};
    record.attachments[0] = {21, "core.dmp"};
    record.originator = "ADMIN";
    record.assigner = "BOB";
    record.assignee = "NINECHARS";
    record.values[0] = {1, "Open"};
    record.values[15] = {0, std::string(64, 'v')};
    const auto database = open_record_database(project_, 0, "Submit", KeepLock::Yes);
    ASSERT_TRUE(database->AddProblem(record));
    database->SetNextNumber(2);
    ASSERT_TRUE(database->Save());

    // Hex 13C4 is 5060: a path of 128 bytes, the next number in 4, and 16 fields of 308. Hex 918
    // is 2328, the length of the one record.
    std::string expected = file_header("5037", "C4 13  18 09  01 00 00 00");
    expected += padded("C:\\TEAM\\APOLLO.~pr\\CORE.~fi", 128) + hex("02 00 00 00");
    expected += field("04 00", "&Disposition", "03", "Closed;Open;Deferred");
    expected += field("04 00", "&Severity", "04", "Low;Normal;Urgent;Critical");
    expected +=
        field("01 00", "&Record #", "00", "") + field("01 00", "&Comment", "00", "") + zeros(12 * 308);

    // Numbers are stored low byte first, so 0x01020304 appears as 04 03 02 01.
    expected += hex("00 00 00 00  04 03 02 01  02 00 00 00  03 00 00 00  04 00 00 00");
    expected += hex("18 00 00 00") + padded("Description", 32) + hex("17 00 00 00") + zeros(32);
    // Notes and attachments are 16 slots each of a 4-byte text id and a 32-byte title, 36 bytes a
    // slot.
    expected += zeros(15 * 36) + hex("16 01 00 00") + padded("Last note", 32);
    expected += hex("15 00 00 00") + padded("core.dmp", 32) + zeros(15 * 36);
    expected += padded("ADMIN", 9) + padded("BOB", 9) + padded("NINECHARS", 10);
    // A value is one byte and 65 bytes of text, so 64 characters still leave room for the closing
    // zero.
    expected +=
        hex("01") + padded("Open", 65) + zeros(14 * 66) + hex("00") + std::string(64, 'v') + hex("00");
    EXPECT_EQ(timeless("C:\\TEAM\\APOLLO.~PR\\CORE.~DB"), expected);
    EXPECT_EQ(*database->ReadProblem(0), record);
}

TEST_F(FileFormats, TextStore) {
    const char* path = "C:\\TEAM\\T.~FI";
    ASSERT_TRUE(FileDatabase::Create(path, "ADMIN"));
    // Hex 16 is the 22 bytes between header and block 0, and hex 100 the block length. A new store
    // has no blocks, not even a directory.
    EXPECT_EQ(timeless(path), file_header("0047", "16 00  00 01  00 00 00 00") + zeros(12) +
                                  hex("FF FF FF FF  FF FF FF FF  00 00"));

    FileDatabase store(path, kKeptOpen);
    TextId full = kNoText;
    TextId greeting = kNoText;
    ASSERT_TRUE(store.Open() && store.ReplaceText(full, std::string(250, 'x')) &&
                store.ReplaceText(greeting, "Hello") && store.Flush());

    // Four blocks: the directory, the 250 bytes of x, the empty block that must follow them, and
    // "Hello".
    std::string expected = file_header("0047", "16 00  00 01  04 00 00 00");
    expected += hex("04 00 00 00  00 00 00 00  16 00 00 00  00 00 00 00  00 00 00 00  01 00");
    expected += hex("00 00 00 00  FA 00") + zeros(10);
    // Free entries form a list from 22 down to 1, where 0 ends it. The 16 in the line above, hex
    // for 22, is its head, so the next text would get entry 22.
    for (char slot = 1; slot <= 22; ++slot)
        expected += static_cast<char>(slot - 1) + zeros(9);
    // Entries 23 and 24, with first block, last block and number of blocks: "Hello" lies in block
    // 3 alone, the long text in blocks 1 and 2.
    expected += hex("03 00 00 00  03 00 00 00  01 00") + hex("01 00 00 00  02 00 00 00  02 00");
    expected += hex("02 00 00 00  FA 00") + std::string(250, 'x');
    expected += hex("00 00 00 00  00 00") + zeros(250);
    expected += hex("00 00 00 00  05 00") + padded("Hello", 250);
    EXPECT_EQ(timeless(path), expected);
}

TEST_F(FileFormats, LockFile) {
    LockFile lock;
    ASSERT_TRUE(lock.Take("C:\\TEAM\\USERS.DDB", "BOB"));
    const std::string contents = test::read_file("C:\\TEAM\\USERS.~LK");
    std::tm time{};
    // strptime returns where it stopped, or null if the text doesn't match. It also accepts
    // numbers without padding, so the length check after it pins the date to 24 characters.
    const char* rest = strptime(contents.c_str(), "BOB:%a %b %d %H:%M:%S %Y\r\n", &time);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest - contents.c_str(), 4 + 24 + 2);
    // Then who took it: the host, the process and a token.
    EXPECT_THAT(rest, testing::MatchesRegex("[-._a-z0-9]+ [0-9]+ [0-9a-f]{16}\r\n"));
    EXPECT_EQ(lock_holder_in(contents)->user_id, "BOB");
    EXPECT_EQ(lock_holder_in(contents)->since.size(), 24u);
}

TEST_F(FileFormats, WindowFile) {
    const os::Result<std::string> path = ensure_window_file("APOLLO", "CORE", 2, kQueryWindowExtension);
    EXPECT_EQ(test::read_file("C:\\DOVIK\\APOLLO\\CORE.QRY"), "APOLLO:CORE\r\nAPOLLO,2\r\nDefault\r\n");
    test::write_file(*path, "kept");
    // An existing file must be left as it is, so that asking again doesn't undo what a user has
    // saved in it.
    EXPECT_TRUE(ensure_window_file("APOLLO", "CORE", 2, kQueryWindowExtension));
    EXPECT_EQ(test::read_file(*path), "kept");
    // The project name becomes a directory name, and ".." would lead out of the directory for such
    // files.
    EXPECT_EQ(ensure_window_file("..", "CORE", 2, kQueryWindowExtension).error(), os::Error::BadName);
}

}  // namespace
}  // namespace dbase
