// A problem from its submission to its closing, through the dialogs of three workstations.
#include "dbase/mail/attach_dialog.h"
#include "dbase/records/in_tray.h"
#include "dbase/records/record_dialog.h"
#include "dbase/records/record_ids.h"
#include "dbase/store/date_text.h"
#include "dbase/store/record_database.h"
#include "dbase/store/retry.h"
#include "dbase/team/field_controls.h"
#include "dbase/team/network_command.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/ui/controls.h"
#include "tests/dbase/records/small_team.h"
#include "tests/dbase/team/team_test.h"
#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace dbase {
namespace {

using namespace testing;

// One user_ works the dialogs of all workstations in turn. GoTo changes who is sitting there,
// StartEditing leaves its result in changed_, and ReloadInTray collects paths in reloaded_.
class RecordDialogs : public TeamTest {
protected:
    // The project is founded as ADMIN, so a test that never calls GoTo goes on as ADMIN.
    void SetUp() override {
        TeamTest::SetUp();
        GoTo("ADMIN");
        project_ = found_small_team();
        close_user_database();
    }

    // Every user gets the same team directory, which is how a record or notification stored by one
    // reaches the next. The settings are made after StartWorkstation and before BecomeUser, on
    // each switch.
    void GoTo(const std::string& user) {
        StartWorkstation(user);
        session().team_settings.directory = "T:\\TEAM";
        session().mail.mail_enable = true;
        BecomeUser(user);
    }

    // The submit dialog opens on top of the project list, and the list is still there when it
    // ends. That is why the tests click "Close" once more after OK.
    void StartSubmitting() {
        user_.Do(network_projects);
        user_.Select(kIdList, "APOLLO:CORE");
        user_.Click(kIdSubmitReport);
    }

    // changed_ is assigned only when change_record returns, which is after the dialog has closed.
    // Until then it holds the result of the previous edit. The edit is for record 0 of the first
    // sub-project.
    void StartEditing() {
        user_.Do([this] {
            if (const NetworkCommand command("Edit"); command)
                changed_ = change_record(nullptr, project_, 0, 0);
        });
    }

    // The first save is refused for want of a subject and must keep the typed text, since only the
    // subject is filled in before the second save.
    void AddNote() {
        user_.Click(kIdRecordNotes);
        user_.Click(kIdNewNote);
        user_.Fill(kIdNoteText, "Only on Mondays.");
        user_.Click(kIdSaveNote);
        EXPECT_EQ(user_.Answer("OK"), "The note description may not be empty.");
        user_.Fill(kIdNoteSubject, "When");
        user_.KeepScreenshot("record_note");
        user_.Click(kIdSaveNote);
        EXPECT_EQ(user_.Rows(kIdNoteList), Rows{"When"});
        user_.KeepScreenshot("record_notes_list");
        user_.Click("Close");
    }

    // The same file is chosen twice. The first choice needs a "Yes"; the second brings no question
    // and no second row. The name is listed in lower case.
    void AttachCore() {
        test::write_file("C:\\WORK\\CORE.BIN", every_byte(300));
        user_.Click(kIdRecordAttach);
        user_.Click(kIdAddFile);
        user_.ChooseFile("C:\\WORK\\CORE.BIN");
        EXPECT_THAT(user_.Answer("Yes"), HasSubstr("permanently attach"));
        user_.Click(kIdAddFile);
        user_.ChooseFile("C:\\WORK\\CORE.BIN");
        EXPECT_EQ(user_.Rows(kIdAttachedFiles), Rows{"core.bin"});
        user_.KeepScreenshot("record_attachments");
        user_.Click("Close");
    }

    // Needs a record prepared by AddNote and AttachCore. The two buttons are found by their
    // captions, so the star that marks existing notes and files is checked too. Without the right
    // to change, the note opens by "View" and nothing can be saved or added, yet the file can
    // still be copied out, into the mail directory of the current user.
    void ReadNoteAndCopyCore(bool may_change) {
        user_.Click("* Notes...");
        user_.Click(may_change ? "Edit" : "View");
        EXPECT_EQ(user_.Text(kIdNoteText), "Only on Mondays.");
        EXPECT_EQ(user_.IsEnabled(kIdSaveNote), may_change);
        user_.Click(kIdCancel);
        user_.Click("Close");
        user_.Click("* Attach...");
        EXPECT_EQ(user_.IsEnabled(kIdAddFile), may_change);
        user_.DoubleClick(kIdAttachedFiles, 0);
        EXPECT_THAT(user_.Answer("OK"), StartsWith("The attached file 'core.bin' has been copied"));
        EXPECT_EQ(test::read_file("C:\\" + session().team_settings.user_id + "\\mail\\core.bin"),
                  every_byte(300));
        user_.Click("Close");
    }

