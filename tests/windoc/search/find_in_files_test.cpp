#include "windoc/search/find_in_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/drives.h"
#include "tests/support/sandbox.h"

namespace {

// The files found below C:\WORK, each followed by a blank.
std::string found(FileSearch search, size_t stop_after = SIZE_MAX) {
    search.directory = "C:\\WORK";
    std::string names;
    size_t count = 0;
    const FileSearchProgress progress{.found =
                                          [&](const std::string& path) {
                                              names += path.substr(search.directory.size() + 1) + " ";
                                              ++count;
                                          },
                                      .keep_going = [&] { return count < stop_after; }};
    const std::string_view error = find_in_files(search, progress);
    return names + std::string(error);
}

TEST(FindInFiles, TakesEachDirectoryInSortedOrder) {
    for (const char* name : {"b.c", "a.h", "c.txt", "sub\\d.c", "sub\\deep\\e.c", "dir.c\\f.h"})
        test::write_file(name, "int Foo;\r\n");
    test::write_file("other.c", "int bar;\r\n");

    EXPECT_EQ(found({.pattern = "Foo", .masks = "*.c;*.h"}), "a.h b.c ");
    EXPECT_EQ(found({.pattern = "Foo", .masks = "*.c, b.*"}), "b.c b.c ");
    const FileSearch deep{.pattern = "Foo", .masks = "*.c *.h", .subdirectories = true};
    EXPECT_EQ(found(deep), "a.h b.c dir.c\\f.h sub\\d.c sub\\deep\\e.c ");
    EXPECT_EQ(found(deep, 1), "a.h ");

    EXPECT_EQ(found({.pattern = "foo", .masks = "b.c"}), "");
    EXPECT_EQ(found({.pattern = "foo", .case_match = false, .masks = "b.c"}), "b.c ");
    EXPECT_EQ(found({.pattern = "foo", .case_match = false, .regexp = true, .masks = "b.c"}), "");
    EXPECT_EQ(found({.pattern = "", .masks = "*.*"}), "");
    EXPECT_EQ(found({.pattern = "[a", .regexp = true, .masks = "*.*"}), "unmatched []");
}

TEST(FindInFiles, TestsEveryLineWithoutItsEnd) {
    test::write_file("crlf", "x\r\nneedle\r\ny\r\n");
    test::write_file("last", "x\r\nneedle");
    test::write_file("lf", "x\nneedle\ny\n");
    test::write_file("long", std::string(200000, 'x') + "\nneedle\n");
    test::write_file("none", "nee\ndle\n");
    test::write_file("seam", std::string(64 * 1024 - 4, 'x') + "\nneedle\n");
    const std::string expected = "crlf last lf long seam ";
    EXPECT_EQ(found({.pattern = "needle", .masks = "*.*"}), expected);
    EXPECT_EQ(found({.pattern = "^ne+dle$", .regexp = true, .masks = "*.*"}), expected);
}

// The window gets its turn every thousand lines of a long file too, and a Cancel there ends the search once
// that file is done.
TEST(FindInFiles, YieldsWithinALongFileAndStopsAfterIt) {
    std::string lines;
    for (int line = 0; line < 100'000; ++line)
        lines += "int x;\r\n";
    test::write_file("long.c", lines + "needle\r\n");
    test::write_file("next.c", "needle\r\n");
    int turns = 0;
    std::string listed;
    const auto search = [&](int last_turn) {
        turns = 0;
        listed.clear();
        const FileSearchProgress progress{.found = [&](const std::string& path) { listed += path + " "; },
                                          .keep_going = [&] { return ++turns < last_turn; }};
        EXPECT_EQ(find_in_files({.pattern = "needle", .masks = "*.c", .directory = "C:\\WORK"}, progress),
                  "");
    };
    search(1000);
    EXPECT_EQ(listed, "c:\\work\\long.c c:\\work\\next.c ");
    EXPECT_GE(turns, 100);
    // A Cancel lets the file at hand finish, with its turns, and stops the search before the next one.
    search(2);
    EXPECT_EQ(listed, "c:\\work\\long.c ");
    EXPECT_GE(turns, 100);
}

// A name that is not in lower case is opened as the host spells it, and one that a lower-case twin hides is
// left out, as in every listing.
TEST(FindInFiles, OpensEachFileUnderItsOwnSpelling) {
    test::write_file("sub\\twin.c", "needle");
    const std::string sub = test::host_path("sub");
    for (const char* name : {"/Upper.C", "/Twin.C"})
        test::write_host_file(sub + name, "needle");
    EXPECT_EQ(found({.pattern = "needle", .masks = "*.c", .subdirectories = true}),
              "sub\\twin.c sub\\upper.c ");
}

// A file that the program can't open by its name doesn't contain the pattern: two names that differ only in
// case, neither of them lower case, and a name that makes the path too long.
TEST(FindInFiles, LeavesOutFilesThatCantBeOpenedByTheirNames) {
    test::write_file("a.c", "needle");
    const std::string work = test::host_path("C:\\WORK");
    // With "c:\work\" in front, one character too many.
    test::write_host_file(work + "/" + std::string(os::kMaxPath - 8 - 1, 'x') + ".c", "needle");
    for (const char* name : {"/Twin.C", "/TWIN.C"})
        test::write_host_file(work + name, "needle");
    EXPECT_EQ(found({.pattern = "needle", .masks = "*.c"}), "a.c ");
}

TEST(FindInFiles, IsTrappedNeitherByLoopsOfLinksNorByPipes) {
    test::write_file("sub\\a.c", "needle");
    const std::string sub = test::host_path("sub");
    ASSERT_EQ(symlink("..", (sub + "/up").c_str()), 0);
    ASSERT_EQ(symlink("self", (sub + "/self").c_str()), 0);
    ASSERT_EQ(mkfifo((sub + "/pipe").c_str(), 0600), 0);
    EXPECT_EQ(found({.pattern = "needle", .masks = "*.*", .subdirectories = true}), "sub\\a.c ");
}

}  // namespace
