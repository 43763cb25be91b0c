/*
 * Checks the user database of a team: finding, saving and refusing users, groups and projects,
 * logging in, and creating a new team. Two open databases on the same file, here_ and there_, act
 * as two workstations, each with its own copy that goes out of date when the other saves. A save
 * gets the record as it was first read and as it was edited, so the changes of both can be merged.
 * Login works through the global session, and its failures are read back from the recorded message
 * boxes.
 */
#include "dbase/store/administration.h"
#include "dbase/store/lock_file.h"
#include "dbase/store/login.h"
#include "dbase/store/new_team.h"
#include "dbase/store/refusal.h"
#include "platform/os/directory.h"
#include "platform/os/file_faults.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

using Texts = std::vector<std::string>;

// Takes the record by value, so the caller keeps the original to pass along with the edited copy.
template <typename Record, typename Edit>
Record edited(Record record, Edit edit) {
    edit(record);
    return record;
}

class Users : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Makes ADMIN user 0. MIN and OLD follow as 1 and 2, and the project is record 3 in the
        // same numbering, which is why tests use 3 as its index.
        ASSERT_TRUE(create_team("Administrator", "secret", "Setup"));
        close_user_database();
        ASSERT_TRUE(here_.Open());
        ASSERT_TRUE(save_user(here_, {}, {"MIN", "Min Lee", scramble_password("pw")}));
        ASSERT_TRUE(save_user(here_, {}, {.id = "OLD", .name = "Lee", .disabled = true}));
        ASSERT_TRUE(save_project(here_, {}, {"APOLLO", "Apollo", {0, 2}}));
        // Opened last, so both databases begin with the same contents.
        ASSERT_TRUE(there_.Open());
    }

    // Logs in as one who knows the password, and tells whether it was asked for.
    static bool IsAsked(const char* new_password = nullptr) {
        bool asked = false;
        // Returning the stored password stands for typing the right one. With new_password
        // something else is returned, and that is what the user's record holds afterwards.
        const auto prompt = [&](const std::string& stored) {
            asked = true;
            return new_password ? scramble_password(new_password) : stored;
        };
        EXPECT_EQ(authenticate("Users", prompt), Login::Done);
        log_out();
        return asked;
    }

    UserDatabase here_{"C:\\TEAM\\USERS.DDB", "ADMIN"};
    UserDatabase there_{"C:\\TEAM\\USERS.DDB", "MIN"};
};

TEST_F(Users, AreMatchedByIdThenNameThenPart) {
    // A whole name comes before a part: "lee" finds OLD, named Lee, although Min Lee comes
    // earlier. Among parts the first user wins, so "mi" gives ADMIN, for Administrator, and not
    // MIN. Case makes no difference.
    const std::pair<const char*, const char*> cases[] = {
        {"min", "MIN"}, {"lee", "OLD"}, {"old", "OLD"}, {"n l", "MIN"}, {"mi", "ADMIN"}};
    for (const auto& [pattern, id] : cases)
        EXPECT_EQ(here_.MatchUser(pattern)->id, id) << pattern;
    // A disabled user can be matched but not found by FindUser, and index 3 is the project, not a
    // user.
    EXPECT_FALSE(here_.MatchUser("") || here_.MatchUser("nobody") || here_.FindUser("OLD") ||
                 here_.UserAt(3));
}

TEST_F(Users, TwoWorkstationsKeepBothTheirChanges) {
    // Both workstations start from these copies, so each later save is based on a state that the
    // other has changed.
    const UserRecord user = *here_.FindUser("MIN");
    const ProjectRecord project = *here_.FindProject("apollo");
    ASSERT_TRUE(save_user(there_, user, edited(user, [](UserRecord& u) { u.password = "new"; })));
    ASSERT_TRUE(save_user(there_, {}, {"THEIRS", "Theirs"}));
    // Removes user 2 and adds 4, the one just created. The other workstation adds 1 to the old {0,
    // 2}, so merging both changes gives {0, 1, 4}; storing either list whole would lose the
    // other's.
    ASSERT_TRUE(save_project(there_, project, edited(project, [](ProjectRecord& p) { p.users = {0, 4}; })));
    ASSERT_TRUE(save_sub_project(there_, project.index, kNewRecord, {"ONE", "One"}));

    ASSERT_TRUE(save_user(here_, user, edited(user, [](UserRecord& u) { u.name = "Min Park"; })));
    ASSERT_TRUE(
        save_project(here_, project, edited(project, [](ProjectRecord& p) { p.users.push_back(1); })));
    ASSERT_TRUE(save_sub_project(here_, project.index, kNewRecord, {"TWO", "Two"}));

    // The saves through here_ came last, so this copy has to be read again.
    ASSERT_TRUE(there_.Open());
    // The name comes from one workstation and the password from the other, though both edited the
    // same record.
    EXPECT_EQ(there_.FindUser("MIN")->name + there_.FindUser("MIN")->password, "Min Parknew");
    EXPECT_EQ(there_.Projects()[0].users, (std::vector{0, 1, 4}));
    EXPECT_EQ(there_.Projects()[0].sub_projects,
              (std::vector<SubProjectEntry>{{"ONE", "One"}, {"TWO", "Two"}}));
}

