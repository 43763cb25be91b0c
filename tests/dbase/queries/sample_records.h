// A team with a second user, and five records in APOLLO:CORE.
#pragma once

#include "dbase/queries/field_table.h"
#include "dbase/store/retry.h"
#include "tests/dbase/reports/team_fixture.h"

namespace dbase {

// The offset from kFirstCustomPosition is also the index of the value in AddSample: kNumber has
// offset 2, and values[2] holds "10" for the first record.
inline constexpr int kDisposition = kFirstCustomPosition;
inline constexpr int kSeverity = kFirstCustomPosition + 1;
inline constexpr int kNumber = kFirstCustomPosition + 2;
inline constexpr int kComment = kFirstCustomPosition + 3;

class SampleRecords : public TeamFixture {
protected:
    using Indexes = std::vector<int>;

    void SetUp() override {
        TeamFixture::SetUp();
        set_user_date_order(DateOrder::MonthDayYear);
        UserDatabase& users = *session().user_database;
        ASSERT_TRUE(users.Change([&] { return users.PutUser({"BOB", "Bob O'Neil; Sales"}).status(); }));
        // The values are picked to differ under text and number order: as text "10" comes before
        // "9", as a number after it, and " 007" starts with a blank.
        AddSample("ADMIN", 5, {"Open", "Urgent", "10", "b, quoted"}, "Crash on start");
        AddSample("BOB", 3, {"Open", "Low", "9", "a"}, "Typo, in the 'About' box\r\nSecond line");
        AddSample("", 4, {"Closed", "Critical", " 007", "ab"}, "Loses data");
        AddSample("ADMIN", 1, {"Deferred", "Low", "100", "c 3"}, "Slow CRASH recovery");
        // SetUp adds no user GONE, so this assignee has no entry from here, and the description is
        // empty.
        AddSample("GONE", 2, {"Open", "Normal", "11", "a"}, "");
    }

    void TearDown() override {
        set_waiter({});
        TeamFixture::TearDown();
    }

    void AddSample(const std::string& assignee, int day, const std::vector<std::string>& values,
                   const std::string& description) {
        ProblemRecord record{.originated = At(1996, 3, day), .originator = "BOB", .assignee = assignee};
        // The one closed sample gets a closing day after every origination day, which all lie in
        // March; the others keep the default.
        if (values[0] == "Closed") record.closed = At(1996, 4, 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            record.values[i].text = values[i];
        Add(record, description, "");
    }
};

}  // namespace dbase
