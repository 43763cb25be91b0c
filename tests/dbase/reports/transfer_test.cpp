/*
 * Checks that records survive a trip through a delimited text file, and that bad input, failed
 * writes and a killed process leave the database consistent. Some tests call the import directly
 * through Import(), which plays the user by giving prepared answers to the questions; others go
 * through the dialogs of a workbench. Results are read back through Stored() and Description(),
 * which open the database anew and so see what was saved. The last test repeats an import in child
 * processes, killing each one a file call later than the one before.
 */
#include "dbase/transfer/transfer.h"

#include <csignal>

#include "dbase/queries/field_list_dialog.h"
#include "dbase/team/field_controls.h"
#include "platform/os/drives.h"
#include "tests/dbase/reports/team_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum { kFile = 1242, kDateOrder, kQuote, kDelimiter, kBrowse = 1265 };
// The import error's buttons follow kErrorActions in the order of ImportAction, so an action's
// button is kErrorActions + 1 + its value.
enum { kErrorLine = 1270, kErrorText, kErrorMessage, kErrorActions };

constexpr int kComment = 3;
// The columns expected in a line, in order: in "ada,x,,Open,7" the x is skipped, the date is
// blank, Open is the disposition and 7 the record number.
const Columns kColumns = {{kOriginatorPosition},
                          {Column::kSkip},
                          {kOriginatedPosition},
                          {kFirstCustomPosition},
                          {kFirstCustomPosition + kRecordNumberField}};

class TransferTest : public TeamFixture {
protected:
    // Gives each question the next answer, and returns their messages.
    std::vector<std::string> Import(const std::string& text, std::vector<ImportAction> answers = {}) {
        test::write_file("in.csv", text);
        // Kept for later imports of the same test; a test may also open it itself beforehand.
        if (!database_) database_ = Open();
        std::vector<std::string> asked;
        verdict_ =
            import_records({*database_, *session().user_database, "Apollo", "in.csv", columns_, {}},
                           [&](ImportQuestion& question) {
                               asked.push_back(std::to_string(question.line) + ": " + question.message);
                               // A question more than the test foresaw makes at() throw, so the
                               // test fails instead of answering at random.
                               const ImportAction answer = answers.at(asked.size() - 1);
                               if (answer == ImportAction::Retry && retried_text_)
                                   question.text = *retried_text_;
                               return answer;
                           });
        return asked;
    }

    // Through the dialogs, up to the first question.
    void ImportDisposition(test::Workbench& user, const std::string& text) {
        test::write_file("in.csv", text);
        Press(user, kIdImport);
        user.DoubleClick(kIdFieldList, kFirstCustomPosition);
        user.Fill(kFile, *os::host_path("in.csv"));
        user.Click("Import");
    }

    // Opens the database anew rather than asking database_, so that only saved records count.
    ProblemRecord Stored(int index, int sub_project = 0) { return *Open(sub_project)->ReadProblem(index); }

    std::string Description(int index, int sub_project) {
        const auto database = Open(sub_project);
        EXPECT_TRUE(database->OpenFileDatabase());
        // A text that can't be loaded must not pass for an empty one.
        return database->LoadText(database->ReadProblem(index)->description.id).value_or("unreadable");
    }

    std::unique_ptr<RecordDatabase> database_;
    Verdict verdict_;
    Columns columns_ = kColumns;
    std::optional<std::string> retried_text_;  // what the user writes in place of the field's text
};

