/*
 * Runs the real zarp program and checks what it leaves behind: its output, its exit status, the
 * log in C:\TEMP and the result file in C:\DOVIK. The fixture first copies the program into
 * C:\DOVIK, where its lock file appears too, and Run starts that copy with the given words. Log()
 * reads the log as the runs so far have left it, so a test has to run the program before asking
 * for it. The last test needs no process and checks how command words are joined and split.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>

#include "platform/os/ascii.h"
#include "platform/os/command_words.h"
#include "platform/os/file.h"
#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace {

using test::read_file;
using test::write_file;

class Zarp : public testing::Test {
protected:
    Zarp() { test::copy_from_host(DOVIK_PROGRAM_DIR "/zarp", "C:\\DOVIK\\zarp"); }

    static test::CommandResult Run(os::Words words) {
        words.insert(words.begin(), test::host_path("C:\\DOVIK\\zarp"));
        return test::run_command(words);
    }
    static std::string Log() { return read_file("C:\\TEMP\\VERSION.~LG"); }
};

TEST_F(Zarp, ShowsAndCapturesBothStreamsAndPassesTheStatusOn) {
    // The `ls` runs while zarp is at work, so its listing proves that the lock exists during the
    // command.
    const auto result =
        Run({"sh", "-c", "echo one; echo two >&2; printf 'three\\r\\n'; ls ../dovik; exit 7"});
    EXPECT_EQ(result.status, 7);
    // Bare line feeds become CR LF, while the "three" that already ends in CR LF gets no second
    // CR.
    EXPECT_EQ(Log(), "one\r\ntwo\r\nthree\r\ndovik.~lk\r\nzarp\r\n");
    // The banner goes to the screen but not into the log.
    EXPECT_EQ(result.output, "Dovik Redirector 1.1\n" + Log());
    EXPECT_EQ(read_file("C:\\DOVIK\\RESULT.~LG"), "7\r\n");
    EXPECT_FALSE(test::exists("C:\\DOVIK\\dovik.~lk"));
}

TEST_F(Zarp, AppendsFeedsAndReportsWhenAsked) {
    write_file("in.txt", "fed\n");
    Run({"echo", "first"});
    // The plus keeps "first" in the log, the word with a dash names the input file in any letter
    // case, and the question mark adds the closing report.
    EXPECT_EQ(Run({"+", "-IN.TXT", "?", "cat"}).status, 0);
    EXPECT_EQ(Log(), "first\r\nfed\r\n\r\ncat returned 0\r\n");
}

// Others may write in TEMP.
TEST_F(Zarp, WritesNoLogThroughALinkPlantedInTemp) {
    write_file("C:\\MINE\\NOTES.TXT", "mine");
    ASSERT_EQ(::symlink(test::host_path("C:\\MINE\\NOTES.TXT").c_str(),
                        (test::host_path("C:\\TEMP") + "/VERSION.~LG").c_str()),
              0);
    EXPECT_EQ(Run({"echo", "replaced"}).status, 0);
    // Appending opens an existing log instead of starting a new one, so it is tried apart from
    // replacing.
    EXPECT_EQ(Run({"+", "echo", "appended"}).status, 0);
    EXPECT_EQ(read_file("C:\\MINE\\NOTES.TXT"), "mine");
}

TEST_F(Zarp, NeverTakesAFailureForSuccess) {
    EXPECT_EQ(Run({"no-such-command"}).status, 2);
    EXPECT_EQ(read_file("C:\\DOVIK\\RESULT.~LG"), "2\r\n");
    EXPECT_EQ(Run({"-missing.txt", "cat"}).status, 2);
    // Death by a signal counts as 128 plus its number: 128 + 9 = 137.
    EXPECT_EQ(Run({"sh", "-c", "kill -9 $$"}).status, 137);
    EXPECT_EQ(Run({"+", "?"}).status, 1);
    EXPECT_THAT(Run({}).output, testing::EndsWith("Usage: zarp [+] [-infile] [?] command [args]\n"));
}

TEST_F(Zarp, GivesABatchFileEachWordWholeAndInItsHostSpelling) {
    write_file("show.bat", "printf '[%s]\\n' \"$@\"");
    const std::string work = test::host_path("C:\\WORK");
    test::write_host_file(work + "/Read Me.TXT", "");
    // The batch file prints each word in its own brackets, so one that was split or expanded would
    // show. Names of existing files take their host spelling; new.c doesn't exist, so only its
    // directory is translated, behind the -f. Words that name no file stay as they are.
    Run({"SHOW", "a b;$(touch x)\"'%", "read me.txt", "c:\\work\\READ ME.txt", "-fc:\\work\\new.c",
         "..\\dovik\\ZARP", "x\\n", "Unknown"});
    EXPECT_EQ(Log(), "[a b;$(touch x)\"'%]\r\n[Read Me.TXT]\r\n[" + work + "/Read Me.TXT]\r\n[-f" + work +
                         "/new.c]\r\n[../dovik/zarp]\r\n[x\\n]\r\n[Unknown]\r\n");
}

TEST_F(Zarp, PrefersInstalledToolsEvenWhenThePathSaysOtherwise) {
    write_file("echo.bat", "exit 9");
    // Puts the current directory, with its echo.bat, first in the path; status 9 would mean that
    // the batch file ran.
    setenv("PATH", (".:" + std::string(getenv("PATH"))).c_str(), true);
    EXPECT_EQ(Run({"echo"}).status, 0);
}

TEST_F(Zarp, KeepsTheStartAndTheEndOfAFlood) {
    const std::string flood = "echo start; head -c 100000000 /dev/zero; echo end";
    // The output is thrown away by an outer shell so that the flood isn't collected here. Program
    // and script are passed as $0 and $1, which spares quoting them.
    const auto result = test::run_command(
        {"sh", "-c", "\"$0\" sh -c \"$1\" > /dev/null", test::host_path("C:\\DOVIK\\zarp"), flood});
    EXPECT_EQ(result.status, 0);
    const std::string log = Log();
    EXPECT_LE(log.size(), 48 * 1024 + 64);
    // Of the 100000000 zeros 16379 stay, and with the 5 bytes of "end\r\n" they fill 16384. The
    // zeros hold no line end, hence 0 lines.
    EXPECT_TRUE(log.starts_with("start\r\n... 0 lines (99983621 bytes) left out ...\r\n"))
        << log.substr(0, 80);
    EXPECT_TRUE(log.ends_with("end\r\n"));
}

// Each line is kept whole or left out whole, and the log says how many were left out.
TEST_F(Zarp, CutsALongLogAtWholeLinesAndSaysHowManyAreLeftOut) {
    ASSERT_EQ(
        test::run_command({"sh", "-c", "\"$0\" seq 1 200000 > /dev/null", test::host_path("C:\\DOVIK\\zarp")})
            .status,
        0);
    const std::vector<std::string> lines = os::split(Log(), "\r\n");
    int expected = 1;
    bool noted = false;
    for (const std::string& line : lines) {
        int count = 0;
        if (std::sscanf(line.c_str(), "... %d lines (%*d bytes) left out ...", &count) == 1) {
            EXPECT_FALSE(noted);
            noted = true;
            expected += count;
        } else {
            ASSERT_EQ(line, std::to_string(expected));
            ++expected;
        }
    }
    EXPECT_TRUE(noted);
    EXPECT_EQ(expected, 200001);
}

TEST_F(Zarp, TakesOverTheLockOfAKilledRunButLeavesALiveOne) {
    // A lock file that no process holds open, as a killed run leaves it.
    write_file("C:\\DOVIK\\dovik.~lk", "");
    test::ChildProcess first([] {
        return Run({"sh", "-c", "while [ ! -e go ]; do sleep 0.05; done"}).status;
    });
    ASSERT_TRUE(test::eventually([] {
        // The file exists from the start, so only a sharing violation proves that the first run
        // has taken it.
        return os::File::Open("C:\\DOVIK\\dovik.~lk", {os::Access::Read, os::Share::Exclusive}).error() ==
               os::Error::SharingViolation;
    }));

    EXPECT_EQ(Run({"echo", "beside"}).status, 0);
    // The run beside it must not remove a lock that belongs to the first.
    EXPECT_TRUE(test::exists("C:\\DOVIK\\dovik.~lk"));
    write_file("go", "");
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_FALSE(test::exists("C:\\DOVIK\\dovik.~lk"));
}

TEST(CommandWords, SurviveBeingJoinedAndSplit) {
    EXPECT_EQ(os::split_command(" cc\t-o\"a b\"c  \"\" "), (os::Words{"cc", "-oa bc", ""}));
    // The hard cases: an empty word, lone and doubled quotes, and a final backslash that must not
    // swallow a closing quote.
    const os::Words words = {"a", "", "b c", "\"", "say \"\"hi\"", "c:\\"};
    EXPECT_EQ(os::split_command(os::join_command(words)), words);
}

}  // namespace