TEST_F(Users, BadEntriesAreRefused) {
    // Made through the other database, so here_ can refuse "new" and "core" only by looking at the
    // current file and not at its old copy. Both also differ from the existing ID in case.
    ASSERT_TRUE(save_user(there_, {}, {"NEW", "Added elsewhere"}));
    ASSERT_TRUE(save_sub_project(there_, 3, kNewRecord, {"CORE", "Core"}));
    const std::string before = test::read_file(here_.Path());
    // The calls run while this array is built, one after another, so the loop below only compares
    // their texts.
    const std::pair<Verdict, const char*> cases[] = {
        {save_user(here_, {}, {"new", "N"}), "new is the User ID of another user. Please try again."},
        {save_user(here_, {}, {"", "N"}), "You must enter a User ID for the user."},
        {save_user(here_, {}, {"X", ""}), "You must enter a Full Name for X."},
        {save_user(here_, {}, {"..\\X", "N"}), "..\\X can't be used as an ID."},
        {save_group(here_, {}, {"tester", "T"}),
         "tester is the Group ID of another group. Please try again."},
        {save_group(here_, {}, {"G", ""}), "You must enter a Work Group for G."},
        {save_group(here_, {}, {"C:", "G"}), "C: can't be used as an ID."},
        {save_project(here_, {}, {"Apollo", "A"}), "Apollo is the short name of another Project."},
        {save_project(here_, {}, {"A.B", "A"}), "A.B can't be used as an ID."},
        {save_project(here_, {}, {"BIG", "B", std::vector<int>(173)}),
         "You may not have more than 172 users"},
        {save_sub_project(here_, 3, kNewRecord, {"core", "C"}),
         "core is the short name of another Subproject."},
        {save_sub_project(here_, 3, kNewRecord, {"A/B", "C"}), "A/B can't be used as an ID."},
        {save_sub_project(here_, 3, 0, {"CORE", ""}), "The Full name may not be empty."},
    };
    for (const auto& [verdict, start] : cases)
        EXPECT_TRUE(verdict.refusal.starts_with(start)) << verdict.refusal;
    // A refused entry must not touch the file at all, not even to write the same data again.
    EXPECT_EQ(test::read_file(here_.Path()), before);
}

TEST_F(Users, TablesDoNotOverflow) {
    // G5 to G16 still fit and G17 is the first to be refused.
    for (int i = 5; i <= 17; ++i)
        EXPECT_EQ(!save_group(here_, {}, {format_text("G%d", i), "G"}), i == 17);
    // The project starts without sub-projects and takes four, so S5 is refused.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(!save_sub_project(here_, 3, kNewRecord, {format_text("S%d", i), "S"}), i == 5);
}

TEST_F(Users, AFailedSaveIsReportedAndNotShownAsMade) {
    // The first write belongs to the lock, so the second is the first one that concerns the
    // database.
    const test::FailingWrite after_the_lock(2);
    EXPECT_TRUE(save_user(here_, {}, {"NEW", "New"}).refusal.starts_with("Error updating database."));
    // The new user must not stay in memory either, or the list would show somebody who is not in
    // the file.
    EXPECT_FALSE(here_.FindUser("NEW"));
}

TEST_F(Users, ThePasswordIsAskedForOnlyWhenItIsNotKnown) {
    // The password is still known from creating the team.
    EXPECT_FALSE(IsAsked());
    // Changes the stored password from another workstation, so the known one no longer matches and
    // has to be asked for.
    const UserRecord admin = *there_.UserAt(0);
    ASSERT_TRUE(there_.Change(
        [&] { return there_.PutUser(edited(admin, [](auto& u) { u.password = "x"; })).status(); }));
    // With this key the first letter scrambles to a zero byte.
    EXPECT_TRUE(IsAsked("\x96other"));
    EXPECT_FALSE(IsAsked());
    ASSERT_TRUE(there_.Open());
    // Shows that the password was stored in full and not cut off at the zero byte.
    EXPECT_EQ(unscramble_password(there_.UserAt(0)->password), "\x96other");

    // The password is forgotten only after a login has used it, so the first login still needs no
    // prompt and the second does.
    session().mail.forget_password = true;
    EXPECT_FALSE(IsAsked());
    EXPECT_TRUE(IsAsked());
    // No value from the prompt means the user gave up: the login fails and leaves neither an open
    // database nor any permission behind.
    EXPECT_EQ(authenticate("Users", [](const std::string&) { return std::nullopt; }), Login::Failed);
    EXPECT_FALSE(session().user_database || has_permission(Permission::EditUsers));
}