TEST_F(TransferTest, WhatIsExportedIsImportedUnchanged) {
    // Holds both delimiters, both quotes, line ends and a long run, so that neither choice of
    // format can get by without quoting.
    const std::string description = "a \"b\", 'c'\td\r\n" + std::string(20'000, 'e') + "\r\n";
    // Midnight is written as a date alone, and 5/3/96 would become 3 May if the import read the
    // month first.
    ProblemRecord record{.originated = At(1996, 3, 5, 0), .originator = "ADMIN", .assignee = kNobody};
    record.values[kDispositionField] = {1, "Open"};
    record.values[kRecordNumberField].text = "41";
    record.values[kComment].text = " it's 2,\t\"quoted\" ";
    Add(record, description, "");

    test::Workbench user;
    // Choice 0 is the comma with the double quote, choice 1 the tab with the apostrophe.
    for (const int choice : {0, 1}) {
        const auto choose_format = [&] {
            user.Select(kDelimiter, choice);
            user.Select(kQuote, choice);
            user.Select(kDateOrder, "D/M/Y");
            user.Fill(kFile, "out.csv");
        };
        Press(user, kIdExport);
        EXPECT_FALSE(user.IsEnabled(ui::IDOK));
        user.Click(kIdAllFields);
        user.Click(kIdSaveSetup);
        user.Fill(kIdSetupDescription, "All");
        user.Click(ui::IDOK);
        choose_format();
        user.KeepScreenshot("export");
        user.Click("Export");
        EXPECT_THAT(test::read_file("out.csv"),
                    testing::StartsWith(choice ? "Ada Admin\t5/3/96\t'a" : "Ada Admin,5/3/96,\"a"));

        Press(user, kIdImport, 1);
        // Takes the fields in the order of the list, which has to be the order in which All Fields
        // exported them.
        for (int field = 0; field < kFieldTableSize; ++field) {
            user.DoubleClick(kIdFieldList, field);
        }
        choose_format();
        user.KeepScreenshot("import");
        user.Click("Import");

        // Each round adds one more copy to SPARE, so the copy of round 1 is at index 1.
        const ProblemRecord copy = Stored(choice, 1);
        EXPECT_TRUE(Description(choice, 1) == description);
        EXPECT_EQ(std::tie(copy.originated, copy.originator, copy.assignee),
                  std::tie(record.originated, record.originator, record.assignee));
        for (int field = 0; field < kFieldCount; ++field) {
            EXPECT_EQ(copy.values[field].text, record.values[field].text);
        }
        // The imported number 41 pushes the next one to 42, and the second copy, also 41, leaves
        // it there.
        EXPECT_EQ(Open(1)->NextNumber(), 42);
    }
}

TEST_F(TransferTest, ANameThatExportCutFindsItsOwner) {
    UserDatabase& users = *session().user_database;
    // Export writes a name only up to its semicolon, here "Ada". That must find this user, whose
    // cut name it matches in full, before "Ada Admin", which merely begins with it.
    ASSERT_TRUE(users.Change([&] { return users.PutUser({"AD2", "Ada; Sales"}).status(); }));
    Import("Ada\r\nAda Admin\r\n");
    EXPECT_EQ(Stored(0).originator, "AD2");
    EXPECT_EQ(Stored(1).originator, "ADMIN");
}

TEST_F(TransferTest, QuotesHoldDelimitersAndShortLinesLeaveTheRestBlank) {
    // The second line's doubled quote stands for one. The third line ends after four of the five
    // columns, and no question is asked for the missing one.
    EXPECT_TRUE(Import("ada,,,Open,'a,b'\r\nada,,,Open,'it''s'\r\nada,'x',,Closed\r\n").empty());
    ASSERT_EQ(Open()->Count(), 3);
    EXPECT_EQ(Stored(0).values[kRecordNumberField].text, "a,b");
    EXPECT_EQ(Stored(1).values[kRecordNumberField].text, "it's");
    EXPECT_EQ(Stored(2).values[kDispositionField], (CustomValue{0, "Closed"}));
    EXPECT_EQ(Stored(2).values[kRecordNumberField].text, "");
}

// As spreadsheets and other trackers write them.
TEST_F(TransferTest, AQuotedFieldRunsOnOverLineEnds) {
    columns_ = {{kOriginatorPosition}, {kDescriptionPosition}, {kFirstCustomPosition}};
    EXPECT_THAT(Import("ada,'first\r\nsecond\nthird, ''4''',Open\r\n"
                       "ada,'a\r\n\r\nb',Opne,extra,'x\r\ny'\r\n"
                       "ada,,Closed\r\n",
                       {ImportAction::AddAsIs}),
                ElementsAre("6: Choice field 'Disposition': value not in choice list."));
    ASSERT_EQ(Open()->Count(), 3);
    // A bare line feed inside quotes is stored as a full line end.
    EXPECT_EQ(Description(0, 0), "first\r\nsecond\r\nthird, '4'");
    EXPECT_EQ(Stored(0).values[kDispositionField], (CustomValue{1, "Open"}));
    EXPECT_EQ(Description(1, 0), "a\r\n\r\nb");
    EXPECT_EQ(Stored(1).values[kDispositionField].text, "Opne");
    EXPECT_EQ(Stored(2).values[kDispositionField], (CustomValue{0, "Closed"}));
}

// But for Add field as is, an answer gives up the field where its line ends; the file goes on with the next
// line.
TEST_F(TransferTest, AQuoteLeftOpenAtTheEndOfTheFileIsAnImportError) {
    using enum ImportAction;
    columns_ = {{kOriginatorPosition}, {kDescriptionPosition}, {kFirstCustomPosition}};
    const std::string text = "ada,'it,Open\r\nada,,Closed\r\n";
    EXPECT_THAT(Import(text, {Fail}),
                ElementsAre("1: Field 'Description': quote not closed by the end of the file."));
    EXPECT_EQ(Open()->Count(), 0);

    // These four imports add 1, 2, 1 and 2 records: only AddAsIs swallows the second line, as it
    // takes the rest of the file into the description. The checks below follow from that: index 0
    // is from SkipRecord, 1 and 2 from LeaveBlank, 3 from AddAsIs, 4 and 5 from Retry.
    EXPECT_EQ(Import(text, {SkipRecord}).size(), 1u);
    EXPECT_EQ(Import(text, {LeaveBlank}).size(), 1u);
    EXPECT_EQ(Import(text, {AddAsIs}).size(), 1u);
    retried_text_ = "it";
    EXPECT_EQ(Import(text, {Retry}).size(), 1u);
    ASSERT_EQ(Open()->Count(), 6);
    EXPECT_EQ(Description(4, 0), "it");
    EXPECT_EQ(Stored(5).values[kDispositionField].text, "Closed");
    EXPECT_EQ(Stored(0).values[kDispositionField].text, "Closed");
    EXPECT_EQ(Description(1, 0), "");
    // The ",Open" on the given-up line belonged to the open quote, so it is lost with it and the
    // disposition is blank.
    EXPECT_EQ(Stored(1).values[kDispositionField].text, "");
    EXPECT_EQ(Stored(2).values[kDispositionField].text, "Closed");
    EXPECT_EQ(Description(3, 0), "it,Open\r\nada,,Closed\r\n");

    // Nothing converts it, so the question comes again.
    EXPECT_THAT(Import("ada,\r\nada,,Open,'x,y\r\n,ada,,\r\n", {Convert, SkipRecord}),
                ElementsAre("2: Field '<skip>': quote not closed by the end of the file.",
                            "2: Field '<skip>': quote not closed by the end of the file."));
    ASSERT_EQ(Open()->Count(), 8);
    EXPECT_EQ(Stored(7).values[kDispositionField].text, "");
}

TEST_F(TransferTest, TheImportErrorOffersNoConversionForAnOpenQuote) {
    const int convert = kErrorActions + 1 + static_cast<int>(ImportAction::Convert);
    test::Workbench user;
    ImportDisposition(user, "Opne\r\n\"Open\r\n");
    EXPECT_TRUE(user.IsEnabled(convert));
    user.Click(convert);
    user.Click("Continue");
    EXPECT_EQ(user.Text(kErrorLine), "2");
    EXPECT_EQ(user.Text(kErrorMessage), "Field 'Disposition': quote not closed by the end of the file.");
    EXPECT_EQ(user.Text(convert), "&Convert field");
    // Convert was the last answer and would be offered again, but it can't apply here, so AddAsIs
    // is checked in its place.
    EXPECT_FALSE(user.IsEnabled(convert));
    EXPECT_TRUE(user.IsChecked(kErrorActions + 1 + static_cast<int>(ImportAction::AddAsIs)));
    user.KeepScreenshot("import_error_open_quote");
    user.Click(ui::IDCANCEL);
    // Cancelling keeps the record that was already taken in.
    EXPECT_EQ(Open()->Count(), 1);
}

TEST_F(TransferTest, EachAnswerToABadValue) {
    using enum ImportAction;
    const auto asked = Import(
        "Mr. Admin,'two\nlines',3/15/96 14:30,Closed,50\n"
        "Somebody Else,,never,Parked,7\r\n"
        "ada,,3/15/96 noon,Odd\r\n"
        "\r\n"
        "zed,,,Open\r\n"
        "..\\evil,,,Open\r\n"
        "ada,,,Open\r\n",
        {Convert, LeaveBlank, Convert, AddAsIs, AddAsIs, SkipRecord, Convert, Fail});
    EXPECT_THAT(asked, ElementsAre("3: Unknown user in field 'Originator'.",
                                   "3: Date-time field 'Originated' value not valid.",
                                   "3: Choice field 'Disposition': value not in choice list.",
                                   HasSubstr("4: Date-time"), HasSubstr("4: Choice"), HasSubstr("6: Unknown"),
                                   HasSubstr("7: Unknown"), HasSubstr("7: Unknown")));
    ASSERT_EQ(Open()->Count(), 3);
    EXPECT_EQ(Stored(0).originator, "ADMIN");
    // A record that comes in Closed takes its originated time as its closing time.
    EXPECT_EQ(Stored(0).closed, At(1996, 3, 15, 14) + 30 * 60);
    EXPECT_EQ(Stored(1).originator, "Somebody");
    // Convert added Parked to the choices as number 3, whereas 'Odd', added as is, gets 255 and
    // leaves the choices alone.
    EXPECT_EQ(Stored(1).values[kDispositionField], (CustomValue{3, "Parked"}));
    // The date is kept although the rest of the value, "noon", is not valid.
    EXPECT_EQ(Stored(2).originated, At(1996, 3, 15, 0));
    EXPECT_EQ(Stored(2).values[kDispositionField], (CustomValue{255, "Odd"}));
    EXPECT_EQ(Open()->Fields()[kDispositionField].choices, "Closed;Open;Deferred;Parked");
    EXPECT_EQ(Open()->NextNumber(), 52);
    ASSERT_EQ(session().user_database->Users().size(), 2u);
    // The user made by Convert exists to own records and can't log in.
    EXPECT_TRUE(session().user_database->Users().back().disabled);

    session().current_user.permissions.Set(Permission::CreateUsers, false);
    // Without the permission Convert is refused, and the repeated question gives the reason.
    EXPECT_THAT(Import("zed\r\n", {Convert, Fail}).back(), HasSubstr("You may not create users."));
}

TEST_F(TransferTest, EditingTheValueMeansRetryAndCancelStops) {
    test::Workbench user;
    ImportDisposition(user, "Opne\r\nBad\r\nOpen\r\n");
    user.KeepScreenshot("import_error");
    user.Click("Help");
    EXPECT_EQ(user.HelpTitle(), "Import Error");
    // Typing in the text is enough to choose Retry; the test never clicks that button. The choice
    // then stays for the next question.
    user.Fill(kErrorText, "Open");
    user.Click("Continue");
    EXPECT_EQ(user.Text(kErrorLine), "2");
    EXPECT_TRUE(user.IsChecked(kErrorActions + 1 + static_cast<int>(ImportAction::Retry)));
    user.Click(ui::IDCANCEL);
    ASSERT_EQ(Open()->Count(), 1);
    EXPECT_EQ(Stored(0).values[kDispositionField], (CustomValue{1, "Open"}));
}

TEST_F(TransferTest, TheImportDialogSkipsBrowsesAndChangesTheFields) {
    test::write_file("C:\\WORK\\In.CSV", "");
    test::Workbench user;
    Press(user, kIdImport);
    user.DoubleClick(kIdFieldList, kOriginatorPosition);
    user.Click(kIdSkipColumn);
    user.DoubleClick(kIdFieldList, kDescriptionPosition);
    user.Select(kIdColumnList, 0);
    // With row 0 selected the skip goes in after it, not at the end: Originator, <skip>,
    // Description becomes Originator, <skip>, <skip>, Description.
    user.Click(kIdSkipColumn);
    EXPECT_THAT(user.Rows(kIdColumnList), ElementsAre("Originator", "<skip>", "<skip>", "Description"));
    EXPECT_FALSE(user.IsEnabled(ui::IDOK));
    user.Click(kBrowse);
    user.ChooseFile("C:\\WORK\\In.CSV");
    EXPECT_EQ(user.Text(kFile), "c:\\work\\in.csv");
    EXPECT_TRUE(user.IsEnabled(ui::IDOK));
    user.Click("Help");
    EXPECT_EQ(user.HelpTitle(), "Import");

    user.Click(kIdDesignFields);
    user.Check(field_ids(kComment).InUse(), false);
    user.Click(ui::IDOK);
    // A change to the fields empties the column list, so Import is disabled again.
    EXPECT_TRUE(user.Rows(kIdColumnList).empty());
    EXPECT_EQ(user.Rows(kIdFieldList).at(kFirstCustomPosition + kComment), "Unassigned field 4");
    EXPECT_FALSE(user.IsEnabled(ui::IDOK));
    user.Click(ui::IDCANCEL);
    // The new field design was saved by its own dialog, and cancelling the import doesn't undo it.
    EXPECT_EQ(Open()->Fields()[kComment].type, FieldType::Unassigned);
}

TEST_F(TransferTest, NoFailedWritePassesForSuccessOrLeavesHalfARecord) {
    Add({}, "first", "");
    database_ = Open();
    test::fail_each_write([&] { Import("ada,,,Open\r\nada,,,Open\r\n"); },
                          [&](bool) {
                              const int count = Open()->Count();
                              // The database starts with one record and an import brings two, so
                              // an odd count means that both or neither were saved. A success must
                              // have added them.
                              EXPECT_TRUE(count % 2 == 1 && (!verdict_ || count > 1));
                              EXPECT_EQ(Description(count - 1, 0), count == 1 ? "first" : "");
                          });

    test::write_file("out.csv", "old");
    test::fail_each_write(
        [&] {
            verdict_ = export_records({*database_, *session().user_database, "Apollo", "out.csv", kColumns});
        },
        [&](bool) { EXPECT_EQ(test::read_file("out.csv") == "old", !verdict_); });
}

}  // namespace
}  // namespace dbase

