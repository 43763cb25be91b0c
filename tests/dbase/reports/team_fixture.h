// A team whose administrator has a project "APOLLO" with the sub-projects "CORE" and "SPARE".
#pragma once

#include "dbase/store/administration.h"
#include "dbase/store/date_text.h"
#include "dbase/store/new_team.h"
#include "dbase/store/record_database.h"
#include "dbase/store/session.h"
#include "dbase/team/team_ids.h"
#include "platform/os/clock.h"
#include "platform/os/profile.h"
#include "tests/shell/workbench.h"
#include "winpp/base/path.h"

namespace dbase {

class TeamFixture : public testing::Test {
protected:
    void SetUp() override {
        test::write_file("C:\\DOVIK\\DOVIKW.INI",
                         "[DOVIKW]\nAdminDir=C:\\TEAM\nUserID=ADMIN\nMailEnable=1\nPasswordKey=key\n");
        // create_team works from this directory and user, and leaves in the session the database
        // and current user that the next lines need.
        session() = {.team_settings = {"C:\\TEAM", "ADMIN", "key"}};
        ASSERT_TRUE(make_directories("C:\\TEAM") && create_team("Ada Admin", "", "Setup"));
        project_.users = {session().current_user.index};
        UserDatabase& users = *session().user_database;
        ASSERT_TRUE(users.Change([&] { return users.PutProject(project_).status(); }));
    }
    void TearDown() override { session() = {}; }

    // Takes local time, so a test that sets TZ must do so before calling it.
    static Time At(int year, int month, int day, int hour = 12) {
        return static_cast<Time>(os::from_local_time({year, month, day, hour}));
    }

    std::unique_ptr<RecordDatabase> Open(int sub_project = 0) {
        return open_record_database(project_, sub_project, "Test");
    }

    // StoreText fills in the text ids in this copy of the record, so AddProblem has to follow both
    // calls. The lock is held from before the first text until after Save. A failed step ends Add,
    // but not the test that called it.
    void Add(ProblemRecord record, const std::string& description, const std::string& log) {
        const auto database = Open();
        const LockHold held = database->Lock();
        ASSERT_TRUE(held && database->OpenFileDatabase() &&
                    database->StoreText(record.description.id, description) &&
                    database->StoreText(record.log.id, log) && database->CloseFileDatabase() &&
                    database->AddProblem(record) && database->Save());
    }

    // In the Project List, with that sub-project selected.
    static void Press(test::Workbench& user, int button, int sub_project = 0) {
        if (!user.InDialog()) user.Choose("Network|Projects...");
        // The sub-projects start at row 1, so SPARE, sub-project 1, is row 2.
        user.Select(kIdList, 1 + sub_project);
        user.Click(button);
    }

    // SetUp adds the users, as the administrator's index is known only once the team exists.
    ProjectRecord project_{
        .id = "APOLLO", .name = "Apollo", .sub_projects = {{"CORE", "Core"}, {"SPARE", "Spare"}}};
};

}  // namespace dbase
