// Rights, notifications, the log, concurrent edits and the printout, without windows.
#include <set>

#include "dbase/mail/attachment_files.h"
#include "dbase/mail/drop_directory.h"
#include "dbase/records/notifications.h"
#include "dbase/records/record_attachments.h"
#include "dbase/records/record_changes.h"
#include "dbase/records/record_printing.h"
#include "dbase/records/record_rights.h"
#include "platform/os/clock.h"
#include "tests/dbase/records/small_team.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

using namespace testing;

// Calls the functions behind the dialogs directly, on one database and as one user, ADMIN, unless
// a test becomes another.
class RecordRules : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        const ProjectRecord project = found_small_team();
        database_ = open_record_database(project, 0, "");
        context_.emplace(RecordContext{*session().user_database, *database_, project, 0});
    }

    // Adds a new record on each call and tells whether it was stored. Items and log are written as
    // for a real submission.
    bool Submit(const std::string& description = "first") {
        RecordEdit edit = begin_new_record(*context_);
        edit.description = description;
        return static_cast<bool>(store_record(*context_, edit).verdict);
    }

    // Reopens the database first, so that changes stored by others or by an earlier edit are seen.
    // The result holds the record as read and a copy to edit; many tests use it merely to read. If
    // reading fails, the test is marked as failed but goes on with an empty edit.
    RecordEdit Begin(int index = 0) {
        RecordEdit edit;
        EXPECT_TRUE(database_->Open());
        EXPECT_TRUE(begin_record_change(*context_, index, edit));
        return edit;
    }

    // The log is a stored text like the description, found by its id in record 0; each entry is
    // one line.
    std::vector<std::string> Log() {
        std::string text;
        EXPECT_TRUE(context_->Load(Begin().original.log.id, text, "%s"));
        return split(text, "\r\n");
    }

    // context_ is built from *database_. Declared later, it is also destroyed first.
    std::unique_ptr<RecordDatabase> database_;
    std::optional<RecordContext> context_;
};

// Sets one permission bit at a time and checks that each right reacts to its own bits and to no
// other. The assignee, for example, may be set at submission with bit 10, on any record with bit
// 15, and with bit 23 only on records assigned to the user.
TEST_F(RecordRules, EachRightFollowsItsOwnBits) {
    const struct {
        bool RecordRights::*right;
        // A negative at_submission means that the right is granted at submission whatever the bits
        // are.
        int at_submission, always, if_assignee;
    } kCases[] = {{&RecordRights::originator, 8, 13, 21},      {&RecordRights::origination_date, 9, 14, 22},
                  {&RecordRights::assignee, 10, 15, 23},       {&RecordRights::disposition, 11, 16, 24},
                  {&RecordRights::classification, 12, 17, 25}, {&RecordRights::notes, -1, 19, 27},
                  {&RecordRights::attachments, -1, 20, 28}};
    // A reference into the session, so each assignment below takes effect at the next call.
    PermissionBits& permissions = session().current_user.permissions;
    for (const auto& [right, at_submission, always, if_assignee] : kCases) {
        for (int bit = 0; bit < 32; ++bit) {
            SCOPED_TRACE(bit);
            permissions = {1u << bit};
            EXPECT_EQ(rights_to_submit().*right, bit == at_submission || at_submission < 0);
            // Has to be set again in each round, as the assignment above clears all other bits. It
            // comes after the check of rights_to_submit, which does not depend on it.
            permissions.Set(Permission::ChangeReports);
            EXPECT_EQ(rights_to_change({.assignee = "bob"}).*right, bit == always);
            // The user id is ADMIN and the record says "admin": ids are compared without regard to
            // case.
            EXPECT_EQ(rights_to_change({.assignee = "admin"}).*right, bit == always || bit == if_assignee);
        }
    }
    permissions = PermissionBits::All();
    permissions.Set(Permission::ChangeReports, false);
    // With every bit but ChangeReports, a record of someone else leaves just the originator right,
    // while the assignee may still store.
    EXPECT_EQ(rights_to_change({.assignee = "bob"}), RecordRights{.originator = true});
    EXPECT_TRUE(rights_to_change({.assignee = "admin"}).store);
}

