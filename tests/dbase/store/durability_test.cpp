// Many writers, killed writers and failing disks: what was acknowledged is never lost.
#include <csignal>
#include <fstream>
#include <list>
#include <random>
#include <set>
#include <thread>

#include "dbase/store/record_database.h"
#include "platform/os/clock.h"
#include "tests/dbase/store/store_test.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"

namespace dbase {
namespace {

constexpr int kTagField = 3;

// The text follows from the tag alone, so a check can rebuild it from the stored tag. Tag 5 gives
// "5:0 5:1 5:2 5:3 5:4 ", and multiples of 97 give an empty text.
std::string description_of(int tag) {
    std::string text;
    for (int i = 0; i < tag % 97; ++i)
        text += format_text("%d:%d ", tag, i);
    return text;
}

// For tag 7 this is 12 characters, 180 blanks and the line end, 194 bytes. One line fits into a
// 250-byte text block, while the two that Submit writes, 388 bytes, need a second block.
std::string log_line(int tag) {
    return format_text("Changed by %d%180s\r\n", tag, "");
}

// The texts that the store's directory lists, counted from its bytes (docs/file-formats.md): every entry
// that has blocks.
int listed_texts(const std::string& path) {
    const std::string bytes = test::read_file(path);
    // The 38-byte file header and 22 more bytes precede block 0, so block 2 starts at 60 + 2 * 256
    // = 572.
    constexpr std::size_t kFirstBlock = 38 + 22;
    constexpr std::size_t kBlockLength = 256;
    constexpr std::size_t kEntryLength = 10;
    constexpr int kEntriesPerBlock = 25;
    int texts = 0;
    int block = 0;
    // Block 0 is the first directory block, yet a link of 0 also ends the chain, so the test has
    // to come after the block is counted.
    do {
        const std::string_view data = std::string_view(bytes).substr(kFirstBlock + block * kBlockLength);
        // Entry 0 isn't used for a text. The last two bytes of an entry hold its number of blocks,
        // which is 0 for a free entry.
        for (int entry = 1; entry < kEntriesPerBlock; ++entry)
            texts += u16_at(data, 6 + entry * kEntryLength + 8) != 0;
        block = i32_at(data, 0);
    } while (block != 0);
    return texts;
}

class Durability : public StoreTest {
public:
    // The description is first stored longer and then cut, so that blocks are freed and reused all along.
    bool Submit(int tag) const {
        // The lock is kept from here on, so that reading the next number and saving it raised by
        // one are a single step to other writers. Otherwise two of them could take the same
        // number.
        const auto opened = try_open_record_database(project_, 0, KeepLock::Yes);
        if (!opened) return false;
        RecordDatabase& database = **opened;
        ProblemRecord record;
        record.values[kRecordNumberField].text = std::to_string(database.NextNumber());
        record.values[kTagField].text = std::to_string(tag);
        database.SetNextNumber(database.NextNumber() + 1);
        // The texts are written and closed before the record that refers to them, so a writer that
        // dies halfway leaves no record without its texts. The 900 dashes take four blocks; for
        // tag 5 the 20 bytes that replace them need one, which gives three back. True is returned
        // only after Save, and that is what callers count as acknowledged.
        return database.OpenFileDatabase() &&
               database.StoreText(record.description.id, std::string(900, '-')) &&
               database.StoreText(record.description.id, description_of(tag)) &&
               database.StoreText(record.log.id, log_line(tag)) &&
               database.StoreText(record.log.id, log_line(tag), StoreMode::Append) &&
               database.CloseFileDatabase() && database.AddProblem(record) && database.Save();
    }

