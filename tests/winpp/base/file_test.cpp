/*
 * Reads files line by line or in raw pieces, writes them through a buffer, and looks up names. The
 * tests choose small buffers, so that line ends and failures fall between two reads or writes.
 * Errors are kept in the file's status or come out of Close, so callers need not check each call.
 */
#include "winpp/base/file.h"

#include <gmock/gmock.h>

#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"

namespace {

// With a buffer of 1 the CR and LF arrive in separate reads, yet the lines must be the same. When
// stripping, a 0x1A ends the text, even with more behind it. A limit of 3 cuts "abcdefg" into
// pieces of 3, 3 and 1, and nothing is lost.
TEST(FileBuff, SplitsLinesTheSameWithAnyBufferSize) {
    const struct {
        std::string bytes;
        LineRules rules;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\n\r\nb", {}, {"a", "", "b"}},
        {"a\r\nb", {.strip = false}, {"a\r\n", "b"}},
        {"x\ny\r\n", {}, {"x", "y"}},
        {"x\ny\r\n", {.lf_only = false}, {"x\ny"}},
        {"ab\x1A", {}, {"ab"}},
        {"ab\x1A", {.strip = false}, {"ab\x1A"}},
        {"a\n\x1Ahidden", {}, {"a"}},
        {"abcdefg\n", {.limit = 3}, {"abc", "def", "g"}},
        {std::string(70000, 'l') + "\n", {}, {std::string(70000, 'l')}},
    };
    for (const auto& [bytes, rules, expected] : cases) {
        test::write_file("text", bytes);
        for (const size_t buffer_size : {1, 2, 4096}) {
            FileBuff file;
            ASSERT_TRUE(file.Open("text"));
            file.SetBufferSize(buffer_size);
            std::vector<std::string> lines;
            for (std::string line; file.GetLine(line, rules);) {
                lines.push_back(line);
            }
            EXPECT_EQ(lines, expected);
            // Running out of lines is no error.
            EXPECT_TRUE(file.status());
        }
    }
}

TEST(FileBuff, ReadGoesOnBehindTheLastLine) {
    test::write_file("mail", "header\r\nthe body");
    FileBuff file;
    ASSERT_TRUE(file.Open("mail"));
    // The header line takes 8 bytes, so a buffer of 10 already holds the first two of the body;
    // Read has to hand these out before it goes on in the file.
    file.SetBufferSize(10);
    std::string line;
    char body[20];
    ASSERT_TRUE(file.GetLine(line));
    EXPECT_EQ(std::string(body, file.Read(body, sizeof body)), "the body");
    EXPECT_FALSE(file.Write("reading files refuse this"));
}

TEST(FileBuff, AReadErrorIsNotTheEndOfTheFile) {
    test::write_file("text", "half a line");
    FileBuff file;
    ASSERT_TRUE(file.Open("text"));
    // The 11 bytes do not fit into a buffer of 4. The part read before the failure must not pass
    // for a last line, and the status tells the failure from a normal end.
    file.SetBufferSize(4);
    const test::FailingRead failure(2);
    std::string line;
    EXPECT_FALSE(file.GetLine(line));
    EXPECT_FALSE(file.status());
}

TEST(FileBuff, CloseReportsAnyEarlierFailureAndTheOldFileSurvivesIt) {
    test::write_file("text", "old");
    const std::string word(600, 'w');
    os::Status closed;
    const auto save = [&] {
        FileBuff file;
        ASSERT_TRUE(file.Replace("text"));
        file.SetBufferSize(256);
        // The results of Printf and Puts are ignored on purpose, as Close has to report a failure
        // in either.
        file.Printf("%d %s", 1, word.c_str());
        file.Puts("!");
        closed = file.Close();
    };
    // The save is repeated with a different write failing, and the file must hold either the old
    // text or the whole new one. The count below pins how many writes one save takes, so a change
    // in buffering can alter it.
    const int failures = test::fail_each_write(save, [&](bool failed) {
        EXPECT_EQ(!closed, failed);
        EXPECT_EQ(test::read_file("text"), failed ? "old" : "1 " + word + "!");
    });
    EXPECT_EQ(failures, 5);
}

TEST(File, Existence) {
    test::write_file("sub\\a.c", "");
    // Names match without regard to case, and wildcards are allowed. A directory is not a file,
    // but directory_exists also accepts the path of a file in it.
    EXPECT_TRUE(file_exists("SUB\\A.C") && file_exists("sub\\*.c"));
    EXPECT_FALSE(file_exists("sub") || file_exists("sub\\*.h") || file_exists(""));
    EXPECT_TRUE(directory_exists("sub") && directory_exists("sub\\a.c"));
    EXPECT_FALSE(directory_exists("other"));
}

}  // namespace
