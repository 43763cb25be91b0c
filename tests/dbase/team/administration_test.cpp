/*
 * Works the mail setup, work group, user and project dialogs as a person would, then compares what
 * they show with what reached the users file on the shared drive. The MailSetup tests found the
 * team themselves, and two of them go on to a second workstation that knows nothing of it. The
 * Administration tests start as ADMIN with BOB and TESS added, in that order at list rows 0, 1 and
 * 2. Checks through Stored() open the file afresh, so they see saved data and not the program's
 * copy.
 */
#include "dbase/store/administration.h"

#include "tests/dbase/team/team_test.h"
#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"

namespace dbase {
namespace {

// Permission boxes are numbered in the order of the enumeration: a permission of value 3 has the
// id kIdFirstBit + 3.
int box(Permission permission) {
    return kIdFirstBit + static_cast<int>(permission);
}

using MailSetup = TeamTest;

TEST_F(MailSetup, OffersTheInitialPasswordAndNeverReplacesATeam) {
    FoundTeam();
    // The first start gives this workstation a C: drive and a settings file to hold the password.
    // The restart as administrator keeps that file, since StartWorkstation copies the stock one
    // only where none exists.
    StartWorkstation("second");
    WLSettings::WriteString("InitialPassword", "start");
    StartWorkstation("second", Mode::Administrator);
    user_.Do(options_mail_setup);
    EXPECT_EQ(user_.Text(kIdPassword), "start");
    user_.Fill(kIdTeamDirectory, "T:\\TEAM");
    EXPECT_EQ(Refusal(), "Can't create user database T:\\TEAM\\USERS.DDB.");
    user_.Click(kIdCancel);
    EXPECT_EQ(session().team_settings.directory + session().team_settings.user_id, "");
    EXPECT_EQ(Stored().UserAt(0)->name, "Ada Admin");
}

TEST_F(MailSetup, DoesNotJoinWhereThereIsNoTeamOrNoSuchUser) {
    FoundTeam();
    StartWorkstation("second");
    user_.Do(options_mail_setup);
    user_.Fill(kIdTeamDirectory, "T:\\");
    EXPECT_EQ(Refusal(), "Can't open user database.");
    user_.Fill(kIdTeamDirectory, test::host_path("T:\\TEAM"));
    EXPECT_EQ(Refusal(), "Can't find user USER in database.");
    EXPECT_FALSE(user_.InDialog() || network_menu_enabled_);
    EXPECT_EQ(WLSettings::GetString("AdminDir"), "");
}

TEST_F(MailSetup, DiscardPasswordMakesEveryCommandAsk) {
    FoundTeam();
    user_.Do(options_mail_setup);
    user_.Fill(kIdMailInterval, "0");
    user_.Check(kIdDiscardPassword);
    user_.Click("Close");
    // An interval of 0 is raised to 1 minute.
    EXPECT_EQ(session().mail.interval_minutes, 1);

    user_.Do(network_users);
    EXPECT_TRUE(session().network_busy);
    user_.Click(kIdCancel);
    EXPECT_FALSE(user_.InDialog() || session().network_busy || session().user_database);

    // With mail disabled the command must open nothing. No expectation follows, because TearDown
    // fails on a dialog that is still open.
    session().mail.mail_enable = false;
    user_.Do(network_users);
}

class Administration : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        FoundTeam();
        AddUser("BOB", "Bob Builder", "ENGINEER");
        AddUser("TESS", "Tess Tester", "TESTER");
    }
};

TEST_F(Administration, WorkGroups) {
    user_.Do(network_work_groups);
    user_.KeepScreenshot("group_list");
    user_.Click(kIdEditGroup);
    EXPECT_FALSE(user_.IsEnabled(kIdGroupId) || user_.IsEnabled(kIdPermissions));
    user_.Click(kIdCancel);

    user_.Click(kIdNewGroup);
    // Lower-case tester collides with TESTER, so Group IDs are compared without regard to case.
    // The tab leads on to the name, which survives the refusal: only the ID is filled in again.
    user_.Type("tester\tDocumentation");
    user_.KeepScreenshot("edit_group");
    EXPECT_EQ(Refusal(), "tester is the Group ID of another group. Please try again.");
    user_.Fill(kIdGroupId, "DOCS");
    user_.Click(kIdPermissions);
    user_.Check(box(Permission::CreateProjects));
    user_.Check(box(Permission::AssigneeAddAttachments));
    user_.Click("Set");
    user_.Click(kIdOk);
    EXPECT_EQ(user_.Rows(kIdGroupList),
              (Rows{"Administrator", "Documentation", "Engineer", "Manager", "Tester"}));
    EXPECT_EQ(Stored().FindGroup("DOCS")->permissions.mask, 0x10000001u);
    user_.Click("Close");
}

