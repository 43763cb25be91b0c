// A team from its founding to its first refused command, all through the dialogs.
#include "dbase/store/record_database.h"
#include "dbase/team/field_controls.h"
#include "tests/dbase/team/team_test.h"
#include "tests/support/sandbox.h"

namespace dbase {
namespace {

// The steps run in one order and build on each other. AddProject leaves the project list open for
// DesignFields, which closes it, and ChangePassword works inside the password dialog that Join has
// opened.
class TwoWorkstations : public TeamTest {
protected:
    void CreateTeam() {
        StartWorkstation("first", Mode::Administrator);
        EXPECT_FALSE(network_menu_enabled_);
        user_.Do(options_mail_setup);
        EXPECT_EQ(user_.Caption(), "Mail Directory Setup");
        EXPECT_EQ(Refusal(), "You must enter an administrator directory.");
        user_.Fill(kIdTeamDirectory, "T:\\TEAM");
        // The field takes 15 characters, so the password becomes 0123456789abcde, and the later
        // logins must succeed with just that.
        user_.Fill(kIdPassword, "0123456789abcdefTOO LONG");
        user_.KeepScreenshot("mail_setup_administrator");
        user_.Click(kIdOk);
        EXPECT_TRUE(network_menu_enabled_);
        EXPECT_FALSE(user_.IsEnabled(kIdTeamDirectory));
        user_.KeepScreenshot("mail_setup_logged_in");
        user_.Click("Close");
    }

    void AddEngineer() {
        user_.Do(network_users);
        EnterPassword(kAdministratorPassword);
        user_.Click(kIdNew);
        user_.Type("BOB");
        user_.Fill(kIdFullName, "Bob Builder");
        user_.Fill(kIdPassword, "first");
        user_.Select(kIdWorkGroup, "Engineer");
        user_.Click(kIdOk);
        EXPECT_EQ(user_.Rows(kIdList),
                  (Rows{"ADMIN\t\tAdministrator\tAdministrator", "BOB\t\tBob Builder\tEngineer"}));
        user_.Click("Close");
    }

    void AddProject() {
        user_.Do(network_projects);
        EnterPassword(kAdministratorPassword);
        user_.Click(kIdNew);
        user_.Fill(kIdShortName, "APOLLO");
        user_.Fill(kIdFullName, "Apollo guidance");
        // OK is off until a user is allocated. BOB is double-clicked and then allocated with the
        // button as well, yet is listed once.
        EXPECT_FALSE(user_.IsEnabled(kIdOk));
        user_.DoubleClick(kIdList, 1);
        user_.Click(kIdAllocate);
        EXPECT_EQ(user_.Rows(kIdAllocatedUsers), Rows{"Bob Builder"});
        user_.KeepScreenshot("edit_project");
        user_.Click(kIdOk);
        user_.Click(kIdNewSubProject);
        user_.Type("CORE\tFlight software");
        user_.KeepScreenshot("sub_project");
        user_.Click(kIdOk);
        EXPECT_EQ(user_.Rows(kIdList),
                  (Rows{"APOLLO\tApollo guidance\t1 users", "APOLLO:CORE\tFlight software"}));
        user_.KeepScreenshot("project_list");
    }

    void DesignFields() {
        // The sub-project just added is still selected, so its form is the one designed. The
        // caption joins the project's ID and the sub-project's name.
        user_.Click(kIdDesignFields);
        EXPECT_EQ(user_.Caption(), "Configure Form for APOLLO:Flight software");
        user_.Check(field_ids(4).InUse());
        user_.Select(kIdFieldType, "Date");
        user_.Fill(kIdFieldName, "D&ue");
        user_.Click("Set");
        EXPECT_EQ(user_.Text(field_ids(4).Edit()), "1/1/95");
        user_.Click("Save");
        user_.Click("Close");
    }

    void Join() {
        StartWorkstation("second");
        user_.Do(options_mail_setup);
        user_.Fill(kIdTeamDirectory, "T:\\NOWHERE");
        EXPECT_EQ(Refusal(), "Can't find directory T:\\NOWHERE.");
        user_.Fill(kIdTeamDirectory, "T:\\TEAM");
        // User IDs are matched without regard to case: bob finds BOB.
        user_.Fill(kIdSetupId, "bob");
        user_.KeepScreenshot("mail_setup_user");
        user_.Click(kIdOk);
        // Sixteen characters are typed and fifteen arrive, so the exclamation mark is cut off.
        // After the refusal the field is empty and the dialog still open, ready for
        // ChangePassword.
        user_.Type("sixteen letters!");
        EXPECT_EQ(user_.Text(kIdPassword), "sixteen letters");
        EXPECT_EQ(Refusal(), "The password you entered is not valid.");
        EXPECT_EQ(user_.Text(kIdPassword), "");
        ChangePassword();
        EXPECT_EQ(user_.Text(kIdSetupName), "Bob Builder");
        user_.Click("Close");
    }

