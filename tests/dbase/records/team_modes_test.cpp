// The team's files belong to the team's group, whatever the umask of the member who made them.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "dbase/mail/delivery.h"
#include "dbase/mail/drop_directory.h"
#include "dbase/mail/in_basket.h"
#include "dbase/records/record_changes.h"
#include "dbase/store/lock_file.h"
#include "dbase/store/login.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "platform/os/file_faults.h"
#include "tests/dbase/records/small_team.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/child_process.h"

namespace dbase {
namespace {

// Others may look into this team directory, but not write in it.
constexpr mode_t kTeamDirectoryMode = S_ISGID | 0755;

class TeamModes : public StoreTest {
protected:
    void TearDown() override {
        ::umask(old_umask_);
        StoreTest::TearDown();
    }

    // A team's day as one member makes it, up to a lock that stays held.
    static void RunADay(LockFile& held_lock) {
        ASSERT_EQ(::chmod(test::host_path("C:\\TEAM").c_str(), kTeamDirectoryMode), 0);
        const ProjectRecord project = found_small_team();
        std::unique_ptr<RecordDatabase> records = open_record_database(project, 0, "");
        ASSERT_TRUE(records);
        const RecordContext context{*session().user_database, *records, project, 0};
        RecordEdit edit = begin_new_record(context);
        edit.description = "first";
        ASSERT_TRUE(store_record(context, edit).verdict);

        test::write_file("C:\\WORK\\PLAN.TXT", "plan");
        ASSERT_TRUE(send_message(*session().user_database,
                                 {"Plan", {.to = {"bob", "tess"}, .body = "See"}, {"C:\\WORK\\PLAN.TXT"}})
                        .verdict);
        ASSERT_TRUE(held_lock.Take("C:\\TEAM\\USERS.DDB", "ADMIN"));
    }

    const mode_t old_umask_ = ::umask(0);
};

TEST_F(TeamModes, EveryFileAndDirectoryIsTheGroupsWhateverTheUmask) {
    for (const mode_t umask : {0002, 0022, 0077}) {
        SCOPED_TRACE(umask);
        std::filesystem::remove_all(test::host_path("C:\\TEAM"));
        ASSERT_TRUE(make_directories("C:\\TEAM"));
        ::umask(umask);
        LockFile held_lock;
        RunADay(held_lock);

        const mode_t others = ~umask & kTeamDirectoryMode & S_IRWXO;
        std::size_t files = 0, directories = 0, read_only = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(test::host_path("C:\\TEAM"))) {
            struct stat info = {};
            ASSERT_EQ(::lstat(entry.path().c_str(), &info), 0);
            const mode_t mode = info.st_mode & 07777;
            const std::string name = entry.path().lexically_relative(test::host_path("C:\\TEAM"));
            if (S_ISDIR(info.st_mode)) {
                ++directories;
                EXPECT_EQ(mode, S_ISGID | S_IRWXU | S_IRWXG | others) << name;
                continue;
            }
            ++files;
            read_only += (mode & S_IWUSR) == 0;
            EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
            EXPECT_EQ(mode & S_IRWXG, (mode & S_IRWXU) >> 3) << name;
            EXPECT_EQ(mode & (S_IRUSR | S_IRGRP), S_IRUSR | S_IRGRP) << name;
            EXPECT_EQ(mode & S_IRWXO & ~others, 0u) << name;
        }
        // USERS.DDB, USERS.BAK, the lock, the records and their texts, each one's in-tray items, one
        // message and its attachment for each recipient; a project and three drop directories.
        EXPECT_GE(files, 10u);
        EXPECT_EQ(read_only, 1u);
        EXPECT_EQ(directories, 4u);
        session() = {};
        session().team_settings = {"C:\\TEAM", "ADMIN", "Vp&Qmurk5308"};
    }
}

// The file that becomes a lock is the team's already when it is written, before it shows under the lock's
// name, whatever the taker's umask.
TEST_F(TeamModes, ALockIsTheGroupsBeforeItIsLinkedToItsName) {
    std::filesystem::remove_all(test::host_path("C:\\TEAM"));
    ASSERT_TRUE(make_directories("C:\\TEAM"));
    ASSERT_EQ(::chmod(test::host_path("C:\\TEAM").c_str(), kTeamDirectoryMode), 0);
    ::umask(0077);
    std::vector<mode_t> made;
    os::LockFile::SetStepHook([&](os::LockFile::Step step) {
        if (step != os::LockFile::Step::Written) return;
        for (const auto& entry : std::filesystem::directory_iterator(test::host_path("C:\\TEAM"))) {
            struct stat info = {};
            if (::lstat(entry.path().c_str(), &info) == 0) made.push_back(info.st_mode & 07777);
        }
    });
    LockFile lock;
    const os::Status taken = lock.Take("C:\\TEAM\\USERS.DDB", "ADMIN");
    os::LockFile::SetStepHook({});
    ASSERT_TRUE(taken);
    EXPECT_EQ(made, std::vector<mode_t>{S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP});
}

constexpr gid_t kTeamGroup = 47000;
constexpr gid_t kOtherGroup = 47009;

struct Account {
    uid_t uid;
    mode_t umask;
    const char* id;
    gid_t group = kTeamGroup;
};
constexpr Account kAda{47001, 0022, "ADMIN"};
constexpr Account kBob{47002, 0077, "BOB"};
constexpr Account kEve{47003, 0022, "EVE", kOtherGroup};

// Two accounts of the team's group, one with the desktop's usual umask and one with a private one, and an
// account outside the group, each on a workstation of its own. Being them takes root; the accounts need not
// exist on the host.
class TwoAccounts : public StoreTest {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can act as other accounts";
        StoreTest::SetUp();
        ASSERT_EQ(::chmod(root_.c_str(), 0711), 0);
        ASSERT_TRUE(std::filesystem::create_directory(root_ + "/team"));
        ASSERT_EQ(::chown((root_ + "/team").c_str(), 0, kTeamGroup), 0);
        ASSERT_EQ(::chmod((root_ + "/team").c_str(), S_ISGID | 0770), 0);
        for (const Account& account : {kAda, kBob, kEve}) {
            const std::string drive = root_ + "/" + account.id;
            ASSERT_TRUE(std::filesystem::create_directory(drive));
            ASSERT_EQ(::chown(drive.c_str(), account.uid, account.group), 0);
        }
    }

