/*
 * Checks files of fixed-length records, in the modes that work on disk and in memory, and above
 * all the lock file that keeps writers apart. Most tests open the file through one object, disturb
 * it through a second object, a child process or a direct write, and then compare the raw bytes
 * with what should be there. Fault hooks, step hooks and a replaceable waiter bring about failures
 * and clashes at exact moments. These are set for the whole process, so a test that sets a fault
 * or step hook here clears it again.
 */
#include "dbase/store/record_file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "dbase/store/team_files.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/file_faults.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

// Records are 6 bytes long, which is why the test data is padded to that width, and the 2 matches
// the length of the "hd" given on creation.
constexpr RecordFormat kFormat{"0099", 2, 6};
constexpr char kPath[] = "C:\\TEAM\\DATA.DDB";
constexpr char kLockPath[] = "C:\\TEAM\\DATA.~LK";

class RecordFiles : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Each test starts with an existing file that has no records.
        ASSERT_TRUE(RecordFile::Create(kPath, "ANN", kFormat, "hd"));
    }

    // Only builds the object; nothing is read or locked until Open or Change is called.
    static RecordFile Make(RecordMode mode, const char* user = "ANN") { return {kPath, user, kFormat, mode}; }

    // Plays another workstation that makes one complete change: Change opens, locks, adds, saves
    // and unlocks, so no lock file is left when this returns.
    static os::Status Add(RecordMode mode, std::string_view data) {
        RecordFile file = Make(mode);
        return file.Change([&] { return file.AddRecord(data).status(); });
    }

    // Reads through a new object without a lock, so it shows what is really in the file, even
    // while a writer holds the lock. All records come back as one string, without separators.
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
    // Freed places are taken again in reverse order: 0 was deleted last, so the next record goes
    // there, and the one after it goes to 2.
    ASSERT_TRUE(file.DeleteRecord(2) && file.DeleteRecord(0));
    EXPECT_EQ(*file.AddRecord("again0"), 0);
    // Data longer than a record is cut to 6 bytes, here to "again2".
    EXPECT_EQ(*file.AddRecord("again2 and too long"), 2);
    // Indexes run from 0 to 2 here, and a file worked on directly on disk can't have a record put
    // before the first.
    EXPECT_FALSE(file.GetRecord(3) || file.GetRecord(-1) || file.PutRecord(3, "x") || file.InsertFirst("x"));
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(Records(), "again0secondagain2");
}

TEST_F(RecordFiles, InMemoryNothingIsWrittenWithoutSave) {
    // The pass without saving has to come first: it leaves the file empty, which the check at the
    // start of the second pass confirms.
    for (const bool save : {false, true}) {
        EXPECT_EQ(Records(), "");
        RecordFile file = Make(kInMemory);
        ASSERT_TRUE(file.Open() && file.AddRecord("first ") && file.AddRecord("second"));
        // The new record moves the others up, so index 1 is now "first " and not "second". Its
        // line end and 1A byte must be stored as they are, and the missing two bytes become zeros.
        ASSERT_TRUE(file.InsertFirst("a\r\n\x1A") && file.DeleteRecord(1));
        ASSERT_TRUE(!save || file.Save());
    }
    EXPECT_EQ(Records(), padded("a\r\n\x1A", 6) + "second");
}

TEST_F(RecordFiles, ASharedFileCannotBeChangedFromAStaleCopy) {
    RecordFile file = Make(kOnDiskLocked);
    // The lock is not kept after this, so the copy may go out of date at any time.
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(Add(kOnDiskLocked, "theirs"));
    // Without the lock a direct change is refused. Change takes the lock and reads the file again
    // first, so the record lands behind "theirs" instead of on top of it.
    EXPECT_FALSE(file.AddRecord("mine  "));
    ASSERT_TRUE(file.Change([&] { return file.AddRecord("mine  ").status(); }));
    EXPECT_EQ(Records(), "theirsmine  ");
}