namespace dbase {
namespace {

// Some fill a block exactly, some take several.
std::string description_of(int tag) {
    // Tag 0 gives an empty text, tag 1 gives 53 times 'b', and tag 14 gives 42 times 'o', as 742 %
    // 700 is 42.
    return std::string(tag * 53 % 700, static_cast<char>('a' + tag % 26));
}

TEST_F(TransferTest, AnImportKilledAtAnyWriteLeavesTheFilesWhole) {
    // Blocks on the free chain, and free ids in the directory, for the import to take first.
    ProblemRecord before;
    // Fits the check below for index 0, as (0 - 1) % 40 is -1 in C++.
    before.values[kComment].text = "-1";
    Add(before, std::string(1000, '-'), "kept\r\n");
    {
        const auto database = Open();
        TextId description = database->ReadProblem(0)->description.id;
        const LockHold held = database->Lock();
        ASSERT_TRUE(held && database->OpenFileDatabase());
        // The shorter text keeps its id, so the record itself need not be saved again.
        ASSERT_TRUE(database->StoreText(description, "short") && database->CloseFileDatabase());
    }
    constexpr int kRecords = 40;
    std::string lines;
    for (int tag = 0; tag < kRecords; ++tag)
        lines += format_text("ada,%s,%d\r\n", description_of(tag).c_str(), tag);
    test::write_file("in.csv", lines);
    const Columns columns{{kOriginatorPosition}, {kDescriptionPosition}, {kFirstCustomPosition + kComment}};

    const auto check = [&](int round) {
        const auto database = Open();
        ASSERT_TRUE(database && database->OpenFileDatabase()) << round;
        const int count = database->Count();
        // A killed import must have added its 40 records or none, so beyond the first record the
        // count is a multiple of 40.
        ASSERT_EQ((count - 1) % kRecords, 0) << round << ": " << count;
        ASSERT_TRUE(database->ForEachProblem([&](int index, const ProblemRecordView& view) {
            const ProblemRecord record = view.Decode();
            const int tag = leading_int(view.Value(kComment));
            EXPECT_EQ(tag, (index - 1) % kRecords);
            EXPECT_EQ(database->LoadText(record.description.id).value_or("?"),
                      index == 0 ? "short" : description_of(tag));
            const std::string log = database->LoadText(record.log.id).value_or("?");
            EXPECT_TRUE(index == 0 ? log == "kept\r\n" : log.starts_with("Imported by Ada Admin on ")) << log;
            return !HasFailure();
        }));
    };
    // Each import goes on from what the killed ones left, and the first that is not killed ends the test.
    for (int round = 1;; ++round) {
        test::ChildProcess importer([&] {
            // Set before Open(), so the calls that open the database are counted too. The hook
            // lives in the child, and its count starts at 0 in each round.
            os::set_file_fault_hook([&, calls = 0](os::FileCall) mutable {
                if (++calls == round) raise(SIGKILL);
                return os::Error::None;
            });
            const auto database = Open();
            return database && import_records(
                                   {*database, *session().user_database, "Apollo", "in.csv", columns, {}},
                                   [](ImportQuestion&) { return ImportAction::Fail; })
                       ? 0
                       : 1;
        });
        const int status = importer.Wait();
        // An ASSERT in check() leaves only check(), so the loop has to ask for failures itself.
        check(round);
        if (HasFailure()) return;
        if (status == 0) break;
        // Killed children give -1. A 1 would mean that the import itself failed on what an earlier
        // kill left behind.
        ASSERT_EQ(status, -1) << round;
    }
}

}  // namespace
}  // namespace dbase
