/*
 * Checks the string containers and searches with small hand-traced inputs, plus a seeded random
 * comparison of SearchPattern against std::string::find.
 */
#include <gmock/gmock.h>

#include <random>

#include "tests/support/sandbox.h"
#include "winpp/base/joined_list.h"
#include "winpp/base/search_pattern.h"
#include "winpp/base/string_array.h"
#include "winpp/base/string_hash_table.h"
#include "winpp/base/text.h"

namespace {

using testing::ElementsAre;

TEST(StringArray, SortsByUnsignedBytesAndMapsBadIndexesToTheFront) {
    // Taken as a signed char, \xE9 would be negative and sort before B; as an unsigned byte it is
    // 233 and goes last.
    StringArray array{"\xE9", "z", "a", "B"};
    array.Sort();
    EXPECT_THAT(array.items(), ElementsAre("B", "a", "z", "\xE9"));
    EXPECT_EQ(array.Find("a"), 1u);
    EXPECT_FALSE(array.Find("b"));

    // With four items, index 7 is out of range and means the front, while 5 equals the size by
    // then and appends. Index 6 is out of range again, so "new" replaces "first", and RemoveAt(1)
    // takes out B.
    array.Insert("first", 7);
    array.Insert("last", 5);
    array.Replace("new", 6);
    array.RemoveAt(1);
    EXPECT_THAT(array.items(), ElementsAre("new", "a", "z", "\xE9", "last"));
}

TEST(StringArray, IsNotBoundByTheHeapsLimit) {
    StringPairArray pairs;
    for (int row = 20000; row > 0; --row) {
        pairs.Add({format_text("%05d", row), row});
    }
    pairs.Sort();
    EXPECT_EQ(pairs.Item(0), "00001");
    EXPECT_EQ(pairs[*pairs.Find("08000")].value, 8000);
}

TEST(StringArray, ReadsEitherFilesOrDirectories) {
    test::write_file("b.c", "");
    test::write_file("a", "");
    test::write_file("sub\\c.c", "");
    StringArray names;
    EXPECT_EQ(names.ReadDirectory("*.*"), 2u);
    // The second call appends after the files without sorting them together, or SUB would come
    // before a.
    names.ReadDirectory("*.*", StringArray::Entries::Directories,
                        [](const std::string& name) { return to_upper(name); });
    EXPECT_THAT(names.items(), ElementsAre("a", "b.c", "SUB"));
}

TEST(StringHashTable, KeysCountUpToTheLimitAndEntriesCanBeRemoved) {
    struct Entry : StringHashEntry {
        std::string value;
    };
    StringHashTable<Entry> table(3, 2, 8, 6);
    Entry* counter = table.FindOrAdd("counter");
    counter->value = std::string(100, 'v');
    // Keys are cut to six characters, so counter and counted both become counte and share one
    // entry.
    EXPECT_EQ(table.FindOrAdd("counted"), counter);
    EXPECT_STREQ(counter->key.data(), "counte");
    EXPECT_EQ(table.Find("count"), nullptr);

    for (int i = 0; i < 50; ++i) {
        table.FindOrAdd(std::to_string(i));
    }
    // Entries are removed during the walk itself, so ForEach must not need an entry after the
    // callback returns.
    table.ForEach([&](Entry& entry) { EXPECT_TRUE(&entry == counter || table.Remove(&entry)); });
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(table.Find("7"), nullptr);
    // The byte counts as signed: 0xE9 is -23, which wraps to 65513 in 16 bits and leaves 169.
    EXPECT_EQ(hash_string("\xE9", 1021), (65536u - 23) % 1021);
}

TEST(SearchPattern, AgreesWithAPlainSearchFromEveryStart) {
    std::mt19937 random(1);
    const auto some_text = [&](size_t longest) {
        std::string text(random() % (longest + 1), ' ');
        for (char& c : text) {
            c = "aAb\xE9"[random() % 4];
        }
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        const std::string pattern = some_text(4), text = some_text(20);
        // Starts run to 23 while texts end at 20, so some searches begin past the end.
        const size_t start = random() % 24;
        ASSERT_EQ(SearchPattern(pattern, true).Find(text, start).value_or(text.npos),
                  text.find(pattern, start));
        ASSERT_EQ(SearchPattern(pattern, false).Find(text, start).value_or(text.npos),
                  to_lower(text).find(to_lower(pattern), start));
    }
}

TEST(JoinedList, RefusesWhatDoesNotFitAndYieldsEmptyTokens) {
    JoinedList list(250, 'x');
    EXPECT_FALSE(joined_list_append(list, "four"));
    EXPECT_TRUE(joined_list_append(list, "two"));

    list = ";long";
    joined_list_prepend(list, "a");
    std::string_view cursor = list;
    // A token longer than 2 is cut, and the rest of "long" is skipped rather than returned next.
    for (const char* token : {"a", "", "lo", ""}) {
        EXPECT_EQ(next_token(cursor, ";", 2), token);
    }
}

}  // namespace
