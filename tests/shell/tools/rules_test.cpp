// The parts of DOS commands and version control that need no window.
#include <gtest/gtest.h>

#include "platform/os/directory.h"
#include "shell/tools/command_text.h"
#include "shell/versions/archive.h"
#include "tests/shell/tools/installed_tools.h"

namespace shell {
namespace {

TEST(CommandCodes, BecomePartsOfThePathAndStayOneWord) {
    const struct {
        const char* command;
        const char* path;
        const char* expected;
    } kCases[] = {
        {"make -f%f", "c:\\src\\proj.mak", "make -fproj.mak"},
        {"%D\\%b.exe %F %e", "c:\\src\\a.tar.c", "c:\\src\\a.exe c:\\src\\a.tar.c tar.c"},
        {"x %D %e 5% %%f %q %", "c:\\makefile", "x c: 5% %f %q %"},
        {"cc -o%b \"%f\"", "c:\\a %f;\"b.c", "cc \"-oa %f;\"\"b\" \"a %f;\"\"b.c\""},
        {"rm %f", "c:\\-rf", "rm ./-rf"},
    };
    for (const auto& each : kCases) {
        EXPECT_EQ(expand_command_codes(each.command, each.path), each.expected);
    }
}

TEST(LogLines, NameAFileAndALineAfterTheirKeywordOrBeforeTheHostsKindOfMessage) {
    const std::pair<const char*, std::optional<LogLocation>> kCases[] = {
        {"Error Proj.c 12: Undefined symbol", LogLocation{"c:\\src\\proj.c", 12}},
        {"Warning c:\\lib\\x.h(7): text", LogLocation{"c:\\lib\\x.h", 7}},
        {"cc: Errors: sub/a.c:40000: text", LogLocation{"c:\\src\\sub\\a.c", 40000}},
        {"Error: 3 errors", std::nullopt},
        {"link Errors 2", std::nullopt},
        {"error a.c 3", std::nullopt},
        {"a.c:5:3: error: 'x' undeclared (first use in this function)", LogLocation{"c:\\src\\a.c", 5, 3}},
        {"sub/B.h:12: warning: implicit declaration of function 'f'", LogLocation{"c:\\src\\sub\\b.h", 12}},
        {"a.c:1:10: fatal error: x.h: No such file or directory", LogLocation{"c:\\src\\a.c", 1, 10}},
        {"a.c:7:5: warning: unused variable 'Error' [-Wunused-variable]", LogLocation{"c:\\src\\a.c", 7, 5}},
        {"c:\\lib\\x.h:9: error: text", LogLocation{"c:\\lib\\x.h", 9}},
        {"a.c:4:1: note: declared here", std::nullopt},
        {"In file included from a.c:1:", std::nullopt},
        {"a.c: In function 'main':", std::nullopt},
        {"tcc: error: file 'x.c' not found", std::nullopt},
        {":3: error: text", std::nullopt},
        {"make: *** [Makefile:3: all] Error 1", std::nullopt},
    };
    for (const auto& [line, location] : kCases) {
        EXPECT_TRUE(find_log_location(line, "c:\\src") == location) << line;
    }
}

// True stands for entering and false for leaving. The name may sit between plain quotes, a
// backquote and a quote, or the UTF-8 curly quotes, and it comes back in the host's form with its
// blanks. A line that begins with another program's name is ignored, even if the rest matches.
TEST(MakeDirectories, AreTakenFromEnteringAndLeavingLines) {
    const std::pair<const char*, std::optional<DirectoryChange>> kCases[] = {
        {"make[1]: Entering directory '/src/sub'", DirectoryChange{true, "/src/sub"}},
        {"make: Leaving directory `/src/my dir'", DirectoryChange{false, "/src/my dir"}},
        {"make[2]: Entering directory \xE2\x80\x98/src/x\xE2\x80\x99", DirectoryChange{true, "/src/x"}},
        {"gcc: Entering directory '/src'", std::nullopt},
        {"make: *** [all] Error 1", std::nullopt},
    };
    for (const auto& [line, change] : kCases) {
        EXPECT_TRUE(find_directory_change(line) == change) << line;
    }
}

// A tab reaches the next multiple of 8 columns, and a UTF-8 character is one column, or two when it is
// wide, or none when it combines with the one before, as gcc counts them.
TEST(HostColumns, PointAtTheirByte) {
    // In the first row the two tabs fill columns 1 to 16, so the r at byte 3 stands in column 17,
    // and column 28 is byte 3 + 11 = 14. A byte that is not valid UTF-8, such as a lone E9 or B0,
    // counts as one column. A column past the end of the text still gives a number: 9 stays 9 for
    // the five letters of "short".
    const std::tuple<const char*, int, int> kCases[] = {
        {"\t\treturn x+q+y;", 28, 14},
        {"\t\treturn x+q+y;", 1, 1},
        {"\t\treturn x+q+y;", 9, 2},
        {"ab\tc", 9, 4},
        {"caf\xC3\xA9 = z;", 8, 9},
        {"caf\xE9 = z;", 8, 8},
        {"\xB0\xB0 = z;", 4, 4},
        {"short", 9, 9},
        {"\tchar *s = \"\xE6\x97\xA5\xE6\x9C\xAC\xC3\xA9\"; int z = w;", 36, 32},
        {"e\xCC\x81 = w;", 5, 7},
        {"\xF0\x9F\x98\x80 = w;", 6, 8},
    };
    for (const auto& [text, display, byte] : kCases) {
        EXPECT_EQ(byte_column(text, display), byte) << text << " " << display;
    }
}

// The extension is filled up to three characters with underscores and its last character then
// becomes v: C turns into C__ and then C_v, CPP into CPv, and no extension into __v.
TEST(ArchivePath, FollowsThePvcsRule) {
    VersionControlSettings settings;
    use_default_pvcs(settings);
    EXPECT_EQ(archive_path(settings, "C:\\SRC\\MAIN.C"), "C:\\SRC\\vcs\\MAIN.C_v");
    EXPECT_EQ(archive_path(settings, "C:\\MAIN.CPP"), "C:\\vcs\\MAIN.CPv");
    EXPECT_EQ(archive_path(settings, "C:\\SRC\\MAKEFILE"), "C:\\SRC\\vcs\\MAKEFILE.__v");
}

// As RCS looks: in the subdirectory, then beside the file; "." is beside the file.
TEST(ArchivePath, IsFoundWhereRcsFindsIt) {
    // The files are those that exist besides a.c itself, and archive is the path expected. With no
    // files it is the path where a new archive would go.
    struct Case {
        const char* subdirectory;
        std::vector<const char*> files;
        const char* archive;
    };
    const Case kCases[] = {
        {"rcs", {}, "c:\\src\\rcs\\a.c,v"},
        {"rcs", {"c:\\src\\a.c,v"}, "c:\\src\\a.c,v"},
        {"rcs", {"c:\\src\\a.c,v", "c:\\src\\rcs\\a.c,v"}, "c:\\src\\rcs\\a.c,v"},
        {"Arc", {}, "c:\\src\\Arc\\a.c,v"},
        {"..\\Archive8", {}, "c:\\src\\..\\Archive8\\a.c,v"},
        {".", {}, "c:\\src\\a.c,v"},
        {".", {"c:\\src\\a.c,v"}, "c:\\src\\a.c,v"},
    };
    for (const Case& c : kCases) {
        test::write_file("c:\\src\\a.c", "text");
        VersionControlSettings settings;
        use_default_rcs(settings);
        settings.subdirectory = c.subdirectory;
        for (const char* file : c.files)
            test::write_file(file, "");
        EXPECT_EQ(find_archive_path(settings, "c:\\src\\a.c"), c.archive) << c.subdirectory;
        // This checks only the rows without files: a path is proposed there, but no archive may be
        // reported as existing. For "." it also shows that a.c is not taken for its own archive.
        EXPECT_FALSE(archive_exists(settings, "c:\\src\\a.c") && c.files.empty()) << c.subdirectory;
        // An archive left over from one row would be found by the next and change its result.
        for (const char* file : c.files)
            ASSERT_TRUE(os::remove_file(file));
    }
}

TEST(ArchivePath, ComesFromThePathFileUnlessOneLiesBesideTheFile) {
    VersionControlSettings settings{
        .use_path_file = true, .path_file = "makefile", .path_pattern = "VCSDIR="};
    use_default_rcs(settings);
    // The keyword matches in either case and with blanks before the equals sign. The macro $(TOP)
    // drops out, so ..\all is taken from c:\src and gives c:\all. VCSDIRS is a different keyword,
    // so the default RCS directory applies.
    const std::pair<const char*, const char*> kCases[] = {
        {"CC=cc\nvcsdir=Arch\n", "c:\\src\\Arch\\a.c,v"},
        {"VCSDIR \t= $(TOP)..\\all\r\n", "c:\\all\\a.c,v"},
        {"VCSDIRS=no\n", "c:\\src\\RCS\\a.c,v"},
    };
    for (const auto& [makefile, archive] : kCases) {
        test::write_file("c:\\src\\makefile", makefile);
        EXPECT_EQ(find_archive_path(settings, "c:\\src\\a.c"), archive);
    }
    test::write_file("c:\\src\\makefile", "VCSDIR=arch");
    // An archive in the RCS subdirectory wins over the directory named in the makefile, even when
    // its name lacks ",v". Once the name with ",v" exists as well, that one is preferred.
    test::write_file("c:\\src\\RCS\\a.c", "");
    EXPECT_EQ(find_archive_path(settings, "c:\\src\\a.c"), "c:\\src\\RCS\\a.c");
    test::write_file("c:\\src\\rcs\\a.c,v", "");
    EXPECT_EQ(find_archive_path(settings, "c:\\src\\a.c"), "c:\\src\\RCS\\a.c,v");
}

// Rev 1.10 comes first, so the later head: 1.9 is ignored. For the locker bob replaces ann, and
// the last line names nobody and so changes nothing. The locker is returned in capitals.
TEST(ArchiveInfo, TakesTheFirstRevisionAndTheLastLocker) {
    const ArchiveInfo info =
        parse_archive_info("Rev 1.10\r\n\r\nLocks: ann: 1.2\nhead: 1.9\nLocked by:\tbob\nlock 1.3\n");
    EXPECT_EQ(info.head_revision, "1.10");
    EXPECT_EQ(info.locker, "BOB");
    // The last part counts as a whole number, so 1.10 is the tenth revision and not the same as
    // 1.1. Numbering starts at 1.1 by default and at 1.0 under the PVCS rule, and the starting
    // revision has nothing before it.
    EXPECT_TRUE(has_earlier_revision({}, "1.10"));
    EXPECT_FALSE(has_earlier_revision({}, "1.1"));
    EXPECT_TRUE(has_earlier_revision({.pvcs_rule = true}, "1.1"));
    EXPECT_FALSE(has_earlier_revision({.pvcs_rule = true}, "1.0"));
}

// Only one fault is reported at a time, so each step mends the field just named to reach the next
// check. The tools must be installed first, because the commands are looked up as files.
TEST(VersionSetup, NamesTheFirstFieldThatWouldNotWork) {
    test::install_tools();
    VersionControlSettings settings{.use_path_file = true, .path_file = "makefile"};
    use_default_rcs(settings);
    EXPECT_EQ(find_setup_fault(settings), "The User Name field must not be empty.");
    settings.user_name = "ann";
    EXPECT_EQ(find_setup_fault(settings),
              "The Path pattern field must not be empty when Use Path File is checked.");
    settings.use_path_file = false;
    EXPECT_EQ(find_setup_fault(settings), std::nullopt);

    // A name with an extension is taken as it stands.
    test::write_file("C:\\DOVIK\\rinfo.x.bat", "");
    settings.information = "rinfo.x";
    EXPECT_EQ(find_setup_fault(settings),
              "In field Retrieve info, can't find 'rinfo.x' in your PATH. "
              "The command must be in your PATH.");
    settings.information = "rinfo";
    EXPECT_EQ(find_setup_fault(settings), std::nullopt);

    // The file exists, but C:\WORK is not in the PATH, so it does not count. The message names the
    // command without its arguments.
    test::write_file("C:\\WORK\\mine.bat", "");
    settings.put = "mine.bat -x";
    EXPECT_EQ(
        find_setup_fault(settings),
        "In field Put and unlock, can't find 'mine.bat' in your PATH. The command must be in your PATH.");
}

}  // namespace
}  // namespace shell
