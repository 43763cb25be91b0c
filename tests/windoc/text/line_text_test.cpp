// Columns, the save transform and bracket matching.
#include <gtest/gtest.h>

#include "windoc/text/brackets.h"
#include "windoc/text/editor.h"
#include "windoc/text/tab_stops.h"
#include "windoc/text/tabify.h"

namespace {

TEST(TabStops, MapColumnsAroundATab) {
    const TabStops tabs(4);
    EXPECT_EQ(tabs.ColumnOfOffset("a\tb", 2), 4);
    EXPECT_EQ(tabs.OffsetOfColumn("a\tb", 2), 2u);
    EXPECT_EQ(tabs.SnapColumn("a\tb", 2), 1);
    EXPECT_EQ(tabs.SnapColumn("a\tb", 3), 4);
    EXPECT_EQ(tabs.SnapColumn("\tb", 2), 0);
    EXPECT_EQ(tabs.SnapColumn("a\tb", -3), 0);
    EXPECT_EQ(tabs.SnapColumn("a\tb", kLineEndColumn), 5);
}

TEST(Tabify, CompressesAndStripsBlanks) {
    constexpr TabifyOptions kCompress{.compress_tabs = true};
    constexpr TabifyOptions kStrip{.strip_trailing = true};
    constexpr TabifyOptions kBoth{true, true};
    const struct {
        TabifyOptions options;
        std::string text;
        std::string saved;
    } cases[] = {
        {{}, "  a \t", "  a \t"},
        {kStrip, "    a \t", "    a"},
        {kCompress, "         abc d  e    ", "\t\t abc d\te\t "},
        {kCompress, "abc d", "abc d"},
        {kBoth, "  \t  a     ", "\t  a"},
        {kBoth, R"("it's     \"     x"     y)", "\"it's     \\\"     x\"\t\ty"},
        {kBoth, "'\"'     y", "'\"'\t\ty"},
        {kBoth, "\"open        ", "\"open        "},
        {kBoth, "\"open\\", "\"open\\"},
        {{true, false, 8}, std::string(8000, ' ') + "x", std::string(1000, '\t') + "x"},
    };
    for (const auto& [options, text, saved] : cases) {
        std::string out;
        tabify_line(text, options, out);
        EXPECT_EQ(out, saved);
    }
}

TEST(Brackets, MatchAcrossLines) {
    Editor text;
    for (const char* line : {"f(a[1], (b),", "", "  c) {"})
        ASSERT_EQ(text.InsertLine(text.LineCount(), line), Editor::Result::Ok);
    const std::pair<TextSpot, std::optional<TextSpot>> cases[] = {
        {{0, 1}, TextSpot{2, 3}}, {{2, 3}, TextSpot{0, 1}}, {{2, 4}, TextSpot{0, 1}},
        {{0, 5}, TextSpot{0, 3}}, {{0, 0}, std::nullopt},   {{1, 0}, std::nullopt},
        {{2, 6}, std::nullopt},
    };
    for (const auto& [from, match] : cases)
        EXPECT_EQ(find_matching_bracket(text, from), match) << from.line << ':' << from.offset;
}

}  // namespace