// A null old_assignee stands for a new record, with no state before it; an empty one for an
// existing record that was unassigned. A new record of someone else's, for instance, matches bit 2
// alone, the user's own bits 2 and 9.
TEST_F(RecordRules, AUserHearsOfExactlyTheEventsAskedFor) {
    const struct {
        const char *originator, *old_assignee, *assignee, *disposition;
        std::vector<int> bits;
    } kCases[] = {
        {"x", nullptr, "me", "Open", {2}}, {"me", nullptr, "", "Open", {2, 9}},
        {"x", "", "", "Open", {3}},        {"me", "", "", "closed", {0, 1, 3, 4}},
        {"x", "me", "me", "Open", {3, 5}}, {"x", "y", "me", "Closed", {3, 4, 5, 6, 7}},
        {"x", "me", "y", "Open", {3, 8}},
    };
    for (const auto& event : kCases) {
        const ProblemRecord before{.assignee = event.old_assignee ? event.old_assignee : ""};
        ProblemRecord after{.originator = event.originator, .assignee = event.assignee};
        after.values[kDispositionField].text = event.disposition;
        std::vector<int> bits;
        // Tries each of the 32 bits alone, so a missing match and one too many both show up in the
        // list.
        for (int bit = 0; bit < 32; ++bit) {
            if (wants_notification({.id = "ME", .notifications = {1u << bit}},
                                   event.old_assignee ? &before : nullptr, after))
                bits.push_back(bit);
        }
        EXPECT_EQ(bits, event.bits);
    }
}

TEST_F(RecordRules, TheLogTellsEachChangeAndClosingSetsTheTime) {
    ASSERT_TRUE(Submit(""));
    // Even an empty description gets a text id of its own, distinct from a record without a text.
    EXPECT_NE(Begin().original.description.id, kNoText);
    EXPECT_EQ(Begin().original_description, "");
    // "OPEN" differs from "Open" only in case, so the first change is logged as an assignment
    // alone. Taking the assignee away is logged as a plain modification. The third change does two
    // things and gets a single line.
    for (const auto& [disposition, assignee] :
         {std::pair{"OPEN", "BOB"}, {"Open", "<None>"}, {"closed", "TESS"}}) {
        RecordEdit edit = Begin();
        EXPECT_EQ(edit.original.closed, 0);
        edit.edited.values[kDispositionField].text = disposition;
        edit.edited.assignee = assignee;
        ASSERT_TRUE(store_record(*context_, edit).verdict);
    }
    EXPECT_THAT(
        Log(),
        ElementsAre(
            StartsWith("Originated by Ada Admin on "), StartsWith("Assigned to Bob Builder by Ada Admin on "),
            StartsWith("Modified by Ada Admin on "),
            StartsWith("Disposition changed to 'closed' and assigned to Tess Tester by Ada Admin on ")));
    // Closing uses the time of the change itself, not a second reading of the clock. Until then
    // the field is 0, as checked in the loop.
    EXPECT_EQ(Begin().original.closed, Begin().original.modified);
    EXPECT_FALSE(test::exists("C:\\TEAM\\OLD"));
}

// All three edits start from the same stored record. The second shares no field with the first and
// is merged; the third clashes with the first in a value and in the description.
TEST_F(RecordRules, ConcurrentEditsAreMergedAndClashesNeedConsent) {
    ASSERT_TRUE(Submit());
    RecordEdit first = Begin(), second = first, third = first;
    first.edited.values[3].text = "one";
    first.edited.notes[0] = {7, "Cause"};
    first.description = "by the first";
    second.edited.assignee = "BOB";
    second.edited.notes[0] = {8, "Cause"};
    third.edited.values[3].text = "three";
    third.description = "by the third";
    ASSERT_TRUE(store_record(*context_, first).verdict && store_record(*context_, second).verdict);

    // A refused edit names the clashing fields and writes nothing, so the values of the first are
    // still there.
    EXPECT_THAT(store_record(*context_, third).conflicts, ElementsAre("Comment", "Description"));
    EXPECT_EQ(Begin().original.values[3].text, "one");
    EXPECT_EQ(Begin().original_description, "by the first");
    ASSERT_TRUE(store_record(*context_, third, OnConflict::Overrule).verdict);
    const ProblemRecord record = Begin().original;
    EXPECT_EQ(record.values[3].text, "three");
    EXPECT_EQ(record.assignee, "BOB");
    EXPECT_THAT(in_use(record.notes).size(), 2);
    // Both edits put a note into place 0. The second note moves to the next place, and its equal
    // title is made unique with "~1".
    EXPECT_EQ(record.notes[1], (TextRef{8, "Cause~1"}));
}

