/*
 * Reads and writes the settings of a file type as text in sections, and checks the helpers for
 * extensions and new file names. Some tests parse text in memory; others go through files in
 * C:\DOVIK, where a first read stores the defaults and later reads find that file. Failures of the
 * disk are simulated by objects that act as long as they live, so their scope decides which calls
 * fail.
 */
#include "windoc/types/syntax_file.h"

#include <gtest/gtest.h>

#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"
#include "windoc/types/file_names.h"

namespace {

FileTypeSettings parsed(std::string_view text) {
    FileTypeSettings settings;
    parse_syntax_text(text, settings);
    return settings;
}

FileTypeSettings read(const char* extension) {
    return read_syntax_file(syntax_file_path("C:\\DOVIK", extension), extension);
}

TEST(SyntaxFile, AFirstStartWritesTheDefaults) {
    const FileTypeSettings c = read("cpp");
    EXPECT_EQ(c.extensions, "CPP;C;~PP;H;HPP");
    EXPECT_EQ(c.flags, 261631u);
    EXPECT_EQ(c.syntax.Classes()['#'], CharClass::Preprocessor);
    EXPECT_EQ(c.syntax.colours, default_colour_table());
    EXPECT_EQ(c.syntax.keywords->size(), 96u);
    // The raw string keeps its backslashes: the definition holds a backslash and an n, not a line
    // break.
    EXPECT_EQ(c.syntax.FindKeyword("for")->definition, R"( (;;)\n{\n\n}\U\t\U\U\E\L\L\L)");

    EXPECT_EQ(read("mak").dos.command, "make -f%f");
    EXPECT_EQ(read("mak").syntax.colours[14], (ColourPair{65280, 0}));
    EXPECT_EQ(read("bat").syntax.FindKeyword("REM")->type, SyntaxElement::SingleComment);
    EXPECT_EQ(read("txt").syntax.colours.back(), (ColourPair{0, 12632256}));
    // An extension without defaults of its own gets the general ones, with itself as the extension
    // list.
    EXPECT_EQ(read("pas").description, "Default Editor ");
    EXPECT_EQ(read("pas").extensions, "pas");
    // Each extension read above has left one file, and the exact list needs a directory that was
    // empty before.
    EXPECT_EQ(test::list_directory("C:\\DOVIK"),
              (std::vector<std::string>{"syntxbat.syn", "syntxcpp.syn", "syntxmak.syn", "syntxpas.syn",
                                        "syntxtxt.syn"}));
}

// The text must come back byte for byte. A value starts behind the first =, so "x=y " keeps its
// second one and its last blank. Flags with the top bit set are written as a negative number: in
// 32 bits, -2147483391 is 0x80000101.
TEST(SyntaxFile, WritesExactlyWhatItRead) {
    std::string text =
        "[SYNTAX CONFIGURATION]\r\nExtensions=A;B\r\nFormat=a%d\r\nDescription=x=y "
        "\r\nFilter=F,*.A\r\nEnable=1\r\n"
        "Flags=-2147483391\r\nIgnoreCase=0\r\nPreprocessor=!\r\nCommentClass=3\r\nIdChars=$@\r\nDOSenable="
        "1\r\n"
        "DOScommand=cc "
        "%f\r\nDOSminimize=0\r\nDOSbackground=1\r\nDOSgetlog=0\r\nDOSparams=1\r\n\r\n[COLORS]\r\n";
    for (int i = 0; i < kSyntaxElementCount; ++i)
        text += std::to_string(i) + " 16777215\r\n";
    // Without keywords no [SYMBOLS] section is written.
    EXPECT_EQ(make_syntax_text(parsed(text)), text);
    // Only the first two commas separate fields, so the definition " x,y\n" keeps its blank and
    // its comma. Keywords stay in the order of the file, a1 before a.
    text += "\r\n[SYMBOLS]\r\na1=3\r\na=5,1, x,y\\n\r\nb=5,1,\r\nc=5,2,z\r\n";
    EXPECT_EQ(make_syntax_text(parsed(text)), text);
}

TEST(SyntaxFile, ToleratesHandEditing) {
    const FileTypeSettings settings = parsed(
        "stray=1\n[symbols]\nlow=5\nbig=99\nneg=-1\n\n[Other]\nFormat=no\n"
        "[Syntax Configuration]\nignorecase=1\nCommentClass=7\nIdChars=1234567\nUnknown=1\n\n"
        "[COLORS]\n1 2\n[SYMBOLS]\nlost=5\n\n[SYMBOLS]\nup=5\n\n[SYNTAX CONFIGURATION]\nDescription=last");
    // Types out of range, 99 and -1, fall back to the default. "up" is stored in capitals because
    // ignorecase was read before it, while "low" came earlier and stays as it was. "lost" is
    // missing: its [SYMBOLS] line follows a colour row without a blank line and does not open a
    // section.
    EXPECT_EQ(*settings.syntax.keywords, (KeywordTable{{"low", {}}, {"big", {}}, {"neg", {}}, {"UP", {}}}));
    EXPECT_EQ(settings.format, "Untitled-%d");
    EXPECT_EQ(settings.description, "last");
    EXPECT_EQ(settings.syntax.Comments(), CommentClass::None);
    EXPECT_EQ(settings.syntax.IdentifierCharacters(), "12345");
    EXPECT_EQ(settings.syntax.colours[0], (ColourPair{1, 2}));
    EXPECT_EQ(settings.syntax.colours[1], default_colour_table()[1]);
}

// Happened() proves that a write was tried, as otherwise the test would pass without a failure.
TEST(SyntaxFile, DefaultsServeWhenTheyCannotBeWritten) {
    const test::FailingWrite full_disk;
    EXPECT_TRUE(read("cpp").syntax.enabled);
    EXPECT_TRUE(full_disk.Happened());
}

TEST(SyntaxFile, OneThatCantBeReadGivesItsErrorAndIsLeftAsItWas) {
    const std::string path = syntax_file_path("C:\\DOVIK", "cpp");
    // This read creates the file, so that the failing one below has something to leave alone.
    static_cast<void>(read("cpp"));
    const std::string stored = test::read_file(path);
    os::Status status;
    {
        const test::FailingRead failure;
        const FileTypeSettings settings = read_syntax_file(path, "cpp", &status);
        ASSERT_TRUE(failure.Happened());
        // The defaults do not step in here: an existing file that cannot be read must not be taken
        // for a missing one and written over.
        EXPECT_FALSE(settings.syntax.keywords);
    }
    EXPECT_FALSE(status);
    EXPECT_EQ(test::read_file(path), stored);
    // The status still holds the failure, so this also shows that a good read sets it anew.
    static_cast<void>(read_syntax_file(path, "cpp", &status));
    EXPECT_TRUE(status);
}

// Case does not matter, but the whole entry must fit. An empty entry ends the list, so "h" is not
// found in "c;;h". A dot in a directory name is no extension, and a filter entry without a comma
// adds nothing.
TEST(FileNames, ExtensionsMatchWholeAndInOrder) {
    EXPECT_EQ(match_extension("CPP", "c;h;cpp"), ExtensionMatch::Exact);
    EXPECT_EQ(match_extension("cp", "c;h;cpp"), ExtensionMatch::None);
    EXPECT_EQ(match_extension("", "txt;*"), ExtensionMatch::Wildcard);
    EXPECT_EQ(match_extension("h", "c;;h"), ExtensionMatch::None);
    EXPECT_EQ(last_extension("c:\\a.b\\x.tab.c"), "c");
    EXPECT_EQ(last_extension("c:\\a.b\\makefile"), "");
    EXPECT_EQ(filter_extensions("A,*.C;*.H@no comma@Any,*.*"), (std::vector<std::string>{"C", "H", "*"}));
}

// Only the first %d, with or without a width, takes the number; other specifiers stay as text and
// %% becomes one percent sign. A huge width must not make a huge name.
TEST(FileNames, ATemplateIsNoPrintfFormat) {
    const std::pair<const char*, const char*> kCases[] = {{"noname%02d.cpp", "noname07.cpp"},
                                                          {"%s%n%d%d", "%s%n7%d"},
                                                          {"100%%-%d%", "100%-7%"},
                                                          {"plain", "plain"}};
    for (const auto& [format, name] : kCases)
        EXPECT_EQ(format_untitled_name(format, 7), name);
    EXPECT_LT(format_untitled_name("%99999999999d", 7).size(), 100u);
}

}  // namespace
