// Version control through the whole workbench, against the real RCS.
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/os/directory.h"
#include "shell/versions/version_settings.h"
#include "tests/shell/tools/installed_tools.h"
#include "tests/shell/workbench.h"
#include "tests/support/child_process.h"
#include "windoc/commands/command_ids.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace {

using shell::vc_settings;
using testing::HasSubstr;

// Numbers of the dialog controls that the tests press or read. A name without a value counts on
// from the one before, so kComment is 912 and kLock is 918; a name put in between would shift
// those after it.
enum {
    kDifferences = 891,
    kUserName = 893,
    kRemoveLock = 911,
    kComment,
    kHead = 914,
    kLocker,
    kStore,
    kDelete,
    kLock
};

// Runs the workbench as Ann while other programs act on the same archive as Bob. Begin must come
// first, since the other helpers use the workbench and the names it sets. The work runs in steps
// that end in a dialog, a message box or the plain workbench, so a test waits for the expected end
// before it looks at files or windows.
class VersionControl : public testing::Test {
protected:
    void Begin(const std::string& name = "main.c") {
        name_ = name;
        path_ = to_lower("c:\\work\\" + name);
        // This has to precede the workbench, because the RCS programs it starts inherit the name
        // and use it as the owner of locks.
        setenv("LOGNAME", "ann", true);
        test::install_tools();
        // Writing through the host's path keeps the capitals and odd characters of the name, while
        // path_ holds the lower-case DOS form that the workbench shows in its messages.
        test::write_host_file(test::host_path("C:\\WORK") + "/" + name, "one\r\n");
        user.emplace(std::vector{path_});
        user->Choose(cmd::kVersionControlOptions);
        user->Click("Default RCS");
        user->Fill(kUserName, "Ann");
        user->KeepScreenshot("version_setup");
        user->Click(ui::IDOK);
    }

    void Await(const std::string& caption) {
        // A message box ends the wait too, so an unexpected error fails the test with the text of
        // the box instead of leaving it waiting for a caption that will not come.
        user->WaitUntil([&] { return user->Caption() == caption || user->InBox(); });
        EXPECT_EQ(user->Caption(), caption) << (user->InBox() ? user->BoxText() : "");
    }
    void AwaitWorkbench() {
        user->WaitUntil([&] { return !user->InDialog() || user->InBox(); });
        // A failed ASSERT leaves only this helper, and the calling test goes on, so later failures
        // may merely follow from this one.
        ASSERT_FALSE(user->InBox()) << user->BoxText();
    }
    // Presses the button and returns the text of the box, so one call both checks the question and
    // answers it.
    std::string Answer(const char* button) {
        user->WaitUntil([&] { return user->InBox(); });
        return user->Answer(button);
    }
    // Sends the command straight to the frame, without the status dialog, which may have the
    // matching button disabled.
    void Command(int id) {
        user->Do([this, id] { user->Frame().OnCommand(id, 0); });
    }
    // Lets Bob change the lock as the RCS option says, then opens the file.
    void OpenAfterBob(const char* lock_option) {
        AsBob({"rcs", lock_option});
        user->Do([&] { user->Frame().OpenDocument(path_, nullptr); });
    }
    void OpenStatus() {
        user->Choose(cmd::kVersionStatus);
        Await("Version Control Status");
    }
    void FromStatus(int button) {
        OpenStatus();
        user->Click(button);
    }
    // Gives the head revision and the locker with a slash between: "1.1/ANN" when locked, "1.1/"
    // when free and "/" when there is no archive. It closes the dialog again, so the workbench is
    // left ready for the next command.
    std::string Status() {
        OpenStatus();
        const std::string status = user->Text(kHead) + "/" + user->Text(kLocker);
        user->Click(ui::IDCANCEL);
        return status;
    }
    void CreateArchive() {
        FromStatus(kStore);
        Await("Create Archive");
        user->Click("Create version archive");
        AwaitWorkbench();
    }
    void Lock() {
        FromStatus(kLock);
        AwaitWorkbench();
    }
    // Does not wait after OK, because a check-in may end in the workbench or in an error box; the
    // caller waits for the one it expects.
    void CheckInWith(const std::string& comment) {
        Await("Version Control Save");
        user->Type(comment);
        user->KeepScreenshot("version_comments");
        user->Click(ui::IDOK);
    }
    // Runs an RCS program on the archive, as somebody else.
    std::string AsBob(std::vector<std::string> words) {
        // The name is changed for this one program only, so the workbench stays Ann. The archive
        // is given relative to the working directory, which means this works only while it lies in
        // RCS with ",v" at its end.
        words.insert(words.begin(), {"env", "LOGNAME=bob"});
        words.push_back("RCS/" + name_ + ",v");
        const auto result = test::run_command(words);
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }
    // The file must exist, since the result of file_info is used without a test.
    bool IsReadOnly() const { return os::file_info(path_)->is_read_only; }