TEST_F(RecordRules, RecordsSubmittedAtOnceGetDistinctNumbers) {
    // Two processes really compete for the database here, so no waiter of a test may take the
    // place of the normal waiting.
    set_waiter({});
    constexpr int kEach = 10;
    // Begun once and stored twenty times, so the number must be given at storing, under the lock,
    // and not when the edit begins.
    const RecordEdit edit = begin_new_record(*context_);
    const auto submit_as = [&](const char* user) {
        become(user);
        for (int i = 0; i < kEach; ++i) {
            if (!store_record(*context_, edit).verdict) return 1;
        }
        return 0;
    };
    test::ChildProcess bob([&] { return submit_as("BOB"); });
    test::ChildProcess tess([&] { return submit_as("TESS"); });
    ASSERT_EQ(bob.Wait() + tess.Wait(), 0);
    // Index i must hold number i + 1, so 1 to 20 appear without a gap or duplicate, whichever
    // process came first.
    for (int i = 0; i < 2 * kEach; ++i)
        EXPECT_EQ(Begin(i).original.values[kRecordNumberField].text, std::to_string(i + 1));
    EXPECT_EQ(waiting_files(kItemExtension).size(), 2 * kEach);
}

// Round n makes the nth write fail. The loop ends with the first round that needs fewer than n
// writes, which therefore runs undisturbed, so each write has failed once.
TEST_F(RecordRules, AFailedChangeLeavesNoTraceAndTellsNobody) {
    ASSERT_TRUE(Submit());
    for (int n = 1;; ++n) {
        RecordEdit edit = Begin();
        // Counted before the failure is armed, to compare with afterwards.
        const std::size_t lines = Log().size(), items = waiting_files(kItemExtension).size();
        edit.description = edit.edited.values[3].text = "attempt " + std::to_string(n);
        std::optional<test::FailingWrite> failing(n);
        const StoreOutcome outcome = store_record(*context_, edit);
        const bool happened = failing->Happened();
        // Disarmed before the checks, whose own work must not meet the failure.
        failing.reset();

        const bool stored = static_cast<bool>(outcome.verdict);
        EXPECT_EQ(Begin().original.values[3], (stored ? edit.edited : edit.original).values[3]) << n;
        EXPECT_EQ(Begin().original_description, stored ? *edit.description : edit.original_description) << n;
        EXPECT_EQ(Log().size(), lines + stored) << n;
        // A failure can also hit the notification after the record is stored. The change then
        // stands, and the outcome lists whom it did not reach instead of an item being counted.
        EXPECT_EQ(waiting_files(kItemExtension).size(), items + (stored && outcome.unreached.empty())) << n;
        if (!happened) break;
    }
}

// A change reads the stored texts before it writes any: a failure there is a failure to read.
TEST_F(RecordRules, AFailedReadOfTheOldTextsSaysSo) {
    ASSERT_TRUE(Submit());
    // Other reads fail with other messages, so the refusals of all rounds are gathered and only
    // these two are required among them.
    std::set<std::string> refusals;
    for (int n = 1;; ++n) {
        RecordEdit edit = Begin();
        edit.description = "changed";
        std::optional<test::FailingRead> failing(n);
        const StoreOutcome outcome = store_record(*context_, edit);
        const bool happened = failing->Happened();
        failing.reset();
        if (!outcome.verdict) refusals.insert(outcome.verdict.refusal);
        if (!happened) break;
    }
    EXPECT_THAT(refusals, IsSupersetOf({"Can't read logfile text for 'Apollo'.",
                                        "Can't read description text for 'Apollo'."}));
}