// Each save leaves the version before it, also when the old backup is another member's, whose attributes
// only that member may change.
TEST_F(RecordFiles, KeepsOneReadOnlyBackupOfTheVersionBefore) {
    // Every change of attributes is denied, so the save must neither depend on clearing the old
    // backup's read-only mark nor on setting it afterwards on the new one.
    os::set_file_fault_hook([](os::FileCall call) {
        return call == os::FileCall::SetAttributes ? os::Error::AccessDenied : os::Error::None;
    });
    for (const char* record : {"first ", "second", "third "}) {
        const std::string before = test::read_file(kPath);
        ASSERT_TRUE(Add(kInMemoryLocked, record));
        EXPECT_EQ(test::list_directory("C:\\TEAM"), (std::vector<std::string>{"data.bak", "data.ddb"}));
        // The backup lags one save behind: after "second" is added it holds only "first ".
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
    // Each case names the link, what it points to under C:\MINE, and the call that would run into
    // it. The empty target links to the directory itself, to catch a project directory that is
    // created through it.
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
        // The first save has left a real backup under one of these names, and a link can't be made
        // while the name exists.
        const std::string link = test::host_path("C:\\TEAM") + "/" + name;
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink((test::host_path("C:\\MINE") + target).c_str(), link.c_str()), 0);
        EXPECT_EQ(call().error(), os::Error::SymbolicLink) << name;
        ::unlink(link.c_str());
        // The listing shows files created through the directory link; the contents and attributes
        // after it show writing, or marking as read-only, through a file link.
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
                                  // A failed attempt must leave the file empty and unlocked, which
                                  // also gives the next attempt the same start. The one that
                                  // succeeds then stores exactly one record.
                                  EXPECT_NE(saved, failed);
                                  EXPECT_EQ(Records(), failed ? "" : "record");
                                  EXPECT_FALSE(test::exists(kLockPath));
                              });
    // Guards the test itself: with too few writes failing, the check above would have proved
    // little.
    EXPECT_GE(failures, 4);
}

TEST_F(RecordFiles, RefusesForeignAndDamagedFilesAndLeavesThemAlone) {
    ASSERT_TRUE(Add(kOnDiskLocked, "record"));
    const std::string good = test::read_file(kPath);
    // Overwrites bytes of a copy without changing its length, so only the value at that offset is
    // at fault.
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // An empty file, one that stops after 20 bytes, one that lacks its last byte, and seven whose
    // length is right but whose first 38 bytes hold a wrong value.
    for (const std::string& bad :
         {std::string(), good.substr(0, 20), good.substr(0, good.size() - 1), with(0, "X"), with(4, "0027"),
          with(8, hex("FF FF")), with(10, hex("00 00")), with(12, hex("FF FF FF 7F")),
          with(12, hex("FE FF FF FF")), with(34, hex("01 00 00 00"))}) {
        test::write_file(kPath, bad);
        EXPECT_EQ(Add(kOnDiskLocked, "x").error(), os::Error::BadFormat);
        EXPECT_EQ(Add(kInMemoryLocked, "x").error(), os::Error::BadFormat);
        // Even a damaged or empty file counts as existing and is not replaced by a new one.
        EXPECT_EQ(RecordFile::Create(kPath, "ANN", kFormat, "").error(), os::Error::Exists);
        EXPECT_EQ(test::read_file(kPath), bad);
        // A refused open must give the lock back, or a bad file would also keep everybody out.
        EXPECT_FALSE(test::exists(kLockPath));
    }
}

TEST_F(RecordFiles, ALiveLockIsNeverBroken) {
    RecordFile holder = Make(kOnDiskLocked);
    ASSERT_TRUE(holder.Open(KeepLock::Yes));
    // Age alone must not cost a holder its lock while its claim can still be seen.
    os::advance_clock(3'600'000);
    EXPECT_TRUE(is_busy(Make(kOnDiskLocked, "ANN").Open()));
    // Eight long waits are made before giving up. Having the same user name does not help, as the
    // holder is another open of the file.
    EXPECT_EQ(long_waits_, 8);
    EXPECT_TRUE(is_busy(Make(kOnDiskLocked, "BOB").Open()));

    // Releases the lock from within the wait, so the next try succeeds. This replaces the waiter
    // that counts, so long waits are no longer counted from here on.
    set_waiter([&](int) { holder.Unlock(); });
    EXPECT_TRUE(Make(kOnDiskLocked, "BOB").Open());
}

