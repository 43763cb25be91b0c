#include "platform/os/profile.h"

#include <gmock/gmock.h>

#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"

namespace os {
namespace {

TEST(Profile, ReadsWhateverItCanAndKeepsTheRest) {
    test::write_file(
        "a.ini", "; note\n[ Main ]\nSize = 12px \nEmpty=\n;Old=1\n\x01garbage\n\n[Other]\nName='a b'\x1A");
    EXPECT_EQ(get_profile_int("a.ini", "MAIN", "size", -1), 12);
    EXPECT_EQ(get_profile_int("a.ini", "main", "Empty", -1), -1);
    EXPECT_EQ(get_profile_string("a.ini", "other", "name"), "a b");
    EXPECT_EQ(get_profile_string("a.ini", "main", "name", "none"), "none");
    EXPECT_THAT(get_profile_keys("a.ini", "main"), testing::ElementsAre("Size", "Empty"));

    ASSERT_TRUE(write_profile_string("a.ini", "main", "New", "1"));
    ASSERT_TRUE(remove_profile_section("a.ini", "other"));
    EXPECT_EQ(test::read_file("a.ini"),
              "; note\r\n[ Main ]\r\nSize = 12px \r\nEmpty=\r\n;Old=1\r\n\x01garbage\r\nNew=1\r\n\r\n");
}

TEST(Profile, ValuesComeBackExactlyAndCantAddLines) {
    for (const char* value : {" padded ", "\"quoted\"", "a=b;c", "", "caf\xC3\xA9"}) {
        ASSERT_TRUE(write_profile_string("a.ini", "s", "k", value));
        EXPECT_EQ(get_profile_string("a.ini", "s", "k", "lost"), value);
    }
    ASSERT_TRUE(write_profile_string("a.ini", "s", "k", "x\nAdmin=1"));
    EXPECT_EQ(get_profile_int("a.ini", "s", "Admin", 0), 0);
}

TEST(Profile, AFileThatCantBeReadIsNotOverwritten) {
    test::write_file("a.ini", "[s]\r\nk=1\r\n");
    const test::FailingRead failure;
    EXPECT_FALSE(write_profile_string("a.ini", "s", "other", "2"));
    EXPECT_EQ(test::read_file("a.ini"), "[s]\r\nk=1\r\n");
}

TEST(Profile, ABatchIsWrittenOnceAndWhole) {
    ProfileBatch batch("a.ini");
    {
        ProfileBatch inner("C:\\WORK\\A.INI");
        ASSERT_TRUE(write_profile_string("a.ini", "s", "one", "1"));
        ASSERT_TRUE(inner.Commit());
    }
    ASSERT_TRUE(write_profile_string("a.ini", "s", "two", "2"));
    EXPECT_EQ(get_profile_int("a.ini", "s", "one", 0), 1);
    EXPECT_FALSE(test::exists("a.ini"));
    ASSERT_TRUE(batch.Commit());
    EXPECT_EQ(test::read_file("a.ini"), "[s]\r\none=1\r\ntwo=2\r\n");
}

}  // namespace
}  // namespace os