TEST_F(RecordRules, AttachmentsNeverLeaveTheMailDirectoryOrReplaceAFile) {
    ProblemRecord record;
    // The long names differ only in a digit behind the point where they are cut, so they would
    // become equal. They are shortened to 31 characters with "~1" and "~2", keeping the extension;
    // the "~" in the last name's extension becomes "_".
    for (const char* name : {"A name that is far too long for a record 1.TXT",
                             "A name that is far too long for a record 2.TXT", "inbask.~fl"}) {
        test::write_file(std::string("C:\\WORK\\") + name, name);
        ASSERT_TRUE(attach_file(*context_, record.attachments, std::string("C:\\WORK\\") + name));
    }
    EXPECT_EQ(record.attachments[0].title, "a name that is far too lo~1.txt");
    EXPECT_EQ(record.attachments[1].title, "a name that is far too lo~2.txt");
    EXPECT_EQ(record.attachments[2].title, "inbask._fl");
    EXPECT_FALSE(attach_file(*context_, record.attachments, "C:\\WORK\\missing"));

    std::string copy;
    // A title read from a record need not be one that attach_file made, so the copying checks it
    // again: paths, a drive prefix, ".." and the name of an in-basket file in any case are
    // refused.
    for (const char* hostile : {"..\\dovikw.ini", "../x", "C:x", "..", "inbask.~FL"})
        EXPECT_FALSE(copy_attachment(*context_, {record.attachments[0].id, hostile}, copy)) << hostile;
    // The second file has other contents under the same title and becomes "same~1.txt". The third
    // copy equals the first, so no new file appears.
    for (const int file : {0, 1, 0})
        ASSERT_TRUE(copy_attachment(*context_, {record.attachments[file].id, "same.txt"}, copy));
    EXPECT_THAT(test::list_directory(mail_directory()), ElementsAre("same.txt", "same~1.txt"));
}

// 150 characters without a blank are cut after 99. A line of 95 is broken at its blank, which is
// dropped, while one of 89 stays whole. An empty line remains as a lone tab, and the last line end
// adds no line.
TEST_F(RecordRules, LongLinesAreWrappedAtBlanks) {
    const auto x = [](int count) { return std::string(count, 'x'); };
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        {x(150), {'\t' + x(99), '\t' + x(51)}},
        {x(80) + ' ' + x(14), {'\t' + x(80), '\t' + x(14)}},
        {x(80) + ' ' + x(8), {'\t' + x(80) + ' ' + x(8)}},
        {"a\r\n\r\nb\n", {"\ta", "\t", "\tb"}},
    };
    for (const auto& [text, expected] : kCases) {
        std::vector<std::string> lines;
        wrap_text_lines(lines, text);
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(RecordRules, APrintoutSaysWhenATextIsMissing) {
    ASSERT_TRUE(Submit());
    ProblemRecord record = Begin().original;
    std::vector<std::string> lines;
    EXPECT_TRUE(record_lines(*context_, record, lines));
    // Removes the blank lines between the sections, so that only the contents are compared.
    std::erase(lines, "");
    EXPECT_THAT(lines, ElementsAre(StartsWith("Originated: Ada Admin\t\ton "), StartsWith("Last Modified: "),
                                   "Description:", "\tfirst", "Not assigned.", "Disposition:\tOpen",
                                   "Severity:\tNormal", "Record #:\t1", "Comment:\t",
                                   "Attachments: ", "Log:", StartsWith("\tOriginated by")));
    // No text is stored under this id. The printout then has to report failure instead of passing
    // for complete.
    record.notes[0] = {9999, "Lost"};
    EXPECT_FALSE(record_lines(*context_, record, lines));
}

}  // namespace
}  // namespace dbase