    // The tags of all records, each of which must be whole and have its own number.
    std::multiset<int> StoredTags() const {
        // A multiset, so that a record stored twice shows as a count of 2 instead of vanishing.
        std::multiset<int> tags;
        const auto database = open_record_database(project_, 0, "Check");
        if (!database || !database->OpenFileDatabase()) {
            ADD_FAILURE() << "the files don't open";
            return tags;
        }
        EXPECT_TRUE(database->ForEachProblem([&](int index, const ProblemRecordView& view) {
            const ProblemRecord record = view.Decode();
            const int tag = *tags.insert(leading_int(view.Value(kTagField)));
            // Numbers must run without gaps or repeats, even after writers were killed: a gap
            // would mean that the next number was saved without its record.
            EXPECT_EQ(leading_int(view.Value(kRecordNumberField)), index + 1);
            // A text that can't be loaded becomes "?", which description_of can't produce, so it
            // fails the comparison.
            EXPECT_EQ(database->LoadText(record.description.id).value_or("?"), description_of(tag));
            EXPECT_EQ(database->LoadText(record.log.id).value_or("?"), log_line(tag) + log_line(tag));
            // Stops at the first bad record, as one damaged file could otherwise report thousands
            // of failures.
            return !HasFailure();
        }));
        return tags;
    }
};

TEST_F(Durability, EightProcessesAddRecordsAtOnce) {
    constexpr int kWriters = 8;
    constexpr int kRecordsEach = 200;
    set_waiter([](int milliseconds) { os::sleep_milliseconds(std::min(milliseconds, 20)); });
    std::list<test::ChildProcess> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&] {
            // Writers 0 and 1 are both USER0, 2 and 3 both USER1, so the lock must also part
            // processes that share a user id.
            session().team_settings.user_id = format_text("USER%d", writer / 2);
            for (int i = 0; i < kRecordsEach; ++i) {
                // Tags don't overlap between writers: writer 3 uses 600 to 799. A submission that
                // reported failure after saving its record would be repeated here and show up as a
                // tag counted twice.
                if (!test::eventually([&] { return Submit(writer * kRecordsEach + i); }, 200)) return 1;
            }
            return 0;
        });
    }
    for (test::ChildProcess& writer : writers)
        EXPECT_EQ(writer.Wait(), 0);

    const std::multiset<int> tags = StoredTags();
    EXPECT_EQ(tags.size(), 1u * kWriters * kRecordsEach);
    for (int tag = 0; tag < kWriters * kRecordsEach; ++tag)
        ASSERT_EQ(tags.count(tag), 1u) << tag;
}

// Two workstations of the same user. One test where the file system shows claims and one where it can't,
// which run side by side.
void two_workstations_submit_a_thousand_records_each(const Durability& fixture) {
    constexpr int kRecordsEach = 1000;
    set_waiter([](int milliseconds) { os::sleep_milliseconds(std::min(milliseconds, 5)); });
    // The writers wait for this file to appear, so that both are running before the first
    // submission. Exit code 2 tells a missed start from a failed submission.
    const std::string go = test::sandbox_root() + "/go";
    std::list<test::ChildProcess> writers;
    for (int writer = 0; writer < 2; ++writer) {
        writers.emplace_back([&] {
            if (!test::eventually([&] { return std::ifstream(go).good(); })) return 2;
            for (int i = 0; i < kRecordsEach; ++i) {
                if (!test::eventually([&] { return fixture.Submit(writer * kRecordsEach + i); }, 200))
                    return 1;
            }
            return 0;
        });
    }
    std::ofstream{go};
    for (test::ChildProcess& writer : writers)
        EXPECT_EQ(writer.Wait(), 0);

    const std::multiset<int> tags = fixture.StoredTags();
    ASSERT_EQ(tags.size(), 2u * kRecordsEach);
    for (int tag = 0; tag < 2 * kRecordsEach; ++tag)
        ASSERT_EQ(tags.count(tag), 1u) << tag;
    // Each record has a description and a log, so 2000 records make 4000 texts. More would be
    // texts left behind by attempts that failed and were repeated. An empty description, as for
    // tag 97, has to be listed too.
    EXPECT_EQ(listed_texts("C:\\TEAM\\APOLLO.~PR\\CORE.~FI"), 2 * static_cast<int>(tags.size()));
}

TEST_F(Durability, TwoWorkstationsSubmitAThousandRecordsEachAtOnce) {
    two_workstations_submit_a_thousand_records_each(*this);
}

