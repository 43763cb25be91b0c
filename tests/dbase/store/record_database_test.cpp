/*
 * Checks the record database of a project, its text store and the rules for field values. The
 * database tests play several workstations by opening the same files more than once: one handle
 * changes them while another holds an older copy or is in the middle of a scan. Lost locks and
 * damaged files are staged by writing to the files directly, behind the back of the handles.
 * Refusals are checked by return value and by the message boxes they leave.
 */
#include "dbase/store/record_database.h"

#include "dbase/store/field_values.h"
#include "platform/os/directory.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

class RecordDatabases : public StoreTest {
protected:
    // Each call gives an independent handle on sub-project 0, CORE, with its own idea of the
    // contents. Without KeepLock::Yes the lock is not kept, so further handles can be opened and
    // can write.
    std::unique_ptr<RecordDatabase> Open(KeepLock keep_lock = KeepLock::No) {
        return open_record_database(project_, 0, "Edit", keep_lock);
    }
};

TEST_F(RecordDatabases, DesigningFieldsKeepsWhatOthersDidMeanwhile) {
    const auto designer = Open();
    const FieldDefs original = designer->Fields();
    FieldDefs edited = original;
    edited[4] = {FieldType::Date, "&Due"};

    // Edits field 5 while the designer edits field 4, both starting from the same original
    // definitions.
    const auto other = Open(KeepLock::Yes);
    FieldDefs theirs = original;
    theirs[5] = {FieldType::CheckBox, "Fixed", 2};
    other->SetFields(theirs);
    other->SetNextNumber(2);
    ASSERT_TRUE(other->AddProblem({}) && other->Save());
    // The designer's change needs the lock, so it has to be given back first.
    other->Unlock();

    // Passing both the original and the edited fields lets the change be told apart from what was
    // merely read: only field 4 differs, so field 5, the added problem and the next number must
    // survive.
    ASSERT_TRUE(designer->ChangeFields(original, edited));
    const auto after = Open();
    EXPECT_EQ(after->Count(), 1);
    EXPECT_EQ(after->NextNumber(), 2);
    EXPECT_EQ(after->Fields()[4], edited[4]);
    EXPECT_EQ(after->Fields()[5], theirs[5]);
}

TEST_F(RecordDatabases, AScanLetsWritersInAndNeverEndsEarlyInSilence) {
    const auto writer = Open(KeepLock::Yes);
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(writer->AddProblem({.originated = i}));
    ASSERT_TRUE(writer->Save());
    writer->Unlock();

    const auto reader = Open();
    int seen = 0;
    EXPECT_TRUE(reader->ForEachProblem([&](int index, const ProblemRecordView& record) {
        if (index == 0) {
            // Writing from inside the callback works only if the scan holds no lock against
            // writers. Record 1 is put back with the value it had, so the count of matching
            // records still comes to 300.
            EXPECT_TRUE(writer->Change([&] { return writer->PutProblem(1, {.originated = 1}); }));
        }
        seen += record.Originated() == index;
        return true;
    }));
    EXPECT_EQ(seen, 300);

    // A read that fails partway must make the scan return false, or the caller would take the
    // records so far for all of them.
    const test::FailingRead second_batch(2);
    EXPECT_FALSE(reader->ForEachProblem([](int, const ProblemRecordView&) { return true; }));
}

TEST_F(RecordDatabases, FindsItsTextsAfterTheTeamDirectoryMoved) {
    TextId id = kNoText;
    {
        const auto database = Open();
        test::write_file("C:\\WORK\\A.BIN", hex("00 1A 0D FF"));
        // Texts can't be stored before the file database is opened.
        EXPECT_EQ(database->StoreText(id, "x").error(), os::Error::NotOpen);
        ASSERT_TRUE(database->OpenFileDatabase() && database->StoreFile(id, "C:\\WORK\\A.BIN"));
        // Appending under the same id extends the stored file, so one id later gives the four
        // bytes followed by "tail".
        ASSERT_TRUE(database->StoreText(id, "tail", StoreMode::Append) && database->CloseFileDatabase());
    }
    // The inner scope has ended, so no handle is open on the directory when it is renamed.
    ASSERT_TRUE(os::rename_file("C:\\TEAM", "C:\\MOVED"));
    session().team_settings.directory = "C:\\MOVED";
    const auto database = Open();
    ASSERT_TRUE(database->OpenFileDatabase());
    EXPECT_EQ(*database->LoadText(id), hex("00 1A 0D FF") + "tail");
}

