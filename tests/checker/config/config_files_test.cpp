/*
 * Writes small configuration files to a sandboxed disk, loads them through CheckerConfig and
 * checks the layers that come out and the text that is written back. Most tests go through load(),
 * which reads the global file before the project file, because the project's settings are laid
 * over the global ones. The round-trip tests load, write, load again and compare whole layers. The
 * last three make writes, opens and reads fail, and expect the user's files to stay as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "checker/config/checker_config.h"
#include "platform/os/file.h"
#include "tests/support/failing_files.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/sandbox.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kProgramDirectory = "C:\\DOVIK";
constexpr const char* kGlobalFile = "C:\\DOVIK\\DOVIK.CFG";
constexpr const char* kProjectFile = "C:\\P\\A.DVN";

// The order matters: LoadDefaults fills the global layer that ReadFile then builds on. The result
// of ReadFile is dropped, so a test of failures must look at read_status instead. The default for
// `lines` lets a project list sources that are not on the disk without a question.
CheckerConfig load(FileLines lines = FileLines::AcceptMissing) {
    CheckerConfig config;
    config.LoadDefaults(kProgramDirectory);
    config.ReadFile(kProjectFile, kProjectFileLetters, lines);
    return config;
}

std::string as_lines(std::string_view words) {
    std::string text;
    for (const std::string& word : split(words, " ")) {
        text += word + "\r\n";
    }
    return text;
}

// No DOVIK.CFG exists in either directory at first, so one is made in the program directory and
// its path returned.
TEST(GlobalFile, IsCreatedWithTheDefaults) {
    CheckerConfig config;
    EXPECT_EQ(config.LoadDefaults(kProgramDirectory, "C:\\WORK"), kGlobalFile);
    EXPECT_TRUE(config.global == ConfigLayer{});
    EXPECT_TRUE(test::read_file(kGlobalFile)
                    .ends_with("\r\n# DOVIK.CFG\r\n# Windows Version\r\n\r\n# Configuration options\r\n"
                               "-KV0\t\t# Compiler vendor\r\n\r\n# Warning switches\r\n"));

    // Now both directories hold a DOVIK.CFG, and the one in the second argument wins: only that
    // file has -C.
    test::write_file("C:\\WORK\\DOVIK.CFG", "-C");
    config.LoadDefaults(kProgramDirectory, "C:\\WORK");
    EXPECT_TRUE(config.Options().nested_comments);
}

TEST(GlobalFile, IsReadLineByLineAndBecomesTheGlobalLayer) {
    const std::string long_define = "LONG=" + std::string(5000, 'x');
    // A # opens a comment only after a blank, so HASH keeps its a#b. Lines may end in \n alone,
    // the last needs no ending, and the 5005 characters of the long define must not be cut. /3
    // counts as an option, while /X, the indented -C and main.c leave no trace.
    test::write_file(kGlobalFile,
                     "-Ic:/inc  # a comment\r\n-DHASH=a#b\n/3\r\n/X\r\n -C\r\nmain.c\r\n-D" + long_define);
    const CheckerConfig config = load();
    EXPECT_EQ(config.global.include_dirs, DirList{"c:\\inc"});
    EXPECT_EQ(config.global.defines, (Names{"HASH=a#b", long_define}));
    // The project layer takes over the global options, here the one from /3, but not the global
    // defines or directories.
    EXPECT_TRUE(config.project == ConfigLayer{.options = {.int_is_32_bits = true}});
    EXPECT_TRUE(config.files.empty());
}

TEST(ProjectFile, HoldsOnlyWhatDiffersFromTheGlobalFile) {
    test::write_file(kGlobalFile, as_lines("-Ki8 -C -DGLOBAL -wfbr -wsig+"));
    // The comment lines at the top are the header and are kept; the blank line after "# Second"
    // ends it, so "# Not the header" is lost. -Ki8 repeats the global file and is left out, while
    // -C- must be written because it undoes the global -C. Sources come back in lower case and
    // relative to C:\P, so C:\other\b.c becomes ..\other\b.c.
    test::write_file(kProjectFile,
                     "\r\n# Mine # all mine\r\n# Second\r\n\r\n# Not the header\r\n" +
                         as_lines("-Ki8 -e20 -C- -H -DA -UB -Iinc -la.dvb -NT -F2log -p$+out.h -Xx.txt "
                                  "-w-fbr -wlfb SRC/Main.C C:\\other\\b.c"));
    ASSERT_TRUE(load().WriteProjectFile(kProjectFile));
    EXPECT_EQ(test::read_file(kProjectFile),
              "# Mine # all mine\r\n# Second\r\n"
              "\r\n# Configuration options\r\n-e20\t\t# Error limit\r\n-C-\t\t# Nested comments\r\n"
              "-H\t\t# support psuedo registers\r\n"
              "\r\n# Defines\r\n-DA\r\n"
              "\r\n# Undefines\r\n-UB\r\n"
              "\r\n# Include Directories\r\n-Iinc\r\n"
              "\r\n# Libraries and Directories\r\n-la.dvb\r\n"
              "\r\n# Type Names to Ignore\r\n-NT\r\n"
              "\r\n# Special Function Names\r\n-F2log\r\n"
              "\r\n# Prototype generation\r\n-p$+out.h\r\n"
              "\r\n# Reports\r\n-Xx.txt\r\n"
              "\r\n# Warning switches\r\n-w-fbr\t\t# OFF for needs '{'\r\n"
              "-wlfb100 \t\t# ON large function bodies\r\n-wsig+ \t\t# ON warn of loss of significance\r\n"
              "\r\n# Files\r\nsrc\\main.c\r\n..\\other\\b.c\r\n");
}

TEST(ProjectFile, ThatOverridesIsIndependentOfTheGlobalFile) {
    // With -KO1 even settings that equal the defaults are written, such as -KV0. Otherwise the
    // -KV3 put into the global file below would change the project's vendor. A project without a
    // header gets its own path as the first line.
    test::write_file(kProjectFile, "-KO1");
    const CheckerConfig before = load();
    ASSERT_TRUE(before.WriteProjectFile(kProjectFile));
    EXPECT_TRUE(
        test::read_file(kProjectFile)
            .starts_with("# C:\\P\\A.DVN\r\n# Windows Version\r\n\r\n# Configuration options\r\n"
                         "-KO1\t\t# Project has overriden DOVIK.CFG\r\n-KV0\t\t# Compiler vendor\r\n"));

    test::write_file(kGlobalFile,
                     as_lines("-KV3 -Kc1 -Ki8 -Kr0 -w10 -e10 -C -3 -H -Y -u -wall -wlfb7 -wtysU -wsig+"));
    EXPECT_TRUE(load().project == before.project);
}

TEST(ConfigFiles, KeepEverySettingThroughBeingWrittenAgain) {
    const char* const kSettings[] = {
        "",
        "-wlfb250",
        "-w-lfb30 -w-sig+ -w-tysU",
        "-wsig+ -wtysU",
        "-wsig -wtys",
        "-S4INT -S12PROTO -UA -JINCLUDE -F10log -F0die",
        "-Iinc -la.dvb",
        "-I- -Iown -l- -lown.dvb",
        "-G",
        "-la.L -3- -wlnf -lb.Y -Y-",
        "-KV7 -KO1 -e1000",
        "-w-all -wfbr",
        "-L+out.dvb -Rw5:m.txt",
        "-R -Lout.dvb",
        "-Eout.i -M1 -Xx.txt -V$=-e.h",
        "-Mdeps -p=p.h",
        "-V$x.h",
    };
    // The global file is written back before the inner loop, so each project setting is tried over
    // the program's own output and not over the original words. The 17 settings give 289 pairs.
    for (const char* global : kSettings) {
        test::write_file(kGlobalFile, as_lines(global));
        // The project file is emptied, or the last project of the previous round would be laid
        // over these globals.
        test::write_file(kProjectFile, "");
        const CheckerConfig defaults = load();
        ASSERT_TRUE(defaults.WriteConfigFile(kGlobalFile));
        EXPECT_TRUE(load().global == defaults.global) << global;

        for (const char* project : kSettings) {
            test::write_file(kProjectFile, as_lines(project) + ".\\-odd.c\r\n");
            const CheckerConfig before = load();
            ASSERT_TRUE(before.WriteProjectFile(kProjectFile));
            const CheckerConfig after = load();
            EXPECT_TRUE(after.project == before.project && after.global == before.global)
                << global << " under " << project;
            EXPECT_EQ(after.files, Names{"-odd.c"});
        }
    }
}

TEST(ProjectFile, MayDropTheGlobalDirectoriesAndLibraries) {
    test::write_file(kGlobalFile, as_lines("-Iinc -la.dvb"));
    test::write_file(kProjectFile, as_lines("-I- -l-"));
    // -I- and -l- empty the lists in the global layer itself, not just the project's view of them.
    EXPECT_TRUE(load().global == ConfigLayer{});
}

TEST(ProjectFile, AsksAboutEachMissingSource) {
    test::write_file("C:\\P\\HERE.C", "");
    test::write_file(kProjectFile, as_lines("here.c kept.c dropped.c"));
    test::RecordedBoxes boxes;
    // Answers are used in the order of the questions: Yes keeps kept.c and No drops dropped.c.
    // here.c is found as HERE.C, so no question is spent on it.
    boxes.WillAnswer(os::Answer::Yes);
    boxes.WillAnswer(os::Answer::No);

    CheckerConfig config;
    EXPECT_TRUE(config.ReadFile(kProjectFile, kProjectFileLetters, FileLines::AskIfMissing));
    EXPECT_EQ(config.files, (Names{"here.c", "kept.c"}));
    EXPECT_EQ(boxes.TakeTexts(),
              (Names{"The file C:\\P\\kept.c does not exist. Retain it in the project anyway?",
                     "The file C:\\P\\dropped.c does not exist. Retain it in the project anyway?"}));
}

TEST(ProjectFile, StaysWholeWhenItCannotBeWritten) {
    test::write_file(kProjectFile, "old.c");
    const CheckerConfig config = load();
    bool written = false;
    const int failures =
        test::fail_each_write([&] { written = config.WriteProjectFile(kProjectFile); },
                              [&](bool failed) {
                                  EXPECT_EQ(written, !failed);
                                  EXPECT_EQ(test::read_file(kProjectFile) == "old.c", failed);
                              });
    EXPECT_GT(failures, 0);

    // Being able to replace the file through its directory is not enough: a file made read-only
    // must be left alone.
    ASSERT_EQ(chmod(test::host_path(kProjectFile).c_str(), S_IRUSR), 0);
    EXPECT_FALSE(config.WriteProjectFile(kProjectFile));
}

TEST(ConfigFiles, ThatCantBeOpenedForAnotherReasonThanBeingMissingAreNeverWrittenBack) {
    test::write_file(kGlobalFile, as_lines("-C -Iinc"));
    const std::string global = test::read_file(kGlobalFile);
    // The file stays locked as long as `held` lives, so this must outlast both the load and the
    // attempt to write.
    const os::Result<os::File> held =
        os::File::Open(kGlobalFile, {.access = os::Access::ReadWrite, .share = os::Share::Exclusive});
    ASSERT_TRUE(held);
    test::RecordedBoxes boxes;
    const CheckerConfig config = load();
    EXPECT_FALSE(config.read_status);
    // The config now holds defaults in place of the user's settings, and writing them would wipe
    // out -C and -Iinc. The refusal adds no second box, as the count below shows.
    EXPECT_FALSE(config.WriteConfigFile(kGlobalFile));
    EXPECT_EQ(test::read_file(kGlobalFile), global);
    const std::vector<std::string> texts = boxes.TakeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].starts_with("Can't read c:\\dovik\\dovik.cfg: ")) << texts[0];
}

TEST(ConfigFiles, ThatCantBeReadWholeAreReportedAndNeverWrittenBack) {
    test::write_file(kGlobalFile, as_lines("-C -Iinc"));
    // Longer than the reader's buffer, so that a failure may come after some of it was read.
    std::string project = "# The project\r\n" + as_lines("-wall -Kc4");
    for (int i = 0; project.size() < 20000; ++i)
        project += format_text("module%d.c\r\n", i);
    test::write_file(kProjectFile, project);
    const std::string global = test::read_file(kGlobalFile);

    int failures = 0;
    // Round n makes the nth read fail, until n is past the last read and nothing fails. The break
    // skips the increment, so `failures` counts failed rounds only.
    for (bool failed = true; failed; ++failures) {
        test::RecordedBoxes boxes;
        const test::FailingRead failure(failures + 1);
        const CheckerConfig config = load();
        failed = failure.Happened();
        EXPECT_EQ(static_cast<bool>(config.read_status), !failed);
        // A failure in either file blocks the writing of both, since the project's text depends on
        // what the global file said.
        EXPECT_EQ(config.WriteConfigFile(kGlobalFile), !failed);
        EXPECT_EQ(config.WriteProjectFile(kProjectFile), !failed);
        if (!failed) break;
        // These comparisons stand after the break because the round without a failure does rewrite
        // both files.
        EXPECT_EQ(test::read_file(kGlobalFile), global);
        EXPECT_EQ(test::read_file(kProjectFile), project);
        const std::vector<std::string> texts = boxes.TakeTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].starts_with("Can't read c:\\")) << texts[0];
        EXPECT_TRUE(texts[0].ends_with(": the disk could not be read or written.")) << texts[0];
    }
    EXPECT_GE(failures, 4) << "each read of both files";
}

}  // namespace
}  // namespace checker