    void ChangePassword() {
        // Asking for a change without a valid current password is refused, and the box is unticked
        // again.
        user_.Click(kIdChangePassword);
        EXPECT_EQ(user_.Answer("OK"), "The password you entered is not valid.");
        EXPECT_FALSE(user_.IsChecked(kIdChangePassword) || user_.IsEnabled(kIdNewPassword));
        user_.Fill(kIdPassword, "first");
        user_.Check(kIdChangePassword);
        user_.Type("first\tfirst");
        EXPECT_EQ(Refusal(), "The new password must differ from the old one.");
        // Typing starts over without a click or any clearing, so this works only if the refusal
        // has emptied both fields and returned to the first.
        user_.Type("second\tsecund");
        EXPECT_EQ(Refusal(), "Both new passwords must be the same. Please try again.");
        user_.Type("second\tsecond");
        user_.KeepScreenshot("password");
        user_.Click(kIdOk);
    }

    void ExpectDisabled(std::initializer_list<int> ids) {
        // The id and the caption in the message tell which control of which dialog was enabled.
        for (const int id : ids)
            EXPECT_FALSE(user_.IsEnabled(id)) << id << " in " << user_.Caption();
    }

    void BeRefusedAdministration() {
        user_.Do(network_work_groups);
        user_.Fill(kIdPassword, "first");
        EXPECT_EQ(Refusal(), "The password you entered is not valid.");
        EnterPassword("second");
        ExpectDisabled({kIdEditGroup, kIdNewGroup});
        // A double-click must not get round the disabled button: the caption is still that of the
        // list.
        user_.DoubleClick(kIdGroupList, 1);
        EXPECT_EQ(user_.Caption(), "Work Group List");
        user_.Click("Close");

        user_.Do(network_users);
        // No password is asked for this time, as the one given for the work groups still counts.
        // Row 0 is ADMIN and must not open; row 1 is BOB's own record, which opens with
        // notifications as the part he may change.
        user_.DoubleClick(kIdList, 0);
        ExpectDisabled({kIdEdit, kIdNew});
        user_.DoubleClick(kIdList, 1);
        ExpectDisabled({kIdShortName, kIdWorkGroup, kIdPermissions, kIdUserFields});
        EXPECT_TRUE(user_.IsEnabled(kIdNotification));
        user_.Click(kIdCancel);
        user_.Click("Close");

        user_.Do(network_projects);
        // An engineer sees the sub-project but not the project's own row, so CORE is row 0 here,
        // while it was row 1 for the administrator.
        EXPECT_EQ(user_.Rows(kIdList), Rows{"APOLLO:CORE\tFlight software"});
        user_.DoubleClick(kIdList, 0);
        ExpectDisabled({kIdNew, kIdEdit, kIdNewSubProject, kIdDesignFields, kIdImport});
        EXPECT_TRUE(user_.IsEnabled(kIdSubmitReport));
        // This also closes the list. No Close follows, and TearDown would fail if the list were
        // still open.
        user_.Click(kIdQueryWindow);
    }

    static constexpr char kAdministratorPassword[] = "0123456789abcde";
};

TEST_F(TwoWorkstations, FoundATeamAndJoinIt) {
    CreateTeam();
    AddEngineer();
    AddProject();
    DesignFields();
    Join();
    // The restart replaces the session, so an enabled menu shows that joining was saved on the
    // workstation's own disk.
    StartWorkstation("second");
    EXPECT_TRUE(network_menu_enabled_);
    BeRefusedAdministration();

    EXPECT_EQ(opened_, Rows{"C:\\second\\APOLLO\\CORE.qry"});
    EXPECT_TRUE(test::exists(opened_.at(0)));
    const auto database = open_record_database(Stored().Projects().at(0), 0, "Test");
    EXPECT_EQ(database->Fields()[4], (FieldDef{FieldType::Date, "D&ue"}));
}

}  // namespace
}  // namespace dbase