TEST_F(Users, LoginFailuresAreReported) {
    // A disabled user is treated as one who doesn't exist. The next try ends at once with NoTeam
    // and shows no box, so the five logins of this test give four texts.
    session().team_settings.user_id = "OLD";
    EXPECT_EQ(authenticate("Users", {}), Login::UnknownUser);
    EXPECT_EQ(authenticate("Users", {}), Login::NoTeam);

    const std::string good = test::read_file(here_.Path());
    // The project begins behind three records of 562 bytes, at 38 + 932 + 1686 = 2656.
    const std::size_t project = 38 + 932 + 3 * 562;
    for (const std::size_t count : {std::size_t{38}, project + 43, project + 391}) {
        // Each pass damages a new copy of the good file in one place, so no refusal can be due to
        // an earlier damage.
        test::write_file(here_.Path(), std::string(good).replace(count, 2, hex("AD 00")));
        // Has to be set for each pass, as a failed login doesn't leave the session ready for
        // another.
        session().team_settings.user_id = "ADMIN";
        EXPECT_EQ(authenticate("Users", {}), Login::Failed);
    }
    Texts expected(4, "Can't open user database.");
    expected[0] = "Can't find user OLD in database.";
    EXPECT_EQ(boxes_.TakeTexts(), expected);
}

// A refusal names the file, and who holds it or what keeps the user out.
TEST_F(Users, ARefusalSaysWhoOrWhatKeepsTheUserOut) {
    LockFile held;
    ASSERT_TRUE(held.Take(here_.Path(), "BOB"));
    const std::string line = test::read_file("C:\\TEAM\\USERS.~LK");
    // The lock's first line is "BOB:" and the time, up to the carriage return. Skipping four
    // characters leaves the time as the message has to show it.
    const std::string since = line.substr(4, line.find('\r') - 4);
    EXPECT_EQ(authenticate("Users", {}), Login::Failed);
    held.Release();

    session().team_settings.user_id = "ADMIN";
    // A lock that can't be made the team's, as where the directory is not the user's to write in.
    os::set_file_fault_hook([](os::FileCall call) {
        // Only setting the mode fails, so the refusal must speak of denied access and not of
        // another user holding the file.
        return call == os::FileCall::SetMode ? os::Error::AccessDenied : os::Error::None;
    });
    EXPECT_EQ(authenticate("Users", {}), Login::Failed);
    os::set_file_fault_hook({});
    EXPECT_EQ(boxes_.TakeTexts(),
              (Texts{"Can't open user database: 'c:\\team\\users.ddb' is in use by BOB since " + since + ".",
                     "Can't open user database: access to 'c:\\team\\users.ddb' is denied."}));
}

// Only the first line of a lock file names its holder; whatever follows it is not the holder's name or time.
TEST_F(Users, TheLockHolderIsReadFromTheFirstLineAlone) {
    // A line feed alone also ends the line. A line without any end may still be in the middle of
    // being written, so it names no holder, rather than one with half a time.
    const struct {
        const char* contents;
        const char* holder;  // "" for none
    } cases[] = {
        {"BOB:Tue Dec 29 23:09:15 2026\r\n", "BOB since Tue Dec 29 23:09:15 2026"},
        {"BOB:Tue Dec 29 23:09:15 2026\r\nhost:pid 4711\r\nmore:lines\r\n",
         "BOB since Tue Dec 29 23:09:15 2026"},
        {"BOB:Tue Dec 29 23:09:15 2026\nTESS:later\n", "BOB since Tue Dec 29 23:09:15 2026"},
        {"BOB:Tue Dec 29 23:0", ""},
        {"", ""},
    };
    for (const auto& [contents, holder] : cases) {
        test::write_file("C:\\TEAM\\USERS.~LK", contents);
        const std::optional<LockHolder> found = lock_holder("C:\\TEAM\\USERS.DDB");
        EXPECT_EQ(found ? found->user_id + " since " + found->since : "", holder) << contents;
    }
}

TEST_F(Users, ATeamIsCreatedWholeOrNotAtAll) {
    // A database is already there, so creating a team must fail and leave the first administrator
    // in place.
    EXPECT_FALSE(create_team("Usurper", "", "Setup"));
    EXPECT_EQ(boxes_.TakeTexts(), Texts{"Can't create user database C:\\TEAM\\USERS.DDB."});
    ASSERT_TRUE(here_.Open());
    EXPECT_EQ(here_.UserAt(0)->name, "Administrator");

    // A directory without a database, so that creating one can succeed once no write fails.
    session().team_settings.directory = "C:\\WORK";
    bool created = false;
    test::fail_each_write([&] { created = create_team("Ada", "", "Setup"); },
                          [&](bool failed) {
                              EXPECT_NE(created, failed);
                              // A half-made file must be removed, or the next attempt would be
                              // refused because a database exists. Exactly the failed attempts
                              // show a box.
                              EXPECT_EQ(test::exists("C:\\WORK\\USERS.DDB"), created);
                              EXPECT_EQ(boxes_.TakeTexts().empty(), created);
                          });
}

}  // namespace
}  // namespace dbase
