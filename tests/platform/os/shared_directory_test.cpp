#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/file_faults.h"
#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace os {
namespace {

using testing::ElementsAre;

// A team directory that others write in, reached through a link of the user's own, and holding a
// teammate's links to the user's files: one where a backup should be, and one for a whole directory.
class SharedDirectory : public testing::Test {
protected:
    void SetUp() override {
        test::write_file("C:\\MINE\\NOTES.TXT", "mine");
        test::write_file("C:\\SERVER\\TEAM\\USERS.DDB", "team");
        ASSERT_EQ(::chmod(test::host_path("C:\\MINE\\NOTES.TXT").c_str(), 0644), 0);
        plant("C:\\SERVER\\TEAM", "team");
        plant("C:\\MINE\\NOTES.TXT", "team/users.bak");
        plant("C:\\MINE", "team/bob");
        set_shared_directory([] { return std::string("c:\\team"); });
    }
    void TearDown() override { set_shared_directory({}); }

    static void plant(std::string_view target, const std::string& link) {
        ASSERT_EQ(::symlink(test::host_path(target).c_str(), (test::sandbox_root() + "/c/" + link).c_str()),
                  0);
    }

    static void expect_mine_untouched() {
        EXPECT_THAT(test::list_directory("C:\\MINE"), ElementsAre("notes.txt"));
        EXPECT_EQ(test::read_file("C:\\MINE\\NOTES.TXT"), "mine");
        struct stat info = {};
        ::stat(test::host_path("C:\\MINE\\NOTES.TXT").c_str(), &info);
        EXPECT_EQ(info.st_mode & ACCESSPERMS, 0644u);
    }
};

TEST_F(SharedDirectory, NoCallFollowsALinkInIt) {
    const struct {
        const char* what;
        std::function<Status()> call;
    } cases[] = {
        {"read", [] { return read_file("C:\\TEAM\\USERS.BAK").status(); }},
        {"open", [] { return File::Open("C:\\TEAM\\USERS.BAK", kOpenUpdate).status(); }},
        {"create", [] { return File::Open("C:\\TEAM\\USERS.BAK", kCreate).status(); }},
        {"replace", [] { return replace_file("C:\\TEAM\\USERS.BAK", "overwritten"); }},
        {"copy", [] { return copy_file("C:\\TEAM\\USERS.DDB", "C:\\TEAM\\USERS.BAK"); }},
        {"copy from", [] { return copy_file("C:\\TEAM\\USERS.BAK", "C:\\TEAM\\STOLEN"); }},
        {"chmod", [] { return set_read_only("C:\\TEAM\\USERS.BAK", true); }},
        {"touch", [] { return set_modified_time("C:\\TEAM\\USERS.BAK", 0); }},
        {"inspect", [] { return file_info("C:\\TEAM\\USERS.BAK").status(); }},
        {"remove", [] { return remove_file("C:\\TEAM\\USERS.BAK"); }},
        {"create within", [] { return File::Open("C:\\TEAM\\BOB\\12345678.~ML", kCreateNew).status(); }},
        {"replace within", [] { return replace_file("C:\\TEAM\\BOB\\NOTES.TXT", "overwritten"); }},
        {"remove within", [] { return remove_file("C:\\TEAM\\BOB\\NOTES.TXT"); }},
        {"make within", [] { return make_directory("C:\\TEAM\\BOB\\NEW"); }},
        {"rename into", [] { return rename_file("C:\\TEAM\\USERS.DDB", "C:\\TEAM\\BOB\\USERS.DDB"); }},
        {"list within", [] { return find_files("C:\\TEAM\\BOB\\*.*").status(); }},
    };
    for (const auto& [what, call] : cases) {
        EXPECT_EQ(call().error(), Error::SymbolicLink) << what;
    }
    expect_mine_untouched();
    EXPECT_EQ(test::read_file("C:\\TEAM\\USERS.DDB"), "team");
}

TEST_F(SharedDirectory, ItsOwnFilesWorkAndAListingLeavesLinksOut) {
    ASSERT_TRUE(replace_file("C:\\TEAM\\USERS.DDB", "changed"));
    ASSERT_TRUE(copy_file("C:\\TEAM\\USERS.DDB", "C:\\TEAM\\COPY"));
    ASSERT_TRUE(set_read_only("C:\\TEAM\\COPY", true));
    ASSERT_TRUE(make_directory("C:\\TEAM\\PROJ.~PR"));
    ASSERT_TRUE(replace_file("C:\\TEAM\\PROJ.~PR\\MAIN.~DB", "records"));

    std::vector<std::string> names;
    for (const FileInfo& file : find_files("C:\\TEAM\\*.*").value_or({}))
        names.push_back(file.name);
    EXPECT_THAT(names, ElementsAre("copy", "PROJ.~PR", "users.ddb"));
    EXPECT_EQ(read_file("c:\\team\\proj.~pr\\main.~db").value_or("refused"), "records");
}

TEST_F(SharedDirectory, TheUsersOwnFilesStillFollowLinks) {
    set_shared_directory({});
    ASSERT_TRUE(replace_file("C:\\TEAM\\BOB\\NOTES.TXT", "through bob"));
    EXPECT_EQ(test::read_file("C:\\MINE\\NOTES.TXT"), "through bob");

    set_shared_directory([] { return std::string("C:\\TEAM\\BOB"); });
    ASSERT_TRUE(replace_file("C:\\MINE\\NOTES.TXT", "mine"));
    ASSERT_TRUE(replace_file("C:\\TEAM\\BOB\\NOTES.TXT", "mine"));
    expect_mine_untouched();
}

// A maker with a private umask that dies between making a file or directory and giving it the team's mode
// leaves nothing by that name that the others could not use, and the next save there clears what it left.
TEST(SharedModes, AMakerKilledBeforeTheModeLeavesNothingByTheName) {
    test::write_file("C:\\TEAM\\USERS.DDB", "team");
    set_shared_directory([] { return std::string("c:\\team"); });
    const mode_t old_umask = ::umask(077);
    const struct {
        const char* name;
        std::function<Status()> make;
    } cases[] = {
        {"core.~lk", [] { return File::Open("C:\\TEAM\\core.~lk", kCreateNew).status(); }},
        {"notes", [] { return File::Open("C:\\TEAM\\notes", kCreate).status(); }},
        {"bob", [] { return make_directory("C:\\TEAM\\bob"); }},
    };
    for (const auto& [name, make] : cases) {
        const std::string path = std::string("C:\\TEAM\\") + name;
        test::ChildProcess maker([&] {
            set_file_fault_hook([](FileCall call) {
                if (call == FileCall::SetMode) ::_exit(9);
                return Error::None;
            });
            return make() ? 0 : 1;
        });
        EXPECT_EQ(maker.Wait(), 9) << name;
        EXPECT_FALSE(test::exists(path)) << name;
        ASSERT_TRUE(make()) << name;
        struct stat info = {};
        ASSERT_EQ(::stat(test::host_path(path).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IRWXG, S_ISDIR(info.st_mode) ? S_IRWXG : S_IRGRP | S_IWGRP) << name;
    }
    ASSERT_TRUE(replace_file("C:\\TEAM\\USERS.DDB", "changed"));
    EXPECT_THAT(test::list_directory("C:\\TEAM"), ElementsAre("bob", "core.~lk", "notes", "users.ddb"));
    ::umask(old_umask);
    set_shared_directory({});
}

}  // namespace
}  // namespace os