    // Opens the database anew on each call, so it shows what is stored and not what an open dialog
    // holds. Nothing is checked before the dereference: the database must open and record 0 must
    // exist.
    ProblemRecord StoredRecord() { return *open_record_database(project_, 0, "")->ReadProblem(0); }

    // Only notes the path, so that a test can check which in-trays were to be reloaded and in what
    // order.
    void ReloadInTray(const std::string& path) override { reloaded_.push_back(path); }

    // A copy of the founded project; a test may add sub-projects to it without storing them.
    ProjectRecord project_;
    bool changed_ = false;
    Rows reloaded_;
};

// The record passes from TESS, who submits it, to ADMIN, who assigns it, to BOB, who closes it,
// and back to TESS, who may only read it. Each step relies on what the one before has stored.
TEST_F(RecordDialogs, AProblemIsSubmittedAssignedClosedAndPrinted) {
    GoTo("TESS");
    StartSubmitting();
    EXPECT_EQ(user_.Text(kIdOriginator), "Tess Tester");
    EXPECT_FALSE(user_.IsEnabled(kIdAssignee));
    user_.Type("The pump stalls.\nTwice a day.");
    AddNote();
    AttachCore();
    // Esc must not end the submission: the OK below still has to find the dialog with its text,
    // note and attachment.
    user_.Press("Esc");
    user_.KeepScreenshot("record_submit");
    user_.Click(kIdOk);
    user_.Click("Close");

    GoTo("ADMIN");
    // Asking marks the item as seen, so the second question gets a no although nothing has been
    // collected. The item itself stays, and network_notifications still delivers it.
    EXPECT_TRUE(has_new_notifications());
    EXPECT_FALSE(has_new_notifications());
    user_.Do(network_notifications);
    // The lines up to "Default" are the header of the in-tray; after it come the record indexes,
    // here only 0.
    EXPECT_EQ(test::read_file(opened_.at(0)), "APOLLO:CORE\r\nAPOLLO,0\r\nDefault\r\n0\r\n");
    StartEditing();
    // The line feed typed by TESS comes back as a carriage return and line feed.
    EXPECT_EQ(user_.Text(kIdDescription), "The pump stalls.\r\nTwice a day.");
    user_.Select(kIdAssignee, "Bob Builder");
    EXPECT_EQ(user_.Text(kIdAssignedBy), "Ada Admin");
    user_.KeepScreenshot("record_edit");
    user_.Click(kIdOk);
    EXPECT_TRUE(changed_);

    GoTo("BOB");
    user_.Do(network_notifications);
    EXPECT_EQ(test::read_file(opened_.at(1)), "APOLLO:CORE\r\nAPOLLO,0\r\nDefault\r\n0\r\n");
    StartEditing();
    ReadNoteAndCopyCore(true);
    user_.Select(field_ids(kDispositionField).Combo(), "Closed");
    user_.Click(kIdOk);

    GoTo("TESS");
    EXPECT_TRUE(has_new_notifications());
    StartEditing();
    // With OK disabled, the dialog can only be left by Cancel, as happens at the end.
    EXPECT_FALSE(user_.IsEnabled(kIdOk));
    ReadNoteAndCopyCore(false);
    user_.Click(kIdRecordLog);
    // The log holds the steps in the order they were stored, each with the full names and not the
    // user ids.
    EXPECT_THAT(user_.Text(kIdLogText),
                MatchesRegex("Originated by Tess Tester on .*Assigned to Bob Builder by Ada Admin on "
                             ".*Disposition changed to 'Closed' by Bob Builder on .*"));
    user_.KeepScreenshot("record_log");
    user_.Click("Close");
    user_.Click(kIdRecordPrint);
    user_.ChooseFile("C:\\WORK\\record.pdf");
    // pdftotext runs on the host, so it needs the host's path of the printed file. Its output
    // shows that notes, attachments and log are printed along with the description.
    EXPECT_THAT(
        test::run_command({"pdftotext", "-layout", test::host_path("C:\\WORK\\record.pdf"), "-"}).output,
        AllOf(HasSubstr("Twice a day."), HasSubstr("Note 1: When"), HasSubstr("Attachments: core.bin"),
              HasSubstr("Assigned to: Bob Builder"), HasSubstr("changed to 'Closed'")));
    user_.Click(kIdCancel);
    // ADMIN's edit had set this to true, so false shows that the cancelled edit returned and
    // reported no change.
    EXPECT_FALSE(changed_);
}

// Every refusal must leave the dialog open with its contents, because the test corrects one field
// at a time and never types the description again.
TEST_F(RecordDialogs, WhatWasTypedSurvivesRefusalsAndWhatWasNotIsLeftAlone) {
    StartSubmitting();
    user_.Type("Precious words");
    user_.Fill(kIdOriginatedOn, "soon");
    EXPECT_EQ(Refusal(), "The origination time is not valid.");
    user_.Fill(kIdOriginatedOn, "3/4/95");
    user_.Fill(kIdAssignee, "a stranger's name");
    // A waiter that returns at once keeps the retries against the lock taken below from costing
    // real time.
    set_waiter([](int) {});
    // The lock lasts as long as this object. The submission is refused while it exists and goes
    // through after the reset.
    auto colleague = open_record_database(project_, 0, "", KeepLock::Yes);
    EXPECT_THAT(
        Refusal(),
        StartsWith(
            "Can't open database for 'Apollo': 't:\\team\\apollo.~pr\\core.~db' is in use by ADMIN since "));
    EXPECT_EQ(user_.Text(kIdDescription), "Precious words");
    colleague.reset();
    user_.Click(kIdOk);
    user_.Click("Close");
    EXPECT_EQ(format_date(StoredRecord().originated), "3/4/95");
    // A name that matches no user is kept, but cut to nine characters.
    EXPECT_EQ(StoredRecord().assignee, "a strange");

    // A long text with bare line feeds, and fields that the record predates.
    const std::string description = std::string(20'000, 'x') + "\nend";
    ProblemRecord record = StoredRecord();
    // A text such as "3/4/95" names only a day. If an untouched OK read the time back from such a
    // text, the 4000 added here would be lost and the last comparison would fail.
    record.originated += 4000;
    colleague = open_record_database(project_, 0, "", KeepLock::Yes);
    FieldDefs fields = colleague->Fields();
    // Fields from the fifth on are added after the record was stored, so it has no values for
    // them. Index 4 becomes the date "Field 5", index 5 the check box "Field 6", and so on in
    // turn.
    for (int i = 4; i < kFieldCount; ++i)
        fields[i] = {i % 2 ? FieldType::CheckBox : FieldType::Date, "Field " + std::to_string(i + 1)};
    colleague->SetFields(fields);
    // The file database must be open while the text is stored. The text goes under the id that the
    // record already has, so the record need not point elsewhere.
    ASSERT_TRUE(colleague->OpenFileDatabase() && colleague->StoreText(record.description.id, description) &&
                colleague->CloseFileDatabase() && colleague->PutProblem(0, record) && colleague->Save());
    colleague.reset();
    StartEditing();
    EXPECT_THAT(user_.Text(kIdDescription), EndsWith("x\r\nend"));
    user_.KeepScreenshot("record_all_fields");
    user_.Click(kIdOk);
    // An OK without any change must write nothing: neither the modified time nor the new, empty
    // fields may differ from what was stored.
    EXPECT_FALSE(changed_);
    EXPECT_EQ(StoredRecord(), record);
}

// The dialog is opened before the colleague stores a change, so its OK has to compare three
// states: the record as first read, as edited here, and as now stored.
TEST_F(RecordDialogs, AColleaguesChangeIsReplacedOnlyAfterAsking) {
    StartSubmitting();
    user_.Click(kIdOk);
    user_.Click("Close");
    StartEditing();
    user_.Select(field_ids(kClassificationField).Combo(), "Urgent");
    // The field dialog is opened and cancelled while a choice is pending; "Urgent" must still be
    // what OK stores afterwards.
    user_.Click(kIdRecordFields);
    user_.Click(kIdCancel);

    ProblemRecord theirs = StoredRecord();
    theirs.values[kClassificationField] = {0, "Low"};
    theirs.assignee = "BOB";
    auto colleague = open_record_database(project_, 0, "", KeepLock::Yes);
    ASSERT_TRUE(colleague->PutProblem(0, theirs) && colleague->Save());
    colleague.reset();

    user_.Click(kIdOk);
    // Only the field that both sides changed is named, by its title. The assignee was changed by
    // the colleague alone and is no conflict. After "No" nothing is written and the dialog stays
    // open for the next OK.
    EXPECT_THAT(user_.Answer("No"), HasSubstr("someone else changed: Severity."));
    EXPECT_EQ(StoredRecord(), theirs);
    user_.Click(kIdOk);
    user_.Answer("Yes");
    EXPECT_EQ(StoredRecord().values[kClassificationField].text, "Urgent");
    // "Yes" overrules the colleague in the clashing field only; the assignee set meanwhile is
    // kept.
    EXPECT_EQ(StoredRecord().assignee, "BOB");
}

TEST_F(RecordDialogs, SixteenNotesAndFilesAreTheMostAndAChangedNoteIsReplacedOnlyAfterAsking) {
    StartSubmitting();
    user_.Click(kIdOk);
    user_.Click("Close");
    // The first StoreText replaces kNoText with a real id; later calls write a new text under that
    // same id.
    TextId note_text = kNoText;
    const auto stored_note = [&] {
        auto database = open_record_database(project_, 0, "");
        EXPECT_TRUE(database->OpenFileDatabase());
        return *database->LoadText(note_text);
    };
    // The lock is gone when the lambda returns, so the dialog can store afterwards. A failed
    // ASSERT leaves only the lambda, not the test.
    const auto colleague_writes_note = [&](std::string_view text) {
        auto colleague = open_record_database(project_, 0, "", KeepLock::Yes);
        ASSERT_TRUE(colleague->OpenFileDatabase() && colleague->StoreText(note_text, text) &&
                    colleague->CloseFileDatabase());
    };
    colleague_writes_note("first words");
    ProblemRecord record = StoredRecord();
    // Fills 15 of the 16 places for notes and for files, leaving one of each for the dialogs. All
    // 15 notes share one text id, so changing the text of one changes it for all.
    for (int i = 0; i < kMaxNotes - 1; ++i) {
        record.notes[i] = {note_text, "note " + std::to_string(i + 1)};
        record.attachments[i] = {kNoText, "file" + std::to_string(i + 1)};
    }
    auto colleague = open_record_database(project_, 0, "", KeepLock::Yes);
    ASSERT_TRUE(colleague->PutProblem(0, record) && colleague->Save());
    colleague.reset();

    StartEditing();
    user_.Click(kIdRecordNotes);
    user_.Click(kIdNewNote);
    user_.Fill(kIdNoteSubject, "note 1");
    user_.Fill(kIdNoteText, "again");
    user_.Click(kIdSaveNote);
    // Subjects must be unique within a record, even where the texts differ. The dialog stays open,
    // so a new subject is enough to save.
    EXPECT_EQ(user_.Answer("OK"), "There is a note with this subject already.");
    user_.Fill(kIdNoteSubject, "note 16");
    user_.Click(kIdSaveNote);
    EXPECT_EQ(user_.Rows(kIdNoteList).size(), kMaxNotes);
    EXPECT_EQ(ui::list_selection(user_.Item(kIdNoteList)), 0);
    user_.Click(kIdNewNote);
    EXPECT_EQ(user_.Answer("OK"), "Can't have more than 16 notes.");
    EXPECT_EQ(user_.Rows(kIdNoteList).size(), kMaxNotes);

    user_.Select(kIdNoteList, 0);
    user_.Click(kIdEditNote);
    EXPECT_EQ(user_.Text(kIdNoteText), "first words");
    // The text changes while the note is open for editing, so the save below finds something other
    // than the "first words" it had loaded.
    colleague_writes_note("their words");
    user_.Fill(kIdNoteText, "my words");
    user_.Click(kIdSaveNote);
    EXPECT_THAT(user_.Answer("No"), HasSubstr("Someone else has changed this note meanwhile."));
    EXPECT_EQ(stored_note(), "their words");
    // After "No" both texts survive: theirs in the database, mine in the dialog, ready for another
    // save.
    EXPECT_EQ(user_.Text(kIdNoteText), "my words");
    user_.Click(kIdSaveNote);
    user_.Answer("Yes");
    // The note's text is in the database as soon as the note is saved, before the OK of the record
    // itself.
    EXPECT_EQ(stored_note(), "my words");
    user_.Click("Close");

    test::write_file("C:\\WORK\\LAST.TXT", "last");
    user_.Click(kIdRecordAttach);
    user_.Click(kIdAddFile);
    user_.ChooseFile("C:\\WORK\\LAST.TXT");
    user_.Answer("Yes");
    EXPECT_EQ(user_.Rows(kIdAttachedFiles).size(), kMaxAttachments);
    // The list selects the file just added, at index 15, whereas the list of notes stands on its
    // first row after an addition.
    EXPECT_EQ(ui::list_selection(user_.Item(kIdAttachedFiles)), kMaxAttachments - 1);
    user_.Click(kIdAddFile);
    EXPECT_EQ(user_.Answer("OK"), "Can't have more than 16 attached files.");
    EXPECT_EQ(user_.Rows(kIdAttachedFiles).size(), kMaxAttachments);
    user_.Click("Close");
    user_.Click(kIdOk);
    EXPECT_TRUE(changed_);
    const ProblemRecord stored = StoredRecord();
    // back() is the sixteenth place, so both arrays are now full to the end.
    EXPECT_EQ(stored.notes.back().title, "note 16");
    EXPECT_EQ(stored.attachments.back().title, "last.txt");
}

// Three good items, two damaged ones and an unfinished one wait together. One collection must
// deliver the first, discard and count the second, and leave the last alone.
TEST_F(RecordDialogs, BadItemsDoNotHoldUpGoodOnes) {
    // The sub-project is added to this copy only, so that index 1 below has a name for its items.
    project_.sub_projects.push_back({"DOCS", "Documents"});
    for (const auto& [sub_project, record] : {std::pair{0, 5}, {1, 6}, {0, 7}})
        ASSERT_TRUE(write_notification_item("ADMIN", project_, sub_project, record));
    // The items that ADMIN has written to ADMIN are waiting but are not announced as new; they are
    // still delivered below.
    EXPECT_FALSE(has_new_notifications());
    // The first item has a path where the project name belongs and the second a negative record
    // index, so both are discarded. The third lacks its last line end, which marks it as not yet
    // fully written, so it is neither delivered nor counted.
    test::write_file("T:\\TEAM\\ADMIN\\00000001.~it", "..\\..\r\nCORE\r\n0\r\n1\r\n");
    test::write_file("T:\\TEAM\\ADMIN\\00000002.~it", "APOLLO\r\nCORE\r\n0\r\n-1\r\n");
    test::write_file("T:\\TEAM\\ADMIN\\00000003.~it", "APOLLO\r\nCORE\r\n0\r\n1");

    const std::string core = *write_intray_header("APOLLO", "CORE", 0);
    user_.Do([&] { EXPECT_TRUE(collect_notifications(core)); });
    EXPECT_EQ(user_.Answer("OK"), "2 damaged notifications were discarded.");
    // The later item comes first, so 7 stands before 5. Record 6 belongs to DOCS and goes to that
    // in-tray.
    EXPECT_THAT(test::read_file(core), EndsWith("Default\r\n7\r\n5\r\n"));
    // Both in-trays are reloaded, but only the one asked for is opened.
    EXPECT_EQ(opened_, Rows{core});
    EXPECT_THAT(reloaded_, ElementsAre(core, EndsWith("DOCS.itr")));
    EXPECT_EQ(test::list_directory("T:\\TEAM\\ADMIN"), Rows{"00000003.~it"});
    EXPECT_FALSE(has_new_notifications());
}

// Both files still bear the temporary extension. The first has all its lines and is delivered; the
// second breaks off before the record index and is removed.
TEST_F(RecordDialogs, AnItemThatAKilledWriterLeftOnItsWayIsDeliveredWhenWhole) {
    ASSERT_TRUE(make_directories("T:\\TEAM\\ADMIN"));
    test::write_file("T:\\TEAM\\ADMIN\\00000001.~it.~tp", "APOLLO\r\nCORE\r\n0\r\n4\r\n");
    test::write_file("T:\\TEAM\\ADMIN\\00000002.~tp", "APOLLO\r\nCORE\r\n0\r\n");
    // The broken file is made to look old, since a fresh one could still be in the making. The
    // whole file needs no such age to be collected.
    ASSERT_TRUE(os::set_modified_time("T:\\TEAM\\ADMIN\\00000002.~tp", os::now() - 61));

    const std::string core = *write_intray_header("APOLLO", "CORE", 0);
    user_.Do([&] { EXPECT_TRUE(collect_notifications(core)); });
    EXPECT_THAT(test::read_file(core), EndsWith("Default\r\n4\r\n"));
    EXPECT_THAT(test::list_directory("T:\\TEAM\\ADMIN"), IsEmpty());
}

}  // namespace
}  // namespace dbase