    // Runs the step as that account, on its own drive C:, with T: as the team directory; true when it
    // succeeded and no expectation failed.
    bool As(const Account& account, const std::function<bool()>& step) {
        test::ChildProcess child([&] {
            const gid_t group = account.group;
            if (::setgroups(1, &group) != 0 || ::setgid(group) != 0 || ::setuid(account.uid) != 0) return 2;
            ::umask(account.umask);
            ::setenv("DOVIK_DRIVE_C", (root_ + "/" + account.id).c_str(), 1);
            ::setenv("DOVIK_DRIVE_T", (root_ + "/team").c_str(), 1);
            os::reload_drives();
            session() = {};
            session().team_settings = {"T:\\", account.id, "Vp&Qmurk5308"};
            const bool done = step();
            return done && !HasFailure() ? 0 : 1;
        });
        return child.Wait() == 0;
    }

    static bool LogIn() {
        if (authenticate("Test", {}) != Login::Done) return false;
        become(session().team_settings.user_id);
        return true;
    }

    static ProjectRecord Apollo() { return *session().user_database->FindProject("APOLLO"); }

    static bool Store(const std::string& description, int index = kNewRecord) {
        const ProjectRecord project = Apollo();
        std::unique_ptr<RecordDatabase> records = open_record_database(project, 0, "");
        if (!records) return false;
        const RecordContext context{*session().user_database, *records, project, 0};
        RecordEdit edit = begin_new_record(context);
        if (index != kNewRecord && !begin_record_change(context, index, edit)) return false;
        edit.description = description;
        return static_cast<bool>(store_record(context, edit).verdict);
    }

    static bool Mail(const std::string& to, const std::string& subject) {
        test::write_file("C:\\PLAN.TXT", subject);
        return static_cast<bool>(
            send_message(*session().user_database, {subject, {.to = {to}, .body = subject}, {"C:\\PLAN.TXT"}})
                .verdict);
    }