// Over a network, the server may make the link and its answer be lost; the retried link then finds the
// name taken, by this very lock.
TEST_F(RecordFiles, ALinkWhoseAnswerWasLostStillTakesTheLock) {
    for (const bool claims_are_held : {true, false}) {
        // The object changes how claims behave for as long as it exists, so it is made only in the
        // second pass and ends with it.
        std::optional<test::UnheldClaims> no_claims;
        if (!claims_are_held) no_claims.emplace();
        // Runs once the temporary file is written but before it is linked to the lock's name, and
        // makes that link itself. The code's own link then fails because the name exists.
        os::LockFile::SetStepHook([linked = false](os::LockFile::Step step) mutable {
            // The step is tested first, so the flag is set only at Written, and a later retry
            // finds it set and does nothing.
            if (step != os::LockFile::Step::Written || std::exchange(linked, true)) return;
            const std::string team = test::host_path("C:\\TEAM");
            for (const auto& entry : std::filesystem::directory_iterator(team)) {
                if (entry.path().filename().string().starts_with(".dovik-")) {
                    ASSERT_EQ(::link(entry.path().c_str(), test::host_path(kLockPath).c_str()), 0) << errno;
                }
            }
        });
        RecordFile file = Make(kOnDiskLocked);
        EXPECT_TRUE(file.Open(KeepLock::Yes)) << claims_are_held;
        os::LockFile::SetStepHook({});
        // The lock must be recognized as its own at once; treating it as another's would show up
        // as long waits.
        EXPECT_EQ(long_waits_, 0);
        EXPECT_TRUE(file.AddRecord("mine") && file.Save());
        file.Unlock();
        EXPECT_FALSE(test::exists(kLockPath));
        // Only the data file may remain: neither the lock nor the temporary file it was made from.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test::host_path("C:\\TEAM")), {}), 1);
    }
}

TEST_F(RecordFiles, ALockThatNobodyHoldsIsRetakenAtOnceByAnyone) {
    for (const char* user : {"ANN", "ann", "BOB"}) {
        test::write_file(kLockPath, "ANN:Mon Jan 01 12:00:00 1996\r\n");
        // Five seconds is far too young to be given up for its age, so it is taken because nobody
        // holds a claim on it.
        ASSERT_TRUE(os::set_modified_time(kLockPath, os::now() - 5));
        EXPECT_TRUE(Make(kOnDiskLocked, user).Open());
        EXPECT_FALSE(test::exists(kLockPath));
    }
    // An empty lock file names no holder, and it too keeps nobody out.
    test::write_file(kLockPath, "");
    EXPECT_TRUE(Make(kInMemoryLocked, "BOB").Open());
    EXPECT_EQ(long_waits_, 0);
}

