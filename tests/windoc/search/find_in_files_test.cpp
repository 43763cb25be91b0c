#include "windoc/search/find_in_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(FindInFiles, IsTrappedNeitherByLoopsOfLinksNorByPipes) {
    test::write_file("sub\\a.c", "needle");
    const std::string sub = test::host_path("sub");
    ASSERT_EQ(symlink("..", (sub + "/up").c_str()), 0);
    ASSERT_EQ(symlink("self", (sub + "/self").c_str()), 0);
    ASSERT_EQ(mkfifo((sub + "/pipe").c_str(), 0600), 0);
    EXPECT_EQ(found({.pattern = "needle", .masks = "*.*", .subdirectories = true}), "sub\\a.c ");
}

}  // namespace
