#include "dbase/store/record_file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "dbase/store/team_files.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/file_faults.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

constexpr RecordFormat kFormat{"0099", 2, 6};
constexpr char kPath[] = "C:\\TEAM\\DATA.DDB";
constexpr char kLockPath[] = "C:\\TEAM\\DATA.~LK";

class RecordFiles : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(RecordFile::Create(kPath, "ANN", kFormat, "hd"));
    }

    static RecordFile Make(RecordMode mode, const char* user = "ANN") { return {kPath, user, kFormat, mode}; }

    static os::Status Add(RecordMode mode, std::string_view data) {
        RecordFile file = Make(mode);
        return file.Change([&] { return file.AddRecord(data).status(); });
    }

    static std::string Records() {
        RecordFile file = Make(kInMemory);
        std::string bytes;
        EXPECT_TRUE(file.Open() && file.GetRecords(0, file.Count(), bytes));
        return bytes;
    }
};

TEST_F(RecordFiles, OnDiskFreedRecordsAreReused) {
    RecordFile file = Make(kOnDiskLocked);
    ASSERT_TRUE(file.Open(KeepLock::Yes));
    ASSERT_EQ(file.Count(), 0);
    int index = 0;
    for (const char* data : {"first ", "second", "third "})
        EXPECT_EQ(file.AddRecord(data).value_or(-1), index++);
    ASSERT_TRUE(file.DeleteRecord(2) && file.DeleteRecord(0));
    EXPECT_EQ(*file.AddRecord("again0"), 0);
    EXPECT_EQ(*file.AddRecord("again2 and too long"), 2);
    EXPECT_FALSE(file.GetRecord(3) || file.GetRecord(-1) || file.PutRecord(3, "x") || file.InsertFirst("x"));
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(Records(), "again0secondagain2");
}

TEST_F(RecordFiles, InMemoryNothingIsWrittenWithoutSave) {
    for (const bool save : {false, true}) {
        EXPECT_EQ(Records(), "");
        RecordFile file = Make(kInMemory);
        ASSERT_TRUE(file.Open() && file.AddRecord("first ") && file.AddRecord("second"));
        ASSERT_TRUE(file.InsertFirst("a\r\n\x1A") && file.DeleteRecord(1));
        ASSERT_TRUE(!save || file.Save());
    }
    EXPECT_EQ(Records(), padded("a\r\n\x1A", 6) + "second");
}

TEST_F(RecordFiles, ASharedFileCannotBeChangedFromAStaleCopy) {
    RecordFile file = Make(kOnDiskLocked);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(Add(kOnDiskLocked, "theirs"));
    EXPECT_FALSE(file.AddRecord("mine  "));
    ASSERT_TRUE(file.Change([&] { return file.AddRecord("mine  ").status(); }));
    EXPECT_EQ(Records(), "theirsmine  ");
}

// Each save leaves the version before it, also when the old backup is another member's, whose attributes
// only that member may change.
TEST_F(RecordFiles, KeepsOneReadOnlyBackupOfTheVersionBefore) {
    os::set_file_fault_hook([](os::FileCall call) {
        return call == os::FileCall::SetAttributes ? os::Error::AccessDenied : os::Error::None;
    });
    for (const char* record : {"first ", "second", "third "}) {
        const std::string before = test::read_file(kPath);
        ASSERT_TRUE(Add(kInMemoryLocked, record));
        EXPECT_EQ(test::list_directory("C:\\TEAM"), (std::vector<std::string>{"data.bak", "data.ddb"}));
        EXPECT_EQ(test::read_file("C:\\TEAM\\DATA.BAK"), before) << record;
        EXPECT_TRUE(os::file_info("C:\\TEAM\\DATA.BAK")->is_read_only);
    }
    os::set_file_fault_hook({});
}