// Nobody's claim can be seen there, so only a lock whose taker is known to be gone, or that nobody has
// renewed for ten minutes, is taken over: never one of the same user, who may be at another workstation.
TEST_F(RecordFiles, WhereClaimsAreNotHeldALockIsTakenOverOnlyWhenItsTakerIsKnownToBeGone) {
    const test::UnheldClaims no_locks;
    std::string this_host;
    {
        // Takes a real lock just to learn how this host is written in it. The scope gives it back
        // before the cases put their own in its place.
        RecordFile file = Make(kOnDiskLocked);
        ASSERT_TRUE(file.Open(KeepLock::Yes));
        this_host = os::lock_taker(test::read_file(kLockPath))->host;
    }
    // Waiting for the child is what makes its number that of no process; before that the system
    // still keeps an entry for it.
    test::ChildProcess child([] { return 0; });
    const int ended = child.Id();
    ASSERT_EQ(child.Wait(), 0);
    const std::string line = "ANN:Mon Jan 01 12:00:00 1996\r\n";
    // The second line holds the host, the process and a final token, which together tell who took
    // the lock.
    const auto taker = [&](const std::string& host, int process) {
        return line + host + ' ' + std::to_string(process) + " 0123456789abcdef\r\n";
    };
    // Ages are in seconds, on both sides of the limit of 600. A process that has ended gives its
    // lock up at age 0, but only on this host: under "elsewhere" the same number says nothing, so
    // at 300 the lock stands and only at 601 does it fall.
    const struct {
        std::string contents;
        int age;
        bool is_taken;
    } cases[] = {
        {line, 300, false},
        {"", 0, false},
        {"", 601, true},
        {line, 601, true},
        {taker(this_host, ended), 0, true},
        {taker(this_host, getpid()), 300, false},
        {taker("elsewhere", ended), 300, false},
        {taker("elsewhere", ended), 601, true},
    };
    for (const auto& row : cases) {
        for (const char* user : {"ANN", "BOB"}) {
            test::write_file(kLockPath, row.contents);
            // By the disk's clock, against which the age is measured.
            ASSERT_TRUE(os::set_modified_time(kLockPath, std::time(nullptr) - row.age));
            long_waits_ = 0;
            const os::Status opened = Make(kOnDiskLocked, user).Open();
            EXPECT_EQ(static_cast<bool>(opened), row.is_taken) << row.contents << row.age << user;
            EXPECT_EQ(long_waits_, row.is_taken ? 0 : 8) << row.contents << row.age << user;
            // An open that succeeds doesn't keep the lock, so the file is gone afterwards; a
            // refused one leaves it in place.
            EXPECT_EQ(test::exists(kLockPath), !row.is_taken);
        }
    }
}

// What a workstation that dies while it writes leaves behind.
TEST_F(RecordFiles, TheLockOfAKilledProcessIsTakenOverAtOnce) {
    // Lies outside the team directory and tells the parent that the child now has the lock. If the
    // child can't take it, the file never appears and the wait below fails.
    const std::string ready = test::sandbox_root() + "/ready";
    test::ChildProcess holder([&] {
        RecordFile file = Make(kOnDiskLocked, "BOB");
        if (!file.Open(KeepLock::Yes)) return 1;
        std::ofstream{ready};
        for (;;)
            os::sleep_milliseconds(1000);
    });
    ASSERT_TRUE(test::eventually([&] { return std::ifstream(ready).good(); }));
    // While the child lives, its lock is respected for all eight waits.
    EXPECT_TRUE(is_busy(Make(kOnDiskLocked, "ANN").Open()));
    EXPECT_EQ(long_waits_, 8);
    EXPECT_THAT(test::read_file(kLockPath), testing::StartsWith("BOB:"));

    // A killed process can't clean up: its lock file stays, but its claim ends with it.
    holder.Kill();
    long_waits_ = 0;
    RecordFile file = Make(kOnDiskLocked, "ANN");
    EXPECT_TRUE(file.Open(KeepLock::Yes));
    EXPECT_EQ(long_waits_, 0);
    EXPECT_THAT(test::read_file(kLockPath), testing::StartsWith("ANN:"));
}

