/*
 * Checks that saving and autosaving lose no text, whatever fails on the way. The Saving tests type
 * into a document, choose File|Save and compare the file, its backup and the window's state,
 * repeating the save with write after write made to fail. The Autosave tests move the clock
 * forward and then run the frame's Idle, since copies are made there, and look at what appears in
 * C:\TEMP. They also follow a copy to its end: it goes with its document, but stays after a failed
 * save or a forced end.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/profile.h"
#include "tests/shell/workbench.h"
#include "tests/support/failing_files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One second more than a minute, so that the next copy is due. Moving the clock does nothing by
// itself; Idle has to run after it.
void pass_a_minute(test::Workbench& user) {
    os::advance_clock(61'000);
    user.Do([&] { user.Frame().Idle(); });
}

TEST(Saving, KeepsABackupAndTheFilesSpellingPermissionsAndLink) {
    const std::string work = test::host_path(".");
    // The file's real name has a capital and a bare line feed, and link.c points to it, so the
    // saves below go by a name unlike the one on disk.
    test::write_host_file(work + "/real/Main.c", "old\n");
    ASSERT_EQ(::chmod((work + "/real/Main.c").c_str(), 0750), 0);
    ASSERT_EQ(::symlink("real/Main.c", (work + "/link.c").c_str()), 0);

    test::Workbench user({"C:\\WORK\\LINK.C"});
    // Two saves show that the backup is the text before the latest save: "1old" once the file has
    // "12old".
    for (const char* typed : {"1", "2"}) {
        user.Type(typed);
        user.Choose("File|Save");
    }
    EXPECT_EQ(test::read_host_file(work + "/real/Main.c"), "12old\r\n");
    // The backup takes the name and directory of the link, not those of the file behind it.
    EXPECT_EQ(test::read_file("link.bak"), "1old\r\n");
    // 0750 includes the right to execute, which a newly created text file would normally lack.
    EXPECT_EQ(::access((work + "/real/Main.c").c_str(), X_OK), 0);
    user.Exit();
}

TEST(Saving, EveryFailureIsReportedAndLosesNeitherText) {
    test::write_file("a.c", "old\r\n");
    test::Workbench user({"a.c"});
    user.Type("new ");
    // What must hold after any refused save: the disk keeps the old text, the window the new one,
    // and the document still counts as modified.
    const auto expect_refused = [&] {
        EXPECT_EQ(user.Caption(), "Save Error");
        EXPECT_THAT(user.Answer("OK"), HasSubstr("file not saved."));
        EXPECT_EQ(test::read_file("a.c"), "old\r\n");
        EXPECT_EQ(user.DocumentText(), "new old\n");
        EXPECT_TRUE(user.Window().IsModified());
    };

    ASSERT_TRUE(os::set_read_only("a.c", true));
    user.Choose("File|Save");
    expect_refused();
    // Lifted so that the refusals that follow come from the failing writes alone.
    ASSERT_TRUE(os::set_read_only("a.c", false));

    // The save is repeated with a failure at one write after another, and the check runs after
    // each try. When failed is false the save went through and no box is open.
    const int failures = test::fail_each_write([&] { user.Choose("File|Save"); },
                                               [&](bool failed) {
                                                   if (failed) expect_refused();
                                               });
    EXPECT_GE(failures, 6);
    EXPECT_EQ(test::read_file("a.c"), "new old\r\n");
    // No temporary file of the failed tries is left beside the document and its backup.
    EXPECT_THAT(test::list_directory("."), ElementsAre("a.bak", "a.c"));
}

TEST(Saving, TheOldBackupGoesOnlyAsTheNewOneTakesItsPlace) {
    test::write_file("a.c", "old\r\n");
    test::write_file("a.bak", "older\r\n");
    // A read-only backup must be replaced as well, not stop the save.
    ASSERT_TRUE(os::set_read_only("a.bak", true));
    test::Workbench user({"a.c"});
    user.Type("new ");
    const int failures = test::fail_each_write([&] { user.Choose("File|Save"); },
                                               [&](bool failed) {
                                                   if (failed) user.Answer("OK");
                                                   const std::string backup = test::read_file("a.bak");
                                                   // After each try a whole backup is there: the older
                                                   // one, or the new one once it has taken its place. A
                                                   // missing or half-written a.bak matches neither.
                                                   EXPECT_TRUE(backup == "older\r\n" || backup == "old\r\n");
                                               });
    EXPECT_GE(failures, 3);
    EXPECT_EQ(test::read_file("a.bak"), "old\r\n");

    const std::string work = test::host_path(".");
    test::write_file("elsewhere", "theirs");
    ASSERT_EQ(::unlink((work + "/a.bak").c_str()), 0);
    // The save must replace the link itself. Writing through it would destroy the text of the file
    // it points to.
    ASSERT_EQ(::symlink("elsewhere", (work + "/a.bak").c_str()), 0);
    user.Type("x");
    user.Choose("File|Save");
    EXPECT_EQ(test::read_file("elsewhere"), "theirs");
    EXPECT_EQ(test::read_file("a.bak"), "new old\r\n");
    user.Exit();
}

TEST(Saving, ANameInUseIsRefusedBeforeAnyBackupAndABackupIsNotItsOwn) {
    test::write_file("a.c", "a\r\n");
    test::write_file("b.bak", "b\r\n");
    test::Workbench user({"a.c", "b.bak"});
    user.Do([&] { EXPECT_EQ(user.Window().SaveDocument("C:\\WORK\\a.c"), SaveResult::Cancelled); });
    EXPECT_THAT(user.Answer("OK"), HasSubstr("in use by another document"));
    user.Type("x");
    // The backup of b.bak would have the same name as the document, so none is made. The listing
    // also shows no a.bak from the refused save.
    user.Choose("File|Save");
    EXPECT_THAT(test::list_directory("."), ElementsAre("a.c", "b.bak"));
    EXPECT_EQ(test::read_file("b.bak"), "xb\r\n");
}

TEST(Autosave, NeverTouchesAFileThatItDidNotMake) {
    for (const char* path : {"one\\main.c", "two\\main.c", "C:\\TEMP\\main.c"}) {
        test::write_file(path, "\r\n");
    }
    test::Workbench user;
    for (const char* directory : {"C:\\WORK\\one", "C:\\WORK\\two", "C:\\TEMP"}) {
        user.Drop(user.Frame().Handle(), {std::string(directory) + "\\main.c"});
        // The directory is typed as the text, so each copy tells which of the three documents it
        // came from.
        user.Type(directory);
    }
    pass_a_minute(user);
    EXPECT_EQ(test::read_file("C:\\TEMP\\main.c"), "\r\n");
    // TEMP\main.c is a user's document, so the copies of the other two get numbered names instead.
    EXPECT_EQ(test::read_file("C:\\TEMP\\main~2.c"), "C:\\WORK\\one\r\n");
    EXPECT_EQ(test::read_file("C:\\TEMP\\main~3.c"), "C:\\WORK\\two\r\n");
    EXPECT_TRUE(user.Window().IsModified());

    // The document in front is TEMP\main.c, opened last; saving it leaves main.bak. Closing the
    // next, from two, without saving takes main~3.c away.
    user.Choose("File|Save");
    user.Choose("File|Close");
    user.Choose("File|Close");
    user.Answer("No");
    EXPECT_THAT(test::list_directory("C:\\TEMP"), ElementsAre("main.bak", "main.c", "main~2.c"));

    // The copy no longer holds what the autosave wrote, so closing its document must leave it
    // alone.
    test::write_file("C:\\TEMP\\main~2.c", "somebody else's by now");
    user.Choose("File|Close");
    user.Answer("No");
    EXPECT_TRUE(test::exists("C:\\TEMP\\main~2.c"));
}

// TEMP may be shared with other accounts, who must not read a private document's copy.
TEST(Autosave, ACopyIsNoMorePublicThanItsDocument) {
    // The copy takes the document's mode, but its owner can always write it: 0400 becomes 0600,
    // while group and others gain nothing.
    const struct {
        const char* name;
        mode_t document;
        mode_t copy;
    } cases[] = {{"private.c", 0600, 0600}, {"shared.c", 0644, 0644}, {"frozen.c", 0400, 0600}};
    test::Workbench user;
    for (const auto& [name, document, copy] : cases) {
        test::write_file(name, "\r\n");
        ASSERT_EQ(::chmod(test::host_path(name).c_str(), document), 0);
        user.Drop(user.Frame().Handle(), {std::string("C:\\WORK\\") + name});
        user.Type("secret");
    }
    pass_a_minute(user);
    for (const auto& [name, document, copy] : cases) {
        struct stat info;
        ASSERT_EQ(::stat(test::host_path(std::string("C:\\TEMP\\") + name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, copy) << name;
    }
    user.Do([&] { user.Frame().Abandon(); });
}

TEST(Autosave, KeepsToItsMinutesThoughSomeWentByUnused) {
    test::write_file("a.c", "\r\n");
    test::Workbench user({"a.c"});
    // Types, lets the time pass, runs Idle once and returns the copy's text, so an unchanged
    // result means that no copy was due.
    const auto copy_after = [&](const char* typed, int64_t milliseconds) {
        user.Type(typed);
        os::advance_clock(milliseconds);
        user.Do([&] { user.Frame().Idle(); });
        return test::read_file("C:\\TEMP\\a.c");
    };
    // The time adds up: 150 s is past the second minute, 190 s past the third, 230 s short of the
    // fourth, and 250 s past it, so "3" is first copied together with "4".
    EXPECT_EQ(copy_after("1", 150'000), "1\r\n");
    EXPECT_EQ(copy_after("2", 40'000), "12\r\n") << "due at the third minute";
    EXPECT_EQ(copy_after("3", 40'000), "12\r\n");
    EXPECT_EQ(copy_after("4", 20'000), "1234\r\n");

    ASSERT_TRUE(os::remove_file("C:\\TEMP\\a.c"));
    // At 311 s a minute has passed but nothing was typed, so the removed copy is not made again.
    // At 371 s there is the "5" to copy.
    pass_a_minute(user);
    EXPECT_FALSE(test::exists("C:\\TEMP\\a.c")) << "no change since the last copy";
    EXPECT_EQ(copy_after("5", 60'000), "12345\r\n");
}

TEST(Autosave, TheCopySurvivesAFailedSaveAndAForcedEnd) {
    // Without TEMP the autosave has to create the directory before it can write.
    std::filesystem::remove_all(test::host_path("C:\\TEMP"));
    test::write_file("a.c", "\r\n");
    test::Workbench user({"a.c"});
    user.Type("precious");
    pass_a_minute(user);
    // Makes the save fail; only a save that succeeded may take the copy away.
    ASSERT_TRUE(os::set_read_only("a.c", true));
    user.Choose("File|Save");
    user.Answer("OK");

    // The first call frees the undo log and returns true without a box. The second has nothing
    // left to free, returns false and brings up the report, where No ends the workbench.
    user.Do([] { EXPECT_TRUE(shell::on_low_memory(1)) << "emptying the undo log frees memory"; });
    user.Do([] { EXPECT_FALSE(shell::on_low_memory(1)); });
    EXPECT_THAT(user.Answer("No"), HasSubstr("saved in the C:\\TEMP directory"));
    EXPECT_FALSE(user.IsRunning());
    EXPECT_EQ(test::read_file("C:\\TEMP\\a.c"), "precious\r\n");
}

}  // namespace