TEST_F(Administration, AUsersMasksComeFromTheGroupAndCanBeNarrowed) {
    user_.Do(network_users);
    user_.DoubleClick(kIdList, 0);
    EXPECT_FALSE(user_.IsEnabled(kIdWorkGroup) || user_.IsEnabled(kIdPermissions));
    user_.Click(kIdNotification);
    // Clearing bit 0 leaves bits 1 to 10, 0x7FE. ADMIN is also the user logged in, so the
    // session's copy must change along with the file.
    user_.Check(kIdFirstBit, false);
    user_.KeepScreenshot("notifications");
    user_.Click("Set");
    user_.Click(kIdOk);
    EXPECT_EQ(session().current_user.notifications.mask, 0x7FEu);
    EXPECT_EQ(unscramble_password(Stored().UserAt(0)->password), "secret");

    user_.DoubleClick(kIdList, 1);
    user_.Click(kIdPermissions);
    EXPECT_FALSE(user_.IsEnabled(box(Permission::EditUsers)));
    user_.Check(box(Permission::OriginateReports), false);
    user_.KeepScreenshot("permissions");
    user_.Click("Set");
    user_.Click(kIdOk);
    EXPECT_EQ(Stored().FindUser("BOB")->permissions.mask, 0x1E801F00u);

    user_.Click(kIdEdit);
    user_.Select(kIdWorkGroup, "Tester");
    user_.Click(kIdOk);
    // A new work group replaces the whole mask, so the narrowing above is gone: 0x1E801F00 becomes
    // the tester group's single bit, 0x40.
    EXPECT_EQ(Stored().FindUser("BOB")->permissions.mask, 0x40u);
    user_.Click("Close");
}

TEST_F(Administration, CustomUserFieldsAndDisabling) {
    user_.Do(network_users);
    user_.DoubleClick(kIdList, 2);
    EXPECT_FALSE(ui::is_window_visible(user_.Item(kIdFirstUserField)));
    user_.Click(kIdUserFields);
    user_.Type("Phone\tRoom");
    user_.KeepScreenshot("user_fields");
    user_.Click("Set");
    EXPECT_EQ(user_.Text(kIdFirstUserFieldLabel + 1), "Room");
    user_.Fill(kIdFirstUserField + 1, "101");
    user_.Check(kIdDisable);
    user_.KeepScreenshot("edit_user");
    user_.Click(kIdOk);
    EXPECT_EQ(user_.Rows(kIdList).at(2), "TESS\t[disabled]\tTess Tester\tTester");
    EXPECT_EQ(Stored().MatchUser("TESS")->fields[1], "101");
    user_.KeepScreenshot("user_list");
    user_.Click("Close");

    // BOB has an empty password, so the command goes straight to the list, where the disabled TESS
    // no longer shows: two rows instead of three.
    BecomeUser("BOB");
    user_.Do(network_users);
    EXPECT_EQ(user_.Rows(kIdList).size(), 2u);
    user_.Click("Close");
}

TEST_F(Administration, TabLeadsThroughTheUsersFieldsInTheOrderTheyRead) {
    user_.Do(network_users);
    user_.Click(kIdNew);
    user_.Type("NEW\tNew User\tpw\t");
    EXPECT_EQ(user_.Text(kIdShortName), "NEW");
    EXPECT_EQ(user_.Text(kIdFullName), "New User");
    EXPECT_EQ(user_.Text(kIdPassword), "pw");
    EXPECT_FALSE(user_.IsChecked(kIdDisable));
    EXPECT_EQ(ui::window_id(ui::get_focus()), kIdWorkGroup);
    user_.Press("Esc");
    user_.Click("Close");
}

TEST_F(Administration, AFailedSaveKeepsTheDialogAndWhatWasTyped) {
    user_.Do(network_users);
    user_.Click(kIdNew);
    user_.Type("NEW");
    user_.Fill(kIdFullName, "New User");
    {
        // Writes fail only while full_disk lives. After the block, OK saves the text still in the
        // dialog, which shows that nothing typed was lost.
        const test::FailingWrite full_disk;
        EXPECT_TRUE(Refusal().starts_with("Error updating database."));
    }
    user_.Click(kIdOk);
    EXPECT_EQ(Stored().FindUser("NEW")->name, "New User");
    user_.Click("Close");
}

TEST_F(Administration, Projects) {
    // stored_ is still the database that the last AddUser opened. {1, 2} allocates BOB and TESS;
    // the double-click below takes TESS off again, which is why she sees no projects at the end.
    ASSERT_TRUE(save_project(*stored_, {}, {"APOLLO", "Apollo", {1, 2}}));
    for (const char* id : {"A", "B", "C", "D"})
        ASSERT_TRUE(save_sub_project(*stored_, 3, kNewRecord, {id, id}));
    user_.Do(network_projects);
    EXPECT_FALSE(user_.IsEnabled(kIdNewSubProject) || user_.IsEnabled(kIdQueryWindow));
    user_.Click(kIdEdit);
    EXPECT_FALSE(user_.IsEnabled(kIdShortName));
    user_.DoubleClick(kIdAllocatedUsers, 1);
    user_.Click(kIdOk);
    user_.DoubleClick(kIdList, 3);
    EXPECT_FALSE(user_.IsEnabled(kIdSubProjectId));
    user_.Fill(kIdSubProjectName, "Third");
    user_.Click(kIdOk);
    EXPECT_EQ(user_.Rows(kIdList), (Rows{"APOLLO\tApollo\t1 users", "APOLLO:A\tA", "APOLLO:B\tB",
                                         "APOLLO:C\tThird", "APOLLO:D\tD"}));
    user_.Click("Close");

    BecomeUser("TESS");
    user_.Do(network_projects);
    EXPECT_EQ(user_.Rows(kIdList), Rows{});
    user_.Click("Close");
}

}  // namespace
}  // namespace dbase