TEST_F(Durability, TwoWorkstationsThatCantSeeClaimsSubmitAThousandRecordsEachAtOnce) {
    const test::UnheldClaims no_claims;
    two_workstations_submit_a_thousand_records_each(*this);
}

TEST_F(Durability, AWriterIsKilledAtRandomMoments) {
    // Kept in a file, since what a killed writer holds in memory is lost with it.
    const std::string acknowledgements = test::sandbox_root() + "/acknowledged";
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // Half the writers die at a chosen file call, since by the clock most would die waiting for the disk.
        const int last_call = round % 2 == 0 ? 1 + random() % 120 : 400;
        test::ChildProcess writer([&] {
            // The hook counts the writer's file calls and kills it from within the chosen one.
            // SIGKILL can't be caught, so no destructor gets to release locks or flush anything.
            // Returning None lets the earlier calls go ahead.
            os::set_file_fault_hook([&, calls = 0](os::FileCall) mutable {
                if (++calls == last_call) raise(SIGKILL);
                return os::Error::None;
            });
            // Ends only when a submission fails, hence the exit code 1 after it. A tag is noted
            // after Submit has succeeded, and the stream closes at once. A kill between the two
            // leaves a stored tag that isn't noted, so the final check goes from noted tags to
            // stored ones and not the other way.
            for (int tag = round * 1000; Submit(tag); ++tag) {
                std::ofstream(acknowledgements, std::ios::app) << tag << '\n';
            }
            return 1;
        });
        if (round % 2 == 0) {
            ASSERT_EQ(writer.Wait(), -1) << "a submission failed in round " << round;
        } else {
            // Odd rounds give the writer less than 8 ms before its ChildProcess goes out of scope.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        }
    }

    const std::multiset<int> tags = StoredTags();
    std::ifstream acknowledged(acknowledgements);
    int count = 0;
    for (int tag; acknowledged >> tag; ++count)
        EXPECT_EQ(tags.count(tag), 1u) << tag;
    // Without this the test would pass if the writers had died before acknowledging anything.
    EXPECT_GT(count, 20);
}

TEST_F(Durability, EachWriteFailsInTurn) {
    std::vector<int> acknowledged;
    int tag = 40;
    for (int pass = 0; pass < 3; ++pass) {
        bool submitted = false;
        const auto check = [&](bool failed) {
            // A submission must succeed exactly when no write failed: an error may be neither
            // swallowed nor invented.
            EXPECT_NE(submitted, failed);
            if (submitted) acknowledged.push_back(tag);
            // All tags acknowledged so far are looked up again after each attempt, since a failed
            // write could also harm older records.
            const std::multiset<int> tags = StoredTags();
            for (const int earlier : acknowledged)
                EXPECT_EQ(tags.count(earlier), 1u);
        };
        EXPECT_GT(test::fail_each_write([&] { submitted = Submit(++tag); }, check), 15);
    }
}

TEST_F(Durability, AFailedRewriteLeavesTheOldTextOrTheNew) {
    const std::string before(700, 'o');
    const std::string after(1100, 'n');
    const auto database = open_record_database(project_, 0, "Edit");
    TextId id = kNoText;
    ASSERT_TRUE(database->OpenFileDatabase() && database->StoreText(id, before));
    // The result is ignored because either text is acceptable afterwards. The new one needs five
    // blocks where the old one had three, so the rewrite can't simply reuse what it has.
    test::fail_each_write([&] { static_cast<void>(database->StoreText(id, after)); },
                          [&](bool) {
                              // Closed and opened again, so that the file decides and not what the
                              // open database remembers.
                              ASSERT_TRUE(database->CloseFileDatabase() && database->OpenFileDatabase());
                              const std::string text = database->LoadText(id).value_or("?");
                              EXPECT_TRUE(text == before || text == after) << text;
                              // Puts the old text back, so that the next attempt starts from the
                              // same state.
                              EXPECT_TRUE(database->StoreText(id, before));
                          });
}

}  // namespace
}  // namespace dbase
