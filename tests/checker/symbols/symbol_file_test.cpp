/*
 * Checks the line format shared by libraries and the run's own symbol file, from scrambling single
 * bytes to reading back whole files. What the writer produces is handed to the reader, which must
 * return equal lines in the same order. The last test covers the wrapping of long lines in
 * listings.
 */
#include <gtest/gtest.h>

#include "checker/symbols/listings.h"
#include "checker/symbols/scrambler.h"
#include "checker/symbols/symbol_file_reader.h"
#include "checker/symbols/symbol_file_writer.h"
#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace checker {
namespace {

using Fault = SymbolFileReader::Fault;

// Reads the text to its end, which must hold just these lines in these modules.
void expect_whole_file(std::string text, std::initializer_list<FileLine> lines, int modules) {
    SymbolFileReader reader(text);
    for (const FileLine& line : lines) {
        EXPECT_TRUE(reader.Next() == line);
    }
    // Next() gives nothing both at the end and on a fault, so the fault has to be asked for
    // separately.
    EXPECT_FALSE(reader.Next());
    EXPECT_EQ(reader.fault(), Fault::None);
    EXPECT_EQ(reader.finished_modules(), modules);
}

// The key AB and its terminator make a cycle of three. Here the letters are combined by exclusive
// or with 81, 82, 80, 81 and 82 in hexadecimal: a, 61, becomes E0 and c, 63, becomes E3. Five
// characters leave the stream at position 2.
TEST(Scrambler, CyclesThroughTheKeyAndItsTerminator) {
    std::string text = "abcde";
    EXPECT_EQ(scramble_text(text, "AB"), 2U);
    EXPECT_EQ(text, "\xE0\xE0\xE3\xE5\xE7");

    const std::span<char> all(text);
    // Scrambling twice restores the text. The inner call handles the first character and returns
    // the position from which the outer call goes on, so a text may be done in pieces.
    scramble_text(all.subspan(1), "AB", scramble_text(all.first(1), "AB"));
    EXPECT_EQ(text, "abcde");

    // An empty line leaves the stream where it was.
    EXPECT_EQ(scramble_text({}, "AB", 1), 1U);
}

// CR, LF and the zero byte lie below 0x80, so scrambled ASCII cannot be mistaken for a line end.
// The bound includes the position of the key's terminator.
TEST(Scrambler, NeverLeavesASCII) {
    for (std::size_t position = 0; position <= kLineKey.size(); ++position) {
        for (int byte = 0; byte < 0x80; ++byte) {
            char c = static_cast<char>(byte);
            scramble_text({&c, 1}, kLineKey, position);
            EXPECT_GE(static_cast<unsigned char>(c), 0x80) << byte << " at " << position;
        }
    }
}

TEST(SymbolLines, HaveAFixedLayout) {
    std::string text;
    // The flags are written as a signed 16-bit number: 0x8021 is 32801, less 65536 gives -32735.
    // Derivations go in pairs, the first in the low half: 0xC000 and 0x4000 make 0x4000C000, or
    // 1073790976. Six such numbers are written even when fewer are used.
    append_line(text, SymbolLine{"c:\\p\\a.c", 40000, 7, "f", 0x8021, {4, {0xC000, 0x4000, 0x4000, 0x8000}}});
    EXPECT_EQ(text, "c:\\p\\a.c,40000;7:f,-32735,4,1073790976,-2147467264,0,0,0,0");
    text.clear();
    append_line(text, DeclarationLine{true, 12, "f", "int f(char *s, ...);"});
    EXPECT_EQ(text, "#12:f@int f(char *s, ...);");

    text = "a.c,3:x,32,0,0,0,0,0,0,0";
    // Without a semicolon part, the one number stands for both lines.
    EXPECT_TRUE(parse_line(text) == FileLine(SymbolLine{"a.c", 3, 3, "x", linkage::kDefinition}));
    for (std::string malformed : {"a.c", "a.c,3;3x,32,0,0,0,0,0,0,0", "a.c,3:x,32,0,0,0,0,0,0", "$3:x"}) {
        EXPECT_FALSE(parse_line(malformed)) << malformed;
    }
}

TEST(SymbolFile, GivesBackEveryLineWhateverItsPathHolds) {
    std::string every_byte = "#";
    for (int byte = 1; byte < 256; ++byte) {
        // Repeating a byte once more than the key is long makes it meet each key position, the
        // terminator's included.
        every_byte += std::string(kLineKey.size() + 1, static_cast<char>(byte)) + "|41";
    }
    // The count of 13 exceeds the twelve derivations that are stored and must still come back
    // unchanged.
    const SymbolLine symbol{
        every_byte, 1, 2, "name", linkage::kRead, {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    const DeclarationLine declaration{false, 3, "p", "static int far *p;"};

    SymbolFileWriter writer;
    writer.BeginModule(every_byte);
    writer.Write(symbol);
    // Beginning a module also finishes the one before it; the reader counts two although
    // EndModule() is called once.
    writer.BeginModule("two words.c");
    writer.Write(declaration);
    writer.EndModule();

    expect_whole_file(writer.TakeText(),
                      {ModuleLine{every_byte}, symbol, ModuleLine{"two words.c"}, declaration}, 2);
}

// A library is written like the run's own symbol file, which does not outlive the run. A module that leaves
// no symbol still leaves its section.
TEST(SymbolFile, HoldsASectionForEachModule) {
    test::write_file("t.c", "typedef int unused;\n\nint x;\n");
    test::write_file("u.c", "typedef int t;\n");
    ASSERT_EQ(test::lint_files({"t.c", "u.c"}, "-Lt.dvb"), "");
    expect_whole_file(
        test::read_file("t.dvb"),
        {ModuleLine{"t.c"}, SymbolLine{"c:\\work\\t.c", 3, 3, "x", linkage::kDefinition}, ModuleLine{"u.c"}},
        2);
}

TEST(SymbolFile, IsRefusedUnderOtherKeys) {
    // Even the key for ordinary lines is refused, so the format line must be scrambled with a key
    // of its own.
    for (const std::string_view key : {kLineKey, std::string_view("Another key altogether")}) {
        std::string text(kFormatLine);
        scramble_text(text, key);
        text += "\r\n";
        SymbolFileReader reader(text);
        EXPECT_FALSE(reader.Next());
        EXPECT_EQ(reader.fault(), Fault::UnknownFormat);
    }
}

// A line may hold 80 characters, the tab that begins a continued one among them.
TEST(LongLines, WrapAtTheLastBlankThatFits) {
    const std::string word(38, 'x');
    const std::string huge(100, 'y');
    // Two words and a blank take 77 characters: " ab" fills the line to exactly 80, while " abc"
    // would make 81 and wraps. A word longer than a line is not broken.
    const std::pair<std::string, std::string> kCases[] = {
        {word + ", " + word, word + ", " + word + "\r\n"},
        {word + " " + word + " " + word + " " + word + " z",
         word + " " + word + "\r\n\t" + word + " " + word + " z\r\n"},
        {word + " " + word + " ab", word + " " + word + " ab\r\n"},
        {word + " " + word + " abc", word + " " + word + "\r\n\tabc\r\n"},
        {huge + " a " + huge, huge + "\r\n\ta\r\n\t" + huge + "\r\n"},
    };
    for (const auto& [text, wrapped] : kCases) {
        std::string output;
        write_wrapped(output, text);
        EXPECT_EQ(output, wrapped);
    }
}

}  // namespace
}  // namespace checker