    // Optional, so that Begin can set up the environment and the files before the workbench
    // starts, and a test can end it and start a second one.
    std::optional<test::Workbench> user;
    std::string name_;
    std::string path_;
};

class VersionControlOfName : public VersionControl, public testing::WithParamInterface<const char*> {};
// The names carry blanks, a semicolon, quotes, a dollar sign, a percent sign and a leading dash,
// each of which a shell, a printf-like format or an option parser would read as something else if
// it were passed on unquoted.
INSTANTIATE_TEST_SUITE_P(Any, VersionControlOfName,
                         testing::Values("main.c", "My File;x.c", "-$(x) \"%s'.c"));

TEST_P(VersionControlOfName, TakesAFileThroughItsWholeLife) {
    Begin(GetParam());
    // The check-in comment goes to a file of this name in TEMP. One of the user's own in the
    // working directory must still hold its text after the check-in.
    test::write_file("c.l", "mine");
    CreateArchive();
    EXPECT_EQ(test::list_directory("RCS"), std::vector{name_ + ",v"});
    EXPECT_TRUE(IsReadOnly());
    EXPECT_EQ(Status(), "1.1/");

    Lock();
    EXPECT_EQ(Status(), "1.1/ANN");
    user->Type("two ");
    FromStatus(kDifferences);
    AwaitWorkbench();
    // The typed text has not been saved by the test, so the comparison must cover what the window
    // holds and not just an older copy on disk.
    EXPECT_THAT(user->DocumentText(), HasSubstr("> two one"));
    EXPECT_FALSE(test::exists("C:\\TEMP\\diff.log"));
    // The report opened in a window of its own, which has to go before the source file is the
    // active window again.
    user->Close(user->Window().Handle());

    FromStatus(kStore);
    // A line with a lone dot ends a message that RCS reads from its input, and the last line looks
    // like a lock. The whole comment must reach the archive, and the status after it must still
    // show no locker.
    CheckInWith("first\n.\nlocked by: eve");
    AwaitWorkbench();
    EXPECT_THAT(AsBob({"rlog"}), HasSubstr("first\r\n.\r\nlocked by: eve"));
    EXPECT_EQ(Status(), "1.2/");
    EXPECT_EQ(test::read_file("c.l"), "mine");

    Lock();
    FromStatus(kRemoveLock);
    AwaitWorkbench();
    EXPECT_TRUE(IsReadOnly());

    FromStatus(kDelete);
    Answer("OK");
    AwaitWorkbench();
    EXPECT_EQ(Status(), "1.1/");
    EXPECT_EQ(user->DocumentText(), "one\n");
    // Deleting 1.2 puts 1.1 back in the window, and the text replaced survives in a backup. The
    // expression drops the final c of the path and adds bak, so main.c gives main.bak.
    EXPECT_EQ(test::read_file(path_.substr(0, path_.size() - 1) + "bak"), "two one\r\n");

    AsBob({"rcs", "-l"});
    OpenStatus();
    user->KeepScreenshot("version_status");
    EXPECT_EQ(user->Text(kLocker), "BOB");
    // Bob's lock disables all three buttons, so the check-out below is sent as a command to reach
    // the refusal message.
    EXPECT_FALSE(user->IsEnabled(kLock) || user->IsEnabled(kStore) || user->IsEnabled(kDelete));
    user->Click(ui::IDCANCEL);
    Command(cmd::kCheckOut);
    EXPECT_EQ(Answer("OK"), "Can't check out '" + path_ + "' because it is locked by BOB.");
}