// The text store has no lock of its own: the record file's covers it, and once another workstation has taken
// that over, not a byte of the texts is written.
TEST_F(RecordDatabases, TextsAreNotWrittenOnceTheLockWasTakenOver) {
    const char* texts = "C:\\TEAM\\APOLLO.~PR\\CORE.~FI";
    const auto database = Open(KeepLock::Yes);
    TextId kept = kNoText;
    ASSERT_TRUE(database->OpenFileDatabase() && database->StoreText(kept, "kept"));
    const std::string lock = lock_path(database->Path());
    ASSERT_TRUE(os::remove_file(lock));
    // Stands for a takeover: the name is the same, but the contents name another user and host.
    test::write_file(lock, "BOB:Mon Jan 01 12:00:00 1996\r\nelsewhere 1 0123456789abcdef\r\n");
    const std::string before = test::read_file(texts);

    TextId id = kNoText;
    EXPECT_EQ(database->StoreText(id, "new").error(), os::Error::AccessDenied);
    EXPECT_EQ(database->StoreText(kept, std::string(600, 'x')).error(), os::Error::AccessDenied);
    // Closing has to report the lost lock too, since a caller may look only at this result.
    EXPECT_FALSE(database->CloseFileDatabase());
    EXPECT_EQ(test::read_file(texts), before);
}

TEST_F(RecordDatabases, ReportsWhatCannotBeOpened) {
    const char* path = "C:\\TEAM\\APOLLO.~PR\\CORE.~DB";
    ASSERT_TRUE(Open());
    // Padding to 128 bytes overwrites the old name completely. The record database still opens, as
    // the dereferenced Open() requires; only its file database is refused.
    patch(path, 38, padded("../../users.ddb", 128));
    EXPECT_FALSE(open_file_database(*Open(), project_, "Edit"));
    patch(path, 38 + 132, hex("06 00"));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(open_record_database(project_, 1, "Edit"));
    EXPECT_FALSE(open_record_database({"..\\OUT", "Apollo", {}, {{"CORE"}}}, 0, "Edit"));
    EXPECT_FALSE(open_record_database({"APOLLO", "Apollo", {}, {{"..\\OUT"}}}, 0, "Edit"));
    // Five refusals give five boxes: the first comes from the file database, the other four from
    // the record database. They show the project's name, not its id.
    std::vector<std::string> expected(5, "Can't open database for 'Apollo'.");
    expected[0] = "Can't open file database for 'Apollo'.";
    EXPECT_EQ(boxes_.TakeTexts(), expected);
}

TEST(FieldValues, AreCheckedAgainstTheirType) {
    test::RecordedBoxes boxes;
    const FieldDef date{FieldType::Date, "&Due"};
    const FieldDef time{FieldType::DateTime, "At"};
    const FieldDef choice = default_fields()[kDispositionField];
    // 1996 is a leap year, so February 29 passes, and a date may also be left empty.
    EXPECT_TRUE(validate_field_value(date, {0, "2/29/96"}) && validate_field_value(date, {}) &&
                validate_field_value(time, {0, "9:05"}) && validate_field_value(choice, {0, "Open"}));
    EXPECT_FALSE(validate_field_value(date, {0, "2/30/96"}));
    EXPECT_FALSE(validate_field_value(time, {0, "1/1/95 00:00:00"}));
    EXPECT_EQ(boxes.TakeTexts(),
              (std::vector<std::string>{"Field '&Due' date is not valid.", "Field 'At' time is not valid."}));
    // One Yes is prepared for two equal calls. "open" differs from the choice "Open" in case, so
    // it is accepted only on that answer, and the second call is refused.
    boxes.WillAnswer(os::Answer::Yes);
    EXPECT_TRUE(validate_field_value(choice, {0, "open"}));
    EXPECT_FALSE(validate_field_value(choice, {0, "open"}));
}

TEST(FieldDefs, KeepTheChoicesThatFit) {
    FieldDef field;
    // Counting one separator, 200 + 1 + 55 = 256 is too long and the b's are dropped, while 200 +
    // 1 + 54 = 255 fits. After that even "d" finds no room. A choice that doesn't fit is skipped
    // whole and later ones are still tried.
    field.SetChoices({std::string(200, 'a'), std::string(55, 'b'), std::string(54, 'c'), "d"});
    EXPECT_EQ(split_choices(field.choices), (std::vector{std::string(200, 'a'), std::string(54, 'c')}));
    EXPECT_EQ(field.size, 2);
}

}  // namespace
}  // namespace dbase
