/*
 * Plays the program's frame for the team code, with one sandbox directory as the C: drive of each
 * workstation and a common one as T:. The state lies in globals, namely session(), the environment
 * and the drives read from it, so StartWorkstation replaces it on each change of workstation and
 * TearDown clears the session for the next test.
 */
#include "tests/dbase/team/team_test.h"

#include <cstdlib>
#include <filesystem>

#include "dbase/store/administration.h"
#include "dbase/store/new_team.h"
#include "platform/os/drives.h"
#include "platform/os/environment.h"
#include "tests/support/sandbox.h"
#include "winpp/base/path.h"

namespace dbase {
namespace {

void mount(const char* variable, const std::string& name) {
    const std::string directory = test::sandbox_root() + '/' + name;
    std::filesystem::create_directories(directory);
    // An earlier value is overwritten, so C: can move from one workstation's directory to
    // another's while the files in both stay.
    setenv(variable, directory.c_str(), 1);
    os::reload_drives();
}

}  // namespace

void TeamTest::SetUp() {
    ASSERT_TRUE(app_.Init());
    mount("DOVIK_DRIVE_T", "share");
    StartWorkstation("first");
}

void TeamTest::TearDown() {
    EXPECT_FALSE(user_.InDialog());
    // user_ refers to the object destroyed here and can't be used afterwards.
    driver_.reset();
    end_team();
    session() = {};
    unsetenv("DOVIK_DRIVE_T");
}

void TeamTest::StartWorkstation(const std::string& name, Mode mode) {
    end_team();
    session() = {.admin_mode = mode == Mode::Administrator};
    mount("DOVIK_DRIVE_C", name);
    os::set_program_path("C:\\" + name + "\\DOVIKW.EXE");
    // A workstation started a second time keeps the settings it has written, such as those of a
    // team it joined.
    if (!test::exists(WLSettings::IniPath())) {
        test::write_file(WLSettings::IniPath(), test::read_host_file(DOVIK_SOURCE_DIR "/image/dovikw.ini"));
    }
    start_team(*this);
    RefreshMenus();
}

void TeamTest::FoundTeam() {
    session().team_settings.directory = "T:\\TEAM";
    session().team_settings.user_id = "ADMIN";
    session().mail.mail_enable = true;
    ASSERT_TRUE(make_directories("T:\\TEAM") && create_team("Ada Admin", "secret", "Setup"));
    close_user_database();
}

void TeamTest::AddUser(const std::string& id, const std::string& name, const char* group) {
    const GroupEntry entry = *Stored().FindGroup(group);
    ASSERT_TRUE(
        save_user(*stored_, {}, {id, name, "", {}, entry.permissions, entry.notifications, entry.index}));
}

void TeamTest::BecomeUser(const std::string& id) {
    session().team_settings.user_id = id;
    session().current_user = {};
}

const UserDatabase& TeamTest::Stored() {
    // The previous database is destroyed here, so a reference returned by an earlier call is no
    // longer valid.
    stored_ = std::make_unique<UserDatabase>("T:\\TEAM\\USERS.DDB", "TEST");
    EXPECT_TRUE(stored_->Open());
    return *stored_;
}

void TeamTest::EnterPassword(const std::string& password) {
    user_.Fill(kIdPassword, password);
    user_.Click(kIdOk);
}

std::string TeamTest::Refusal() {
    user_.Click(kIdOk);
    return user_.Answer("OK");
}

}  // namespace dbase