// Another workstation took the lock over, as where claims can't be seen it may once it looked abandoned: the
// writer then writes no header and overwrites no record, and leaves the other's lock alone.
TEST_F(RecordFiles, AWriterWhoseLockWasTakenOverWritesNothingAndLeavesTheOthersLock) {
    // Gives the writers a saved record at index 0 that they could wrongly overwrite or delete.
    ASSERT_TRUE(Add(kOnDiskLocked, "first"));
    for (const RecordMode mode : {kOnDiskLocked, kInMemoryLocked}) {
        const std::string before = test::read_file(kPath);
        RecordFile writer = Make(mode);
        ASSERT_TRUE(writer.Open(KeepLock::Yes));
        ASSERT_TRUE(writer.AddRecord("second"));
        const std::string others = "BOB:Mon Jan 01 12:00:00 1996\r\nelsewhere 1 0123456789abcdef\r\n";
        // Removing the file and writing a new one leaves the writer with a claim on a file that no
        // longer bears the lock's name.
        ASSERT_TRUE(os::remove_file(kLockPath));
        test::write_file(kLockPath, others);
        // The other may have stored a record of its own at the end meanwhile.
        const std::string taken_over = test::read_file(kPath);
        EXPECT_EQ(writer.Save().error(), os::Error::AccessDenied);
        // On disk each of these calls writes at once, so each has to find out for itself that the
        // lock is gone. In memory only Save writes.
        if (mode.on_disk) {
            EXPECT_EQ(writer.PutRecord(0, "mine").error(), os::Error::AccessDenied);
            EXPECT_EQ(writer.DeleteRecord(0).error(), os::Error::AccessDenied);
            EXPECT_EQ(writer.AddRecord("third").error(), os::Error::AccessDenied);
            EXPECT_EQ(writer.AddRecords(padded("fourth", 6)).error(), os::Error::AccessDenied);
        }
        writer.Unlock();
        EXPECT_EQ(test::read_file(kLockPath), others);
        EXPECT_EQ(Records(), padded("first", 6));
        // On disk, "second" may already lie at the end of the file, but as these first 38 bytes
        // are unchanged, it does not count as a record.
        EXPECT_EQ(test::read_file(kPath).substr(0, 38), before.substr(0, 38));
        EXPECT_EQ(test::read_file(kPath), taken_over);
    }
}

// The third field of /proc/<id>/stat is the state, and T means stopped by a signal. Reading by
// blanks works only while the program's name, the second field, has none.
bool is_stopped(int process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string number, name, state;
    return stat >> number >> name >> state && state == "T";
}

// A writer stopped at each step of taking, using and giving back the lock, while another tries to take it:
// never do both write, and the first one's release never removes the other's lock.
TEST_F(RecordFiles, AWriterStoppedAtAnyStepOfItsLockNeverWritesBesideAnother) {
    using Step = os::LockFile::Step;
    // The lock stands in the way only at Held and Confirmed. At Written it does not yet have its
    // name, and from MovedAway on it no longer has it.
    const struct {
        Step step;
        bool is_free;  // while the writer is stopped there
    } cases[] = {{Step::Written, true},
                 {Step::Held, false},
                 {Step::Confirmed, false},
                 {Step::MovedAway, true},
                 {Step::Released, true}};
    for (const bool claims_are_held : {true, false}) {
        std::optional<test::UnheldClaims> no_claims;
        if (!claims_are_held) no_claims.emplace();
        for (const auto& row : cases) {
            SCOPED_TRACE(testing::Message() << (claims_are_held ? "claims, step " : "no claims, step ")
                                            << static_cast<int>(row.step));
            // A new file for each step keeps the count of records at the end independent of the
            // steps before.
            ASSERT_TRUE(os::remove_file(kPath));
            ASSERT_TRUE(RecordFile::Create(kPath, "ANN", kFormat, "hd"));
            test::ChildProcess writer([&] {
                // Set inside the child, so the parent's own locking is not stopped. The flag makes
                // it stop only once, even if the step is reached again.
                os::LockFile::SetStepHook([&, stopped = false](Step step) mutable {
                    if (step != row.step || std::exchange(stopped, true)) return;
                    raise(SIGSTOP);
                });
                return Add(kOnDiskLocked, "first") ? 0 : 1;
            });
            // The other may try only after the writer has really stopped, or the two would simply
            // race.
            ASSERT_TRUE(test::eventually([&] { return is_stopped(writer.Id()); }));
            long_waits_ = 0;
            RecordFile other = Make(kOnDiskLocked);
            const os::Status taken = other.Open(KeepLock::Yes);
            EXPECT_EQ(static_cast<bool>(taken), row.is_free);
            if (taken) {
                EXPECT_TRUE(other.AddRecord("other") && other.Save());
            }

            kill(writer.Id(), SIGCONT);
            // Kept as a number, since it is also the count of records the writer has stored.
            const int written = writer.Wait() == 0;
            if (taken) {
                // Still the other's lock, whatever the first one did on going on.
                EXPECT_EQ(os::lock_taker(test::read_file(kLockPath))->process, getpid());
                EXPECT_TRUE(other.AddRecord("later") && other.Save());
                other.Unlock();
            } else {
                EXPECT_TRUE(written);
                // The writer had the lock all along and has now finished, so the second try must
                // get it.
                EXPECT_TRUE(other.Open(KeepLock::Yes) && other.AddRecord("other") && other.Save());
                other.Unlock();
            }
            std::string records = Records();
            EXPECT_EQ(records.find("first") != std::string::npos, written);
            // If the other got in at Written and the writer then gave up, this is (0 + 2) * 6 = 12
            // bytes. At Held it is (1 + 1) * 6 = 12, and at Released, where the writer was already
            // done, (1 + 2) * 6 = 18.
            EXPECT_EQ(records.size(), (written + (taken ? 2 : 1)) * kFormat.record_length);
            EXPECT_FALSE(test::exists(kLockPath));
        }
    }
}

