// Columns, the save transform and bracket matching.
#include <gtest/gtest.h>

#include <vector>

#include "windoc/text/brackets.h"
#include "windoc/text/editor.h"
#include "windoc/text/tab_stops.h"
#include "windoc/text/tabify.h"

namespace {

// Offsets count bytes and columns count cells, and a tab reaches to the next multiple of 4. In
// "a\tb" the tab fills columns 1 to 3, so b at offset 2 stands in column 4. A column inside the
// tab maps to the offset behind it.
TEST(TabStops, MapColumnsAroundATab) {
    const TabStops tabs(4);
    EXPECT_EQ(tabs.ColumnOfOffset("a\tb", 2), 4);
    EXPECT_EQ(tabs.OffsetOfColumn("a\tb", 2), 2u);
    // Snapping goes to the nearer edge of the tab: column 2 is one cell from 1 and two from 4,
    // column 3 the reverse. In "\tb" column 2 is equally far from 0 and 4, and the tie goes left.
    EXPECT_EQ(tabs.SnapColumn("a\tb", 2), 1);
    EXPECT_EQ(tabs.SnapColumn("a\tb", 3), 4);
    EXPECT_EQ(tabs.SnapColumn("\tb", 2), 0);
    EXPECT_EQ(tabs.SnapColumn("a\tb", -3), 0);
    EXPECT_EQ(tabs.SnapColumn("a\tb", kLineEndColumn), 5);
}

// A UTF-8 sequence is one character, of two cells when it is wide; a byte that begins none is one of its own.
TEST(TabStops, CountCharactersOfUtf8) {
    const TabStops tabs(4, Charset::Utf8);
    const struct {
        std::string_view text;
        std::vector<int> starts;  // the column of each byte that begins a character, and of the end
    } cases[] = {
        {"\xC3\xA9x", {0, -1, 1, 2}},
        {"\xE2\x82\xAC\t", {0, -1, -1, 1, 4}},
        {"\xF0\x9F\x98\x80y", {0, -1, -1, -1, 2, 3}},
        {"\xE6\xBC\xA2\xE5\xAD\x97", {0, -1, -1, 2, -1, -1, 4}},
        {"a\xE9"
         "b",
         {0, 1, 2, 3}},
        {"\xE2\x82", {0, 1, 2}},
        {"\xC3\xA9\xA9", {0, -1, 1, 2}},
        {"end \xC3\xA9", {0, 1, 2, 3, 4, -1, 5}},
    };
    for (const auto& [text, starts] : cases) {
        SCOPED_TRACE(text);
        // The loop runs up to text.size() itself, because the caret may also stand behind the last
        // character.
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            // Bytes inside a sequence are marked -1 and skipped, since the way back from a column
            // leads to the first byte of a character.
            if (starts[offset] < 0) continue;
            EXPECT_EQ(tabs.ColumnOfOffset(text, offset), starts[offset]) << offset;
            EXPECT_EQ(tabs.OffsetOfColumn(text, starts[offset]), offset) << offset;
            EXPECT_EQ(tabs.SnapColumn(text, starts[offset]), starts[offset]) << offset;
            if (offset < text.size()) {
                const std::size_t end = tabs.CharacterEnd(text, offset);
                EXPECT_EQ(tabs.CharacterStart(text, end), offset) << offset;
            }
        }
    }
    // The second cell of a wide character is no place for the caret.
    EXPECT_EQ(tabs.SnapColumn("\xE6\xBC\xA2", 1), 0);
    // OffsetOfColumn goes forward where SnapColumn goes back: column 1 is the second cell of the
    // wide character, so the offset is 3, behind its three bytes.
    EXPECT_EQ(tabs.OffsetOfColumn("\xE6\xBC\xA2x", 1), 3u);
    EXPECT_EQ(TabStops(4).ColumnOfOffset("\xC3\xA9x", 3), 3);
}

// Columns decide what becomes a tab. In "abc d  e" behind nine blanks, d stands in column 13 and
// two blanks lead to the stop at 16, so they turn into a tab. The single blank in "abc d" also
// ends at a stop but stays a blank. Quoted text keeps its blanks, and an unclosed string keeps
// even those at its end.
TEST(Tabify, CompressesAndStripsBlanks) {
    constexpr TabifyOptions kCompress{.compress_tabs = true};
    constexpr TabifyOptions kStrip{.strip_trailing = true};
    // By position the options are compressing, stripping, the tab width and the character set; the
    // cases below rely on this order.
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
        {{true, false, 4, Charset::Utf8}, "\xC3\xA9\xC3\xA9  x", "\xC3\xA9\xC3\xA9\tx"},
        {{true, false, 4}, "\xC3\xA9\xC3\xA9  x", "\xC3\xA9\xC3\xA9  x"},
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
    // The bracket at the spot counts, or else the one just before it: {2, 4} is the blank behind
    // the closing bracket and still finds {0, 1}. A bracket just behind the spot does not count,
    // as {0, 0} shows, and the brace before {2, 6} has no partner.
    const std::pair<TextSpot, std::optional<TextSpot>> cases[] = {
        {{0, 1}, TextSpot{2, 3}}, {{2, 3}, TextSpot{0, 1}}, {{2, 4}, TextSpot{0, 1}},
        {{0, 5}, TextSpot{0, 3}}, {{0, 0}, std::nullopt},   {{1, 0}, std::nullopt},
        {{2, 6}, std::nullopt},
    };
    for (const auto& [from, match] : cases)
        EXPECT_EQ(find_matching_bracket(text, from), match) << from.line << ':' << from.offset;
}

}  // namespace
