// The team's files belong to the team's group, whatever the umask of the member who made them.
#include <sys/stat.h>

#include <filesystem>

#include "dbase/mail/delivery.h"
#include "dbase/records/record_changes.h"
#include "dbase/store/lock_file.h"
#include "tests/dbase/records/small_team.h"
#include "tests/dbase/store/store_test.h"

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

}  // namespace
}  // namespace dbase