TEST_F(RecordFiles, ASharingClashIsRetriedAndIsNotTheEndOfTheRecords) {
    ASSERT_TRUE(Add(kOnDiskLocked, "record"));
    RecordFile file = Make(kOnDiskLocked);
    ASSERT_TRUE(file.Open());
    // Keeps everyone else from reading the file, as a workstation does that has it open for
    // itself.
    os::Result<os::File> other = os::File::Open(kPath, {os::Access::ReadWrite, os::Share::Exclusive});
    // The handle stays open through all retries, so the result must be busy and not that there is
    // no such record.
    EXPECT_TRUE(is_busy(file.GetRecord(0).status()));
    // Assigning an empty file closes the exclusive handle during the wait, and the next retry can
    // read.
    set_waiter([&](int) { *other = os::File(); });
    EXPECT_EQ(file.GetRecord(0).value_or(""), "record");
}

TEST_F(RecordFiles, FilesNamedFromTheTimeNeverReplaceEachOther) {
    // Made right after each other, so names taken from the time alone could be the same; each must
    // still get a file of its own.
    const std::string first = *create_timed_file("C:\\WORK", "~ml", "one");
    const std::string second = *create_timed_file("C:\\WORK", "~ml", "two");
    const std::string third = *create_timed_file("C:\\WORK", "~ml", "three");
    EXPECT_EQ(test::list_directory("C:\\WORK"),
              (std::vector{file_name_part(first), file_name_part(second), file_name_part(third)}));
    EXPECT_EQ(test::read_file(first) + test::read_file(second) + test::read_file(third), "onetwothree");
    // The name is the time in hexadecimal. The tolerance leaves room for a slow run and for names
    // moved on to avoid a clash.
    EXPECT_NEAR(std::stol(base_name(first), nullptr, 16), os::now(), 300);
}

TEST(PlainNames, NeverLeaveTheirDirectory) {
    // An id becomes part of a path, so separators, drive colons, wildcards, dots, outer blanks and
    // control characters are refused. Blanks and hyphens inside are allowed, and plain file names,
    // unlike ids, may contain dots.
    for (const char* id : {"", " ", ".", "..", "A.B", "A\\B", "A/B", "C:", "A*", "A,B", " A", "A\n"}) {
        EXPECT_EQ(path_for_id("C:\\TEAM", id).error(), os::Error::BadName) << id;
    }
    EXPECT_EQ(*path_for_id("C:\\TEAM", "My-App 2", "~pr"), "C:\\TEAM\\My-App 2.~pr");
    EXPECT_TRUE(is_plain_file_name("core.tar.gz"));
    EXPECT_FALSE(is_plain_file_name(".."));
}

}  // namespace
}  // namespace dbase