// Anyone of the team may put a link to a file of whoever saves next where a backup, a lock or a project
// directory should be.
TEST_F(RecordFiles, ALinkPlantedInTheTeamDirectoryIsReportedNotWrittenThrough) {
    ASSERT_TRUE(Add(kInMemoryLocked, "first "));
    const std::string before = test::read_file(kPath);
    test::write_file("C:\\MINE\\NOTES.TXT", "mine");
    const struct {
        const char* name;
        const char* target;
        std::function<os::Status()> call;
    } cases[] = {
        {"data.bak", "/notes.txt", [] { return Add(kInMemoryLocked, "second"); }},
        {"data.~lk", "/notes.txt", [] { return Add(kOnDiskLocked, "second"); }},
        {"apollo.~pr", "",
         [] { return RecordFile::Create("C:\\TEAM\\APOLLO.~PR\\CORE.~DB", "ANN", kFormat, ""); }},
    };
    for (const auto& [name, target, call] : cases) {
        const std::string link = test::host_path("C:\\TEAM") + "/" + name;
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink((test::host_path("C:\\MINE") + target).c_str(), link.c_str()), 0);
        EXPECT_EQ(call().error(), os::Error::SymbolicLink) << name;
        ::unlink(link.c_str());
        EXPECT_EQ(test::list_directory("C:\\MINE"), std::vector<std::string>{"notes.txt"}) << name;
        EXPECT_EQ(test::read_file("C:\\MINE\\NOTES.TXT"), "mine") << name;
        EXPECT_FALSE(os::file_info("C:\\MINE\\NOTES.TXT")->is_read_only) << name;
        EXPECT_EQ(test::read_file(kPath), before) << name;
    }
}

TEST_F(RecordFiles, AFailedWholeSaveIsReportedAndChangesNothing) {
    bool saved = false;
    const int failures =
        test::fail_each_write([&] { saved = static_cast<bool>(Add(kInMemoryLocked, "record")); },
                              [&](bool failed) {
                                  EXPECT_NE(saved, failed);
                                  EXPECT_EQ(Records(), failed ? "" : "record");
                                  EXPECT_FALSE(test::exists(kLockPath));
                              });
    EXPECT_GE(failures, 4);
}

TEST_F(RecordFiles, RefusesForeignAndDamagedFilesAndLeavesThemAlone) {
    ASSERT_TRUE(Add(kOnDiskLocked, "record"));
    const std::string good = test::read_file(kPath);
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    for (const std::string& bad :
         {std::string(), good.substr(0, 20), good.substr(0, good.size() - 1), with(0, "X"), with(4, "0027"),
          with(8, hex("FF FF")), with(10, hex("00 00")), with(12, hex("FF FF FF 7F")),
          with(12, hex("FE FF FF FF")), with(34, hex("01 00 00 00"))}) {
        test::write_file(kPath, bad);
        EXPECT_EQ(Add(kOnDiskLocked, "x").error(), os::Error::BadFormat);
        EXPECT_EQ(Add(kInMemoryLocked, "x").error(), os::Error::BadFormat);
        EXPECT_EQ(RecordFile::Create(kPath, "ANN", kFormat, "").error(), os::Error::Exists);
        EXPECT_EQ(test::read_file(kPath), bad);
        EXPECT_FALSE(test::exists(kLockPath));
    }
}

TEST_F(RecordFiles, ALiveLockIsNeverBroken) {
    RecordFile holder = Make(kOnDiskLocked);
    ASSERT_TRUE(holder.Open(KeepLock::Yes));
    os::advance_clock(3'600'000);
    EXPECT_TRUE(is_busy(Make(kOnDiskLocked, "ANN").Open()));
    EXPECT_EQ(long_waits_, 8);
    EXPECT_TRUE(is_busy(Make(kOnDiskLocked, "BOB").Open()));

    set_waiter([&](int) { holder.Unlock(); });
    EXPECT_TRUE(Make(kOnDiskLocked, "BOB").Open());
}

TEST_F(RecordFiles, ALockThatNobodyHoldsIsRetakenAtOnceByAnyone) {
    for (const char* user : {"ANN", "ann", "BOB"}) {
        test::write_file(kLockPath, "ANN:Mon Jan 01 12:00:00 1996\r\n");
        ASSERT_TRUE(os::set_modified_time(kLockPath, os::now() - 5));
        EXPECT_TRUE(Make(kOnDiskLocked, user).Open());
        EXPECT_FALSE(test::exists(kLockPath));
    }
    test::write_file(kLockPath, "");
    EXPECT_TRUE(Make(kInMemoryLocked, "BOB").Open());
    EXPECT_EQ(long_waits_, 0);
}