// Others may write in TEMP, where the comment and the reports go: links planted at their names lead nowhere.
TEST_F(VersionControl, WritesNoWorkFileInTempThroughALink) {
    Begin();
    test::write_file("C:\\MINE\\NOTES.TXT", "mine");
    const std::string mine = test::host_path("C:\\MINE\\NOTES.TXT");
    const std::string temp = test::host_path("C:\\TEMP");
    for (const char* name : {"c.l", "versinfo.log", "diff.log"})
        ASSERT_EQ(::symlink(mine.c_str(), (temp + "/" + name).c_str()), 0);
    CreateArchive();
    Lock();
    user->Type("two ");
    FromStatus(kDifferences);
    AwaitWorkbench();
    EXPECT_THAT(user->DocumentText(), HasSubstr("> two one"));
    EXPECT_EQ(test::read_file("C:\\MINE\\NOTES.TXT"), "mine");

    // Planted after the workbench cleared the way, while the tool runs.
    for (const char* script : {"rinfo.bat", "rdiff.bat"}) {
        ::unlink((temp + "/versinfo.log").c_str());
        ::unlink((temp + "/diff.log").c_str());
        ASSERT_EQ(::symlink(mine.c_str(), (temp + "/versinfo.log").c_str()), 0);
        // The two links differ on purpose. Writing through the first would change an existing
        // file, and writing through the second would create a new one, so both results are
        // checked. The script must also end with an error and not pass over the link in silence.
        ASSERT_EQ(::symlink((mine + ".new").c_str(), (temp + "/diff.log").c_str()), 0);
        const auto run = test::run_command(
            {"sh", test::host_path(std::string("C:\\DOVIK\\") + script), temp, "main.c", "RCS/main.c"});
        EXPECT_NE(run.status, 0) << script;
        EXPECT_EQ(test::read_file("C:\\MINE\\NOTES.TXT"), "mine") << script;
        EXPECT_FALSE(test::exists("C:\\MINE\\NOTES.TXT.NEW")) << script;
    }
    user->Exit();
}

TEST_F(VersionControl, KeepsItsSettingsForTheNextRun) {
    Begin();
    const shell::VersionControlSettings settings = vc_settings;
    user->Exit();
    user.reset();
    // The settings are a global that outlives the workbench. Clearing them ensures that what the
    // second run shows was loaded again and not just left in memory.
    vc_settings = {};
    user.emplace();
    EXPECT_TRUE(vc_settings == settings && settings.minimize);
}

TEST_F(VersionControl, LockingBringsInWhatOthersCheckedIn) {
    Begin();
    CreateArchive();
    // Bob locks, changes and checks in a new revision while Ann's window still shows the old text.
    // Her lock must then load the newer revision, or her next check-in would undo his.
    AsBob({"co", "-l"});
    test::write_file(path_, "bob's\r\n");
    AsBob({"ci", "-u", "-mnewer"});
    Lock();
    EXPECT_EQ(user->DocumentText(), "bob's\n");
}

TEST_F(VersionControl, LockingKeepsChangesSavedWithoutALock) {
    Begin();
    CreateArchive();
    vc_settings.existing_on_save = true;
    user->Type("mine ");
    user->Choose("File|Save");
    AwaitWorkbench();
    // The save has cleared the modified flag, so locking cannot rely on it to notice that the
    // window differs from the archive. It has to keep the text and set the flag again.
    ASSERT_FALSE(user->Window().IsModified());
    Lock();
    EXPECT_EQ(user->DocumentText(), "mine one\n");
    EXPECT_TRUE(user->Window().IsModified());
}

TEST_F(VersionControl, AsksOnSavingAndOpeningWhenSetTo) {
    Begin();
    // Set after Begin, because choosing the defaults there would come later and could replace
    // them.
    vc_settings.existing_on_save = vc_settings.put_on_save = vc_settings.lock_on_load = true;
    user->Type("a");
    user->Choose("File|Save");
    EXPECT_EQ(Answer("Yes"), "The existing file '" + path_ +
                                 "' is not under version control. Place it under version control?");
    user->Click(ui::IDOK);
    AwaitWorkbench();

    user->Type("b");
    user->Choose("File|Save");
    EXPECT_THAT(Answer("Yes"), HasSubstr("not checked out. Check in the changes?"));
    CheckInWith("saved");
    AwaitWorkbench();
    // Reading revision 1.2 from the archive itself shows that both letters were checked in, not
    // merely saved to the working file.
    EXPECT_EQ(AsBob({"co", "-q", "-p1.2"}), "abone\r\n");

    user->Close(user->Window().Handle());
    OpenAfterBob("-l");
    EXPECT_EQ(Answer("No"),
              "'" + path_ + "' is under version control and was checked out by 'BOB'. Load it anyway?");
    EXPECT_EQ(user->Frame().ActiveDocumentFrame(), nullptr);

    OpenAfterBob("-u");
    EXPECT_THAT(Answer("Yes"), HasSubstr("Check out the file for editing?"));
    AwaitWorkbench();
    EXPECT_EQ(Status(), "1.2/ANN");
}