    static bool Receives(const std::string& subject) {
        std::unique_ptr<MailFolder> basket = std::move(*open_mail_folder(kInBasket));
        const Arrivals arrivals = collect_new_mail(*basket);
        EXPECT_THAT(arrivals.troubles, testing::IsEmpty());
        return basket->Messages().size() == 1 && basket->Messages()[0].subject == subject &&
               arrivals.attached_files == 1;
    }

    // As a collection takes them: Bob's submission and Ada's own change.
    static bool TakesTheItems() {
        const std::vector<std::string> items = waiting_files(kItemExtension);
        return items.size() == 2 && std::ranges::all_of(items, [](const std::string& path) {
                   return os::read_file(path) && os::remove_file(path);
               });
    }

    static bool RenamesThemself(const std::string& name) {
        UserRecord edited = session().current_user;
        edited.name = name;
        return static_cast<bool>(save_user(*session().user_database, session().current_user, edited));
    }

    const std::string root_ = test::sandbox_root();
};

TEST_F(TwoAccounts, RunATeamsDayWhateverTheirUmasks) {
    ASSERT_TRUE(As(kAda, [] {
        const ProjectRecord project = found_small_team();
        return static_cast<bool>(open_record_database(project, 0, ""));
    }));
    ASSERT_TRUE(
        As(kBob, [] { return LogIn() && Store("first") && Mail("admin", "plan") && RenamesThemself("B"); }));
    ASSERT_TRUE(As(kAda, [] {
        const std::string before = test::read_file("T:\\USERS.DDB");
        return LogIn() && Store("changed", 0) && Receives("plan") && TakesTheItems() &&
               Mail("bob", "reply") && RenamesThemself("Ada") && test::read_file("T:\\USERS.BAK") == before;
    }));
    // Killed while it holds the records' lock and the users file's.
    EXPECT_FALSE(As(kBob, [] {
        LogIn();
        std::unique_ptr<RecordDatabase> records = open_record_database(Apollo(), 0, "", KeepLock::Yes);
        UserDatabase users("T:\\USERS.DDB", "BOB");
        if (records && users.Open(KeepLock::Yes)) std::raise(SIGKILL);
        return false;
    }));
    EXPECT_TRUE(std::filesystem::exists(root_ + "/team/users.~lk"));
    EXPECT_TRUE(std::filesystem::exists(root_ + "/team/APOLLO.~pr/core.~lk"));
    ASSERT_TRUE(As(kAda, [] { return LogIn() && Store("again", 0) && RenamesThemself("Ada Admin"); }));
    ASSERT_TRUE(As(kBob, [] { return LogIn() && Receives("reply") && Store("second"); }));

    EXPECT_TRUE(As(kEve, [this] {
        EXPECT_EQ(authenticate("Test", {}), Login::Failed);
        return boxes_.TakeTexts() ==
               std::vector<std::string>{"Can't open user database: access to 't:\\users.ddb' is denied."};
    }));
}

// What a sender with a private umask leaves when it is killed before its file has the team's mode, the
// recipient's collection a minute later removes, though it can't open it.
TEST_F(TwoAccounts, AKilledSendersUnsettledFileGoesAMinuteLater) {
    ASSERT_TRUE(As(kAda, [] {
        found_small_team();
        return static_cast<bool>(make_drop_directory("ADMIN"));
    }));
    EXPECT_FALSE(As(kBob, [] {
        if (!LogIn()) return false;
        os::set_file_fault_hook([](os::FileCall call) {
            if (call == os::FileCall::SetMode) std::raise(SIGKILL);
            return os::Error::None;
        });
        return Mail("admin", "plan");
    }));
    const auto left = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_ + "/team")) {
            const std::string name = entry.path().filename();
            if (name.starts_with(".dovik-") || entry.path().parent_path().filename() == "ADMIN")
                names.push_back(name);
        }
        return names;
    };
    ASSERT_EQ(left().size(), 1u);
    EXPECT_TRUE(left()[0].starts_with(".dovik-"));
    ASSERT_TRUE(As(kAda, [] {
        os::advance_clock(61'000);
        if (!LogIn()) return false;
        std::unique_ptr<MailFolder> basket = std::move(*open_mail_folder(kInBasket));
        return collect_new_mail(*basket).troubles.empty() && basket->Messages().empty();
    }));
    EXPECT_THAT(left(), testing::IsEmpty());
}

}  // namespace
}  // namespace dbase