// Nobody's claim can be seen there, so only a lock that names its owner, or has grown old, is taken to be
// dead.
TEST_F(RecordFiles, WhereClaimsAreNotHeldALockIsRetakenByItsOwnerAndLaterByOthers) {
    const test::UnheldClaims no_locks;
    const char* line = "ANN:Mon Jan 01 12:00:00 1996\r\n";
    test::write_file(kLockPath, line);
    EXPECT_TRUE(Make(kOnDiskLocked, "ANN").Open());
    EXPECT_EQ(long_waits_, 0);

    test::write_file(kLockPath, line);
    ASSERT_TRUE(os::set_modified_time(kLockPath, os::now() - 300));
    EXPECT_TRUE(is_busy(Make(kOnDiskLocked, "ann").Open()));
    EXPECT_EQ(long_waits_, 8);
    ASSERT_TRUE(os::set_modified_time(kLockPath, os::now() - 601));
    EXPECT_TRUE(Make(kOnDiskLocked, "BOB").Open());
    EXPECT_FALSE(test::exists(kLockPath));
}

// What a workstation that dies while it writes leaves behind.
TEST_F(RecordFiles, TheLockOfAKilledProcessIsTakenOverAtOnce) {
    const std::string ready = test::sandbox_root() + "/ready";
    test::ChildProcess holder([&] {
        RecordFile file = Make(kOnDiskLocked, "BOB");
        if (!file.Open(KeepLock::Yes)) return 1;
        std::ofstream{ready};
        for (;;)
            os::sleep_milliseconds(1000);
    });
    ASSERT_TRUE(test::eventually([&] { return std::ifstream(ready).good(); }));
    EXPECT_TRUE(is_busy(Make(kOnDiskLocked, "ANN").Open()));
    EXPECT_EQ(long_waits_, 8);
    EXPECT_THAT(test::read_file(kLockPath), testing::StartsWith("BOB:"));

    holder.Kill();
    long_waits_ = 0;
    RecordFile file = Make(kOnDiskLocked, "ANN");
    EXPECT_TRUE(file.Open(KeepLock::Yes));
    EXPECT_EQ(long_waits_, 0);
    EXPECT_THAT(test::read_file(kLockPath), testing::StartsWith("ANN:"));
}

TEST_F(RecordFiles, ASharingClashIsRetriedAndIsNotTheEndOfTheRecords) {
    ASSERT_TRUE(Add(kOnDiskLocked, "record"));
    RecordFile file = Make(kOnDiskLocked);
    ASSERT_TRUE(file.Open());
    os::Result<os::File> other = os::File::Open(kPath, {os::Access::ReadWrite, os::Share::Exclusive});
    EXPECT_TRUE(is_busy(file.GetRecord(0).status()));
    set_waiter([&](int) { *other = os::File(); });
    EXPECT_EQ(file.GetRecord(0).value_or(""), "record");
}

TEST_F(RecordFiles, FilesNamedFromTheTimeNeverReplaceEachOther) {
    const std::string first = *create_timed_file("C:\\WORK", "~ml", "one");
    const std::string second = *create_timed_file("C:\\WORK", "~ml", "two");
    const std::string third = *create_timed_file("C:\\WORK", "~ml", "three");
    EXPECT_EQ(test::list_directory("C:\\WORK"),
              (std::vector{file_name_part(first), file_name_part(second), file_name_part(third)}));
    EXPECT_EQ(test::read_file(first) + test::read_file(second) + test::read_file(third), "onetwothree");
    EXPECT_NEAR(std::stol(base_name(first), nullptr, 16), os::now(), 300);
}

TEST(PlainNames, NeverLeaveTheirDirectory) {
    for (const char* id : {"", " ", ".", "..", "A.B", "A\\B", "A/B", "C:", "A*", "A,B", " A", "A\n"}) {
        EXPECT_EQ(path_for_id("C:\\TEAM", id).error(), os::Error::BadName) << id;
    }
    EXPECT_EQ(*path_for_id("C:\\TEAM", "My-App 2", "~pr"), "C:\\TEAM\\My-App 2.~pr");
    EXPECT_TRUE(is_plain_file_name("core.tar.gz"));
    EXPECT_FALSE(is_plain_file_name(".."));
}

}  // namespace
}  // namespace dbase