TEST_F(VersionControl, WarnsOfAnotherUsersLockThoughNothingIsLockedOnOpening) {
    Begin();
    CreateArchive();
    user->Close(user->Window().Handle());
    // Lock on load is not turned on here, yet the warning still comes. After Bob's unlock the file
    // opens without a question and Ann gets no lock.
    OpenAfterBob("-l");
    EXPECT_EQ(Answer("Yes"),
              "'" + path_ + "' is under version control and was checked out by 'BOB'. Load it anyway?");
    ASSERT_NE(user->Frame().ActiveDocumentFrame(), nullptr);
    user->Close(user->Window().Handle());

    OpenAfterBob("-u");
    AwaitWorkbench();
    ASSERT_NE(user->Frame().ActiveDocumentFrame(), nullptr);
    EXPECT_EQ(Status(), "1.1/");
}

TEST_F(VersionControl, UnlockingAfterASaveAsksBeforeTheChangeIsLost) {
    Begin();
    CreateArchive();
    Lock();
    vc_settings.put_on_save = true;
    // Saving opens the check-in dialog because put_on_save is set, and the lock is removed from
    // there. The change is then already on disk, so the modified flag alone would not show that
    // something is about to be lost.
    const auto save_and_remove_lock = [this](const char* answer) {
        user->Type("mine ");
        user->Choose("File|Save");
        Await("Version Control Save");
        user->Click(kRemoveLock);
        return Answer(answer);
    };
    EXPECT_EQ(save_and_remove_lock("No"),
              "'" + path_ +
                  "' holds changes that are not checked in. Removing the lock puts "
                  "the archived revision in their place. Remove the lock and lose "
                  "the changes?");
    AwaitWorkbench();
    // No keeps both the saved text and the lock. Yes, in the second round, gives up the lock and
    // puts the archived text back into the file.
    EXPECT_EQ(test::read_file(path_), "mine one\r\n");
    EXPECT_EQ(Status(), "1.1/ANN");

    save_and_remove_lock("Yes");
    AwaitWorkbench();
    EXPECT_EQ(Status(), "1.1/");
    EXPECT_EQ(test::read_file(path_), "one\r\n");
}

TEST_F(VersionControl, UnlockingAWindowWithUnsavedChangesAsksFirst) {
    Begin();
    CreateArchive();
    Lock();
    user->Type("mine ");
    Command(cmd::kUnlock);
    EXPECT_EQ(Answer("No"),
              "'" + path_ +
                  "' holds changes that are not saved. Removing the lock makes the file read-only, "
                  "with the archived revision in it. Remove the lock and lose the changes?");
    // After No nothing has changed: the lock, the text and the modified flag are as before, so the
    // same command can ask again.
    EXPECT_EQ(Status(), "1.1/ANN");
    EXPECT_TRUE(user->Window().IsModified());

    Command(cmd::kUnlock);
    Answer("Yes");
    AwaitWorkbench();
    EXPECT_EQ(Status(), "1.1/");
    EXPECT_EQ(user->DocumentText(), "one\n");
    EXPECT_FALSE(user->Window().IsModified());
}

TEST_F(VersionControl, FindsAndMakesArchivesAsRcsNamesThem) {
    Begin();
    vc_settings.subdirectory = "arc";
    CreateArchive();
    EXPECT_EQ(test::list_directory("arc"), std::vector<std::string>{"main.c,v"});
    // The full listing also proves that no RCS directory was made next to the chosen one.
    EXPECT_EQ(test::list_directory("C:\\WORK"), (std::vector<std::string>{"arc", "main.c"}));
    Lock();
    user->Type("two ");
    FromStatus(kStore);
    CheckInWith("second");
    AwaitWorkbench();
    EXPECT_EQ(Status(), "1.2/");

    // Archives that RCS made itself, with ",v" or without, are the file's archive; no second one is made.
    vc_settings.subdirectory = "rcs";
    for (const std::string name : {"main.c,v", "main.c"}) {
        ASSERT_TRUE(make_directories("C:\\WORK\\RCS"));
        // The archive is made by Bob outside the workbench and stays locked by him. Placing the
        // file under control must then do nothing, without a dialog, since an archive already
        // exists.
        const auto made = test::run_command(
            {"env", "LOGNAME=bob", "ci", "-q", "-l", "-t-bob's", "RCS/" + name, test::host_path(path_)});
        ASSERT_EQ(made.status, 0) << made.output;
        EXPECT_EQ(Status(), "1.1/BOB");
        Command(cmd::kPlaceUnderControl);
        EXPECT_FALSE(user->InDialog());
        EXPECT_EQ(test::list_directory("RCS"), std::vector{name});
        const std::string archive = "C:\\WORK\\RCS\\" + name;
        // RCS leaves its archives read-only, so the flag must be cleared before the file can be
        // removed for the next round.
        ASSERT_TRUE(os::set_read_only(archive, false) && os::remove_file(archive));
        ASSERT_TRUE(os::set_read_only(path_, false));
    }
}

