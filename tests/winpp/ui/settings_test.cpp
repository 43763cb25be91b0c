// The settings file, and the lists that live in it.
#include "winpp/ui/settings.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/os/directory.h"
#include "tests/support/failing_files.h"
#include "tests/support/memory/failing_allocation.h"
#include "tests/support/sandbox.h"
#include "winpp/ui/history_list.h"

namespace {

using testing::ElementsAre;

constexpr char kIni[] = "C:\\DOVIK\\DOVIKW.ini";

TEST(Settings, ListsAreStoredNumberedOrJoined) {
    write_numbered_list({"a", "b", "c"}, "File");
    write_numbered_list({"a", "b"}, "File");
    write_joined_list({"x", "y", "z"}, "Bar");
    EXPECT_THAT(os::get_profile_keys(kIni, "File"), ElementsAre("File0", "File1"));
    EXPECT_EQ(os::get_profile_string(kIni, "DOVIKW", "Bar"), "x;y;z");

    WLSettings::WriteString("Bar", "x;;z");
    EXPECT_THAT(HistoryList("Bar", 9, HistoryList::Storage::Joined).items(), ElementsAre("x"));
    {
        HistoryList files("File", 9);
        add_to_recent_list(files, "new");
    }
    EXPECT_THAT(HistoryList("File", 9).items(), ElementsAre("new", "a", "b"));
}

TEST(Settings, ARecentListPutsTheTextFirst) {
    const struct {
        const char* text;
        HistoryList::Compare compare;
        std::vector<std::string> after;
    } kCases[] = {
        {"d", HistoryList::Compare::IgnoringCase, {"d", "a", "b"}},
        {"A", HistoryList::Compare::IgnoringCase, {"a", "b", "c"}},
        {"B", HistoryList::Compare::IgnoringCase, {"B", "a", "c"}},
        {"B", HistoryList::Compare::Exactly, {"B", "a", "b"}},
    };
    for (const auto& c : kCases) {
        HistoryList list("", 3, HistoryList::Storage::Numbered, c.compare);
        for (const char* text : {"c", "b", "a", c.text})
            add_to_recent_list(list, text);
        EXPECT_EQ(list.items(), c.after) << c.text;
    }
}

TEST(Settings, ADamagedOrUnwritableFileGivesDefaults) {
    test::write_file(kIni, std::string("\0\xFF[[=\r[DOVIKW\n=", 15));
    EXPECT_EQ(WLSettings::GetInt("Tabs", 4), 4);
    ASSERT_TRUE(os::set_read_only(kIni, true));
    WLSettings::WriteInt("Tabs", 8);
    EXPECT_EQ(WLSettings::GetInt("Tabs", 4), 4);
}

TEST(Settings, AListThatCouldNotBeReadKeepsWhatTheFileHeld) {
    for (const auto storage : {HistoryList::Storage::Numbered, HistoryList::Storage::Joined}) {
        {
            HistoryList files("File", 9, storage);
            add_to_recent_list(files, "b");
            add_to_recent_list(files, "a");
        }
        {
            const test::FailingRead failure;
            HistoryList files("File", 9, storage);
            ASSERT_TRUE(failure.Happened());
            EXPECT_TRUE(files.empty());
            add_to_recent_list(files, "new");
        }
        EXPECT_THAT(HistoryList("File", 9, storage).items(), ElementsAre("a", "b"));
    }
}

// Lists and batches write themselves as they end, where a failure that escaped would end the program.
TEST(Settings, MemoryThatRunsOutWhileWritingIsAFailedWrite) {
    for (long allowed = 0;; ++allowed) {
        std::optional<test::FailingNthAllocation> failing;
        {
            const SettingsBatch batch;
            HistoryList files("File", 9);
            add_to_recent_list(files, "a");
            WLSettings::WriteInt("Key0", 1);
            failing.emplace(allowed);
        }
        if (!failing->Happened()) break;
    }
    EXPECT_EQ(WLSettings::GetInt("Key0", 0), 1);
    EXPECT_THAT(HistoryList("File", 9).items(), ElementsAre("a"));
}

TEST(Settings, ABatchIsWrittenOnceAndWholeOrNotAtAll) {
    WLSettings::WriteInt("Key0", -1);
    const int failures = test::fail_each_write(
        [] {
            const SettingsBatch batch;
            for (int i = 0; i < 150; ++i)
                WLSettings::WriteInt("Key" + std::to_string(i), i);
            write_numbered_list({"a"}, "File");
        },
        [](bool failed) {
            EXPECT_EQ(WLSettings::GetInt("Key0", -2), failed ? -1 : 0);
            EXPECT_EQ(WLSettings::GetInt("Key149", -2), failed ? -2 : 149);
            EXPECT_EQ(WLSettings::GetString("File0", "", "File"), failed ? "" : "a");
        });
    EXPECT_LT(failures, 10);
}

}  // namespace
