/*
 * Feeds the path helpers literal DOS paths and compares whole results, with relative input
 * resolved from C:\WORK, then makes real directories in the sandbox to see that the current one is
 * kept.
 */
#include "winpp/base/path.h"

#include <gmock/gmock.h>

#include "platform/os/drives.h"
#include "tests/support/sandbox.h"

namespace {

TEST(Path, PartsAndJoins) {
    // The extension starts at the first dot of the last name, so A.B.C gives B.C while the dot in
    // SRC.V1 counts for nothing. A default extension is added where the name has none: X.H stays
    // X.H. A drive in the name outranks the directory, so D:/A with C:\B becomes D:\A.C.
    const std::pair<std::string, const char*> cases[] = {
        {file_extension("C:\\SRC.V1\\MAIN").value_or("none"), "none"},
        {*file_extension("A.B.C"), "B.C"},
        {base_name("C:\\SRC.V1\\A.B.C"), "A"},
        {directory_part("C:\\X"), "C:"},
        {directory_part("X"), "X"},
        {set_extension("FOO.C", ".H"), "FOO.H"},
        {set_extension("FOO.", "H"), "FOO.H"},
        {set_extension("A.B\\FOO", "H"), "A.B\\FOO.H"},
        {set_extension("FOO", ""), "FOO"},
        {join_path("C:\\", "X"), "C:\\X"},
        {join_path("C:\\SRC", "X", "C"), "C:\\SRC\\X.C"},
        {join_path("C:\\SRC", "\\X.H", "C"), "C:\\SRC\\X.H"},
        {join_path("", "X", "C"), "C:\\WORK\\X.C"},
        {make_full_path("D:/A", "C:\\B", "C"), "D:\\A.C"},
        {make_full_path("\\A", "D:\\B"), "D:\\A"},
        {make_full_path("sys/a.h", "INC"), "C:\\WORK\\INC\\sys\\a.h"},
        {make_full_path("A", "\\INC"), "C:\\INC\\A"},
        {canonical_path("..\\A\\.\\b.c"), "C:\\A\\b.c"},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result, expected);
    }
}

TEST(Path, RelativePathsTurnAtWholeNames) {
    // C:\A\BC shares just its first letters with C:\A\B, so the result climbs out of BC and back
    // into B. A base on another drive yields the full path.
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\a", "B\\F.C"},         {"C:\\A\\B\\", "F.C"},       {"C:\\A\\X", "..\\B\\F.C"},
        {"C:\\A\\BC", "..\\B\\F.C"}, {"C:\\AB", "..\\A\\B\\F.C"}, {"C:\\A\\B\\C\\D", "..\\..\\F.C"},
        {"C:", "A\\B\\F.C"},         {"D:\\A", "C:\\A\\B\\F.C"},
    };
    for (const auto& [base, expected] : cases) {
        EXPECT_EQ(relative_path("C:\\A\\B\\F.C", base), expected) << base;
    }
}

TEST(Path, MakingDirectoriesLeavesTheCurrentOneAlone) {
    test::write_file("t1\\file", "");
    EXPECT_TRUE(make_directories("t1/t2\\t3"));
    EXPECT_THAT(test::list_directory("t1"), testing::ElementsAre("file", "t2"));
    // t1\file is a plain file, so no directory can be made below it.
    EXPECT_FALSE(make_directories("t1\\file\\t2"));
    EXPECT_FALSE(make_directories("Q:\\t1"));
    EXPECT_FALSE(change_directory("t1\\file"));
    {
        const DirectoryChange change("t1\\t2\\t3");
        EXPECT_EQ(os::current_directory(), "C:\\WORK\\t1\\t2\\t3");
    }
    EXPECT_EQ(os::current_directory(), "C:\\WORK");
}

}  // namespace