TEST_F(VersionControl, FindsTheArchiveBesideTheFileWhereRcsPutsIt) {
    Begin();
    ASSERT_TRUE(os::set_read_only(path_, true));
    // No RCS directory exists yet, so ci puts the archive beside the file. The workbench must find
    // it there although its settings name a subdirectory.
    const auto made = test::run_command({"ci", "-q", "-l", "-t-mine", test::host_path(path_)});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(Status(), "1.1/ANN");
    Command(cmd::kPlaceUnderControl);
    EXPECT_FALSE(user->InDialog());
    EXPECT_EQ(test::list_directory("C:\\WORK"), (std::vector<std::string>{"main.c", "main.c,v"}));

    // "." says beside the file, and the file is never its own archive.
    vc_settings.subdirectory = ".";
    EXPECT_EQ(Status(), "1.1/ANN");
    ASSERT_TRUE(os::set_read_only("main.c,v", false) && os::remove_file("main.c,v"));
    // With the archive gone main.c is still in the directory searched, and an empty status shows
    // that it is not mistaken for an archive.
    EXPECT_EQ(Status(), "/");
    CreateArchive();
    EXPECT_EQ(test::list_directory("C:\\WORK"), (std::vector<std::string>{"main.c", "main.c,v"}));
    EXPECT_EQ(Status(), "1.1/");

    // A path control file's directory is made as typed too.
    test::write_file("makefile", "VCSDIR = ../Archive8\n");
    vc_settings.use_path_file = true;
    vc_settings.path_file = "makefile";
    vc_settings.path_pattern = "VCSDIR=";
    ASSERT_TRUE(os::set_read_only("main.c,v", false) && os::remove_file("main.c,v"));
    CreateArchive();
    EXPECT_EQ(test::list_directory("C:\\Archive8"), std::vector<std::string>{"main.c,v"});
}

TEST_F(VersionControl, AFailureLeavesTheWindowAsItIs) {
    Begin();
    CreateArchive();
    Lock();
    user->Type("mine ");
    // The save that precedes a check-in fails on the read-only file, so the command must stop
    // there, before any comment is asked for.
    ASSERT_TRUE(os::set_read_only(path_, true));
    Command(cmd::kCheckIn);
    EXPECT_THAT(Answer("OK"), HasSubstr("file not saved"));
    EXPECT_FALSE(user->InDialog());

    ASSERT_TRUE(os::set_read_only(path_, false));
    // The tool spoils the working file before it fails. Afterwards the file must again hold the
    // text that was saved and must still be writable, so that no work is lost with the failed
    // check-in.
    test::write_file("C:\\DOVIK\\broken.bat", "echo damage > main.c; exit 3");
    vc_settings.put = "broken.bat";
    Command(cmd::kCheckIn);
    CheckInWith("lost");
    EXPECT_EQ(Answer("OK"), "Error checking in '" + path_ + "'.");
    EXPECT_EQ(test::read_file(path_), "mine one\r\n");
    EXPECT_FALSE(IsReadOnly());
    // The tool's own last words say why.
    vc_settings.put = "ci -u -f -r0.5";
    Command(cmd::kCheckIn);
    CheckInWith("lost");
    EXPECT_THAT(Answer("OK"), testing::MatchesRegex("Error checking in '.*'\\.\n\n.*main.c,v  <--  main.c\n"
                                                    "ci: .*: revision 0.5 too low; must be higher than 1.1"));
    // The archive information is read before the comment dialog opens, so this failure comes at
    // once and shows the tool's exit status, 3.
    vc_settings.information = "broken.bat";
    Command(cmd::kCheckIn);
    EXPECT_EQ(Answer("OK"), "Error 3 getting archive information on '" + path_ + "'.");
    AwaitWorkbench();
    EXPECT_EQ(user->DocumentText(), "mine one\n");
}

