#include "platform/os/drives.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/directory.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "tests/support/sandbox.h"

namespace os {
namespace {

using testing::ElementsAre;

std::string on_c(const std::string& path) {
    return test::sandbox_root() + "/c/" + path;
}

TEST(Drives, FullPathsAreAbsoluteAndNeverLeaveTheirDrive) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.c", "C:\\WORK\\a.c"},   {"c:sub/./x/../a.c", "C:\\WORK\\sub\\a.c"},
        {"\\top", "C:\\top"},       {"..\\..\\..\\etc", "C:\\etc"},
        {"z:\\usr\\\\", "Z:\\usr"}, {"C:\\", "C:\\"},
    };
    for (const auto& [path, full] : cases) {
        EXPECT_EQ(full_path(path).value_or("failed"), full);
    }
    EXPECT_EQ(*host_path("..\\..\\..\\etc"), on_c("etc"));
}

TEST(Drives, BadPathsAreRefusedAndNeverCut) {
    const std::string longest = "C:\\" + std::string(kMaxPath - 3, 'x');
    EXPECT_TRUE(host_path(longest));
    EXPECT_EQ(host_path(longest + 'x').error(), Error::PathTooLong);
    EXPECT_EQ(dos_path(on_c(std::string(kMaxPath, 'x'))).error(), Error::PathTooLong);
    EXPECT_EQ(host_path("Q:\\a").error(), Error::InvalidDrive);
    EXPECT_EQ(host_path(std::string("a\0b", 3)).error(), Error::BadName);
    EXPECT_EQ(dos_path(on_c("back\\slash")).error(), Error::BadName);
}

TEST(Drives, LookupIgnoresCaseAndNewFilesAreLowerCase) {
    test::write_host_file(on_c("My Sources/Makefile"), "all:");
    EXPECT_EQ(*host_path("C:\\MY SOURCES\\makefile"), on_c("My Sources/Makefile"));
    EXPECT_EQ(*host_path("C:\\my sources\\MAKEFILE."), on_c("My Sources/Makefile"));

    ASSERT_TRUE(make_directory("C:\\my sources\\RCS"));
    ASSERT_TRUE(replace_file("C:\\my sources\\New.C", ""));
    EXPECT_THAT(test::list_directory("C:\\my sources"), ElementsAre("Makefile", "RCS", "new.c"));
    EXPECT_EQ(make_directory("C:\\my sources\\rcs").error(), Error::Exists);
}

TEST(Drives, NamesThatDifferOnlyInCaseNeverLeadToTheWrongFile) {
    for (const char* name : {"twin", "Twin", "Odd", "ODD", "Dir/a", "dir/b"}) {
        test::write_host_file(on_c(name), name);
    }
    EXPECT_EQ(*read_file("C:\\Twin"), "twin");
    EXPECT_EQ(*dos_path(on_c("twin")), "C:\\twin");
    EXPECT_EQ(read_file("C:\\Odd").error(), Error::AmbiguousName);
    for (const char* name : {"Twin", "TWIN", "Odd", "Dir/a", "Dir/new"}) {
        EXPECT_EQ(dos_path(on_c(name)).error(), Error::AmbiguousName) << name;
    }
    EXPECT_EQ(find_files("C:\\tw*")->size(), 1u);
}

TEST(Drives, AHostPathTakesTheDriveWithTheLongestRoot) {
    ::setenv("DOVIK_DRIVE_T", on_c("work").c_str(), true);
    reload_drives();
    EXPECT_EQ(drive_letters(), "CTZ");
    EXPECT_EQ(*dos_path(on_c("work/a.c")), "T:\\a.c");
    EXPECT_EQ(*dos_path(on_c("workshop")), "C:\\workshop");
    EXPECT_EQ(*dos_path("/usr/./bin/"), "Z:\\usr\\bin");
}

TEST(Drives, ParentOfALinkedDirectoryIsTheHosts) {
    test::write_host_file(on_c("real/deep/x"), "");
    ASSERT_EQ(::symlink(on_c("real/deep").c_str(), on_c("work/link").c_str()), 0);
    EXPECT_EQ(*dos_path(on_c("work/link/../a.c")), "C:\\real\\a.c");
    EXPECT_EQ(*dos_path(on_c("work/link/x")), "C:\\work\\link\\x");
}

TEST(Drives, ThePrivateDriveIsMadeOnFirstUseForItsOwnerOnly) {
    ::unsetenv("DOVIK_DRIVE_C");
    reload_drives();
    const std::string root = test::sandbox_root() + "/home/.local/share/dovik/c";
    EXPECT_EQ(*host_path("C:\\windows\\system"), root + "/WINDOWS/SYSTEM");
    EXPECT_TRUE(file_info(temp_directory())->is_directory);
    struct stat info;
    ASSERT_EQ(::stat(root.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & ACCESSPERMS, 0700u);
}

TEST(Drives, AnExeNameFindsTheHostsProgramButNoOtherFile) {
    test::write_file("zarp", "");
    test::write_file("notes", "");
    ASSERT_EQ(::chmod(on_c("work/zarp").c_str(), 0755), 0);
    EXPECT_EQ(*host_path("ZARP.EXE"), on_c("work/zarp"));
    EXPECT_EQ(file_info("NOTES.EXE").error(), Error::NotFound);
}

TEST(Drives, ArgumentsComeInEitherNotationAndTempHasAFallback) {
    EXPECT_TRUE(is_host_path("/usr/no/such/file.c"));
    EXPECT_FALSE(is_host_path("/Dteam"));
    EXPECT_EQ(*path_from_argument(on_c("work/my file.c")), "C:\\work\\my file.c");
    EXPECT_EQ(*path_from_argument("c:\\src\\a.c"), "C:\\src\\a.c");

    EXPECT_EQ(temp_directory(), "C:\\TEMP");
    ::setenv("TMP", on_c("work").c_str(), true);
    EXPECT_EQ(temp_directory(), "C:\\work");
}

TEST(Directory, Wildcards) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"main.c", "*.C", true},  {"main.cpp", "*.c", false}, {"Makefile", "*.*", true},
        {"Makefile", "*.", true}, {"main.c", "*.", false},    {"a.b.c", "*.c", true},
        {"m01.c", "m??.c", true}, {"m1.c", "m??.c", false},   {"abcabd", "*ab?", true},
    };
    for (const auto& [name, pattern, matches] : cases) {
        EXPECT_EQ(matches_wildcard(name, pattern), matches) << name << ' ' << pattern;
    }
    EXPECT_EQ(find_files("C:\\missing\\*.*").error(), Error::PathNotFound);
}

}  // namespace
}  // namespace os