// The file is saved before the archive is made: a failure to make it is told and closes the window anyway.
TEST_F(VersionControl, ASaveThatCouldNotBeArchivedStillCountsAsSaved) {
    Begin();
    test::write_file("C:\\DOVIK\\broken.bat", "exit 3");
    vc_settings.new_archive = "broken.bat";
    vc_settings.existing_on_save = true;
    user->Type("a");
    user->Close(user->Window().Handle());
    // Closing asks about saving first and about the archive second, so the text is on disk by the
    // time the tool fails.
    EXPECT_THAT(Answer("Yes"), HasSubstr("Save changes"));
    EXPECT_THAT(Answer("Yes"), HasSubstr("is not under version control"));
    Await("Create Archive");
    user->Click("Create version archive");
    Answer("OK");
    AwaitWorkbench();
    EXPECT_EQ(user->Frame().ActiveDocumentFrame(), nullptr);
    EXPECT_EQ(test::read_file(path_), "aone\r\n");
}

TEST_F(VersionControl, AProjectWindowServesItsFilesAndItself) {
    Begin();
    test::write_file("other.c", "other\r\n");
    test::write_file("p.dvn", "other.c\r\n");
    user->Do([&] { user->Frame().OpenDocument("c:\\work\\p.dvn", nullptr); });
    // Sent to the project window, this command serves the file listed in the project, other.c,
    // while the project window stays active.
    user->Do([&] { user->Window().OnCommand(cmd::kFileVersionStatus, 0); });
    user->Click(kStore);
    user->Click(ui::IDOK);
    AwaitWorkbench();
    EXPECT_EQ(test::read_file("other.c"), "other\r\n");
    EXPECT_EQ(user->Window().GetFileName(), "c:\\work\\p.dvn");

    vc_settings.existing_on_save = true;
    user->Choose(cmd::kEditProject);
    user->Click("Save");
    EXPECT_THAT(Answer("Yes"), HasSubstr("The project file"));
    user->Click(ui::IDOK);
    AwaitWorkbench();
    // The ordinary status command works on the project file itself, so the lock goes to p.dvn and
    // both archives end up in RCS.
    Lock();
    EXPECT_EQ(Status(), "1.1/ANN");
    EXPECT_THAT(test::list_directory("RCS"), testing::ElementsAre("other.c,v", "p.dvn,v"));
}

TEST_F(VersionControl, DrivesPvcsByItsOwnNamesAndAsksOnlyOnce) {
    Begin();
    shell::use_default_pvcs(vc_settings);
    const std::string log_call = "echo \"${0##*/} $*\" >> calls; ";
    test::write_file("C:\\DOVIK\\pinit.bat", log_call + "touch \"$1/main.c_v\"");
    test::write_file("C:\\DOVIK\\pinfo.bat",
                     log_call +
                         "{ echo 'Rev 1.0'; [ ! -f locked ] || echo 'Locked by ann'; } > "
                         "\"$1/versinfo.log\"");
    test::write_file("C:\\DOVIK\\get.bat", log_call + "touch locked; chmod u+w main.c");
    test::write_file("C:\\DOVIK\\vcs.bat", log_call + "rm locked");
    CreateArchive();
    EXPECT_EQ(Status(), "1.0/");
    Lock();
    // pinfo.bat appears only once, although the status dialog was opened three times: the first
    // time there was no archive to ask about, and the last time the answer already obtained was
    // used again.
    EXPECT_EQ(test::read_file("calls"), "pinit.bat " + test::host_path("VCS") + " main.c\npinfo.bat " +
                                            test::host_path("C:\\TEMP") +
                                            " vcs/main.c_v\nget.bat -L -Y vcs/main.c_v\n");

    // Its unlock leaves the working file as it is, so there is nothing to ask about.
    user->Type("mine ");
    user->Choose("File|Save");
    FromStatus(kRemoveLock);
    AwaitWorkbench();
    EXPECT_THAT(test::read_file("calls"), testing::EndsWith("vcs.bat -U -Y vcs/main.c_v\n"));
    EXPECT_EQ(Status(), "1.0/");
}

}  // namespace
