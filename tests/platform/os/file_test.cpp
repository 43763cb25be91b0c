#include "platform/os/file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <list>

#include "platform/os/directory.h"
#include "platform/os/lock_file.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"

namespace os {
namespace {

using testing::ElementsAre;

unsigned permissions(std::string_view path) {
    struct stat info = {};
    ::stat(test::host_path(path).c_str(), &info);
    return info.st_mode & ACCESSPERMS;
}

pid_t dead_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string this_host() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

TEST(File, ShareModesClashInBothDirections) {
    using enum Access;
    using enum Share;
    const struct {
        OpenMode first, second;
        bool compatible;
    } cases[] = {
        {{ReadWrite, DenyNone}, {ReadWrite, DenyNone}, true}, {{Read, DenyWrite}, {Read, DenyWrite}, true},
        {{Read, DenyWrite}, {Write, DenyNone}, false},        {{Write, DenyNone}, {Read, DenyWrite}, false},
        {{Write, DenyRead}, {Write, DenyNone}, true},         {{Write, DenyRead}, {Read, DenyNone}, false},
        {{Read, DenyNone}, {Read, Exclusive}, false},         {{Read, Exclusive}, {Read, DenyNone}, false},
    };
    test::write_file("shared", "");
    for (const auto& [first, second, compatible] : cases) {
        const auto held = File::Open("shared", first);
        ASSERT_TRUE(held);
        EXPECT_EQ(File::Open("SHARED", second).error(), compatible ? Error::None : Error::SharingViolation)
            << "case " << &first - &cases[0].first;
    }
}

TEST(File, AnotherProcessKeepsUsOutUntilItIsKilled) {
    test::write_file("shared", "precious");
    test::ChildProcess holder([] {
        const auto file = File::Open("shared", {Access::ReadWrite, Share::Exclusive});
        static_cast<void>(File::Open("shared"));  // closing a second descriptor must not end the claim
        test::write_file("holding", "");
        return ::pause();
    });
    ASSERT_TRUE(test::eventually([] { return test::exists("holding"); }));

    EXPECT_EQ(File::Open("shared", kCreate).error(), Error::SharingViolation);
    EXPECT_EQ(replace_file("shared", "").error(), Error::SharingViolation);
    holder.Kill();
    EXPECT_EQ(read_file("shared", Share::Exclusive).value_or("refused"), "precious");
}

// A claim that stays on its host can't tell another host's live lock from a dead one.
TEST(LockFile, ClaimsCountAsShownOnlyWhereTheyReachEveryHost) {
    test::write_file("mine", "");
    {
        const auto held = File::Open("mine", {Access::Read, Share::Exclusive});
        EXPECT_TRUE(claims_are_shown("mine"));  // the sandbox is on a local disk
    }
    const struct {
        int64_t type;
        const char* options;
        bool passes;
    } cases[] = {
        {0xEF53, "rw,relatime", true},
        {0x01021994, "rw,size=100k", true},  // tmpfs
        {0x6969, "rw,vers=4.2,rsize=1048576,hard,proto=tcp,local_lock=none,addr=10.0.0.1", true},
        {0x6969, "rw,vers=3,local_lock=flock,addr=10.0.0.1", true},
        {0x6969, "rw,vers=3,nolock,local_lock=all,addr=10.0.0.1", false},
        {0x6969, "rw,vers=3,local_lock=posix", false},
        {0x6969, "", false},
        {0xFF534D42, "rw,vers=3.1.1,cache=strict,nobrl,actimeo=1", false},
        {0xFF534D42, "rw,vers=3.1.1,cache=strict,actimeo=1", true},
        {0xFE534D42, "rw,nobrl", false},
        {0x65735546, "rw,user_id=0,group_id=0", false},  // sshfs and its kind
        {0x01021997, "rw,trans=virtio", false},
    };
    for (const auto& [type, options, passes] : cases) {
        EXPECT_EQ(claims_pass_between_hosts(type, options), passes) << std::hex << type << " " << options;
    }
}

TEST(File, ExclusiveOpensSerialiseRealProcesses) {
    constexpr int kProcesses = 4, kRounds = 100;
    test::write_file("tally", "");
    const auto append_marks = [] {
        for (int done = 0; done < kRounds;) {
            auto file = File::Open("tally", {Access::ReadWrite, Share::Exclusive});
            if (file && file->WriteAt(*file->Size(), "x")) ++done;
        }
        return 0;
    };
    std::list<test::ChildProcess> children;
    for (int i = 0; i < kProcesses; ++i) {
        children.emplace_back(append_marks);
    }
    for (auto& child : children) {
        EXPECT_EQ(child.Wait(), 0);
    }
    EXPECT_EQ(test::read_file("tally").size(), size_t{kProcesses * kRounds});
}

TEST(File, StartingTheDiskOnWrittenBytesLeavesThemAsTheyAre) {
    auto file = File::Open("early", kCreate);
    ASSERT_TRUE(file && file->Write("written early"));
    EXPECT_TRUE(file->StartWriting(0, 13));
    EXPECT_TRUE(file->StartWriting(8, 1000));
    EXPECT_TRUE(file->Flush());
    EXPECT_EQ(test::read_file("early"), "written early");
    ASSERT_TRUE(file->Close());
    EXPECT_FALSE(file->StartWriting(0, 13));
}

TEST(File, OpenSaysWhyItFailed) {
    test::write_file("Locked", "");
    ASSERT_TRUE(set_read_only("locked", true));
    ASSERT_EQ(::mkfifo(test::host_path("pipe").c_str(), 0600), 0);

    EXPECT_EQ(File::Open("missing").error(), Error::NotFound);
    EXPECT_EQ(File::Open("missing\\file", kCreate).error(), Error::PathNotFound);
    EXPECT_EQ(File::Open("C:\\WORK").error(), Error::AccessDenied);
    EXPECT_EQ(File::Open("pipe").error(), Error::AccessDenied);
    EXPECT_EQ(File::Open("LOCKED", kCreateNew).error(), Error::Exists);
    EXPECT_EQ(File::Open("locked", kOpenUpdate).error(), Error::AccessDenied);
    EXPECT_EQ(replace_file("locked", "x").error(), Error::AccessDenied);
    EXPECT_EQ(remove_file("locked").error(), Error::AccessDenied);
}

TEST(Replacement, NoFailureDamagesTheOldFileOrLeavesLitter) {
    test::write_file("data", "old");
    Status status;
    const int failures =
        test::fail_each_write([&] { status = replace_file("data", "new"); },
                              [&](bool failed) {
                                  EXPECT_EQ(!status, failed);
                                  EXPECT_EQ(test::read_file("data"), failed ? "old" : "new");
                                  EXPECT_THAT(test::list_directory("."), ElementsAre("data"));
                              });
    EXPECT_EQ(failures, 3);
}

TEST(Replacement, RemovesWhatKilledSavesLeftButNothingOfALiveProcessOrAnotherHost) {
    const std::string dead = std::to_string(dead_process()), live = std::to_string(::getppid());
    const std::string leftover = ".dovik-" + dead + "-5-1-" + this_host();
    const std::string kept[] = {
        ".dovik-" + live + "-5-1-" + this_host(),
        ".dovik-" + dead + "-5-1-" + this_host() + ".elsewhere",
        ".dovik-" + dead + "-5-1",
        ".dovik-" + dead + "-x-1-" + this_host(),
    };
    for (const std::string& name : kept)
        test::write_file(name, "pending");
    test::write_file(leftover, std::string(1'000'000, 'x'));
    test::write_file("data", "old");

    ASSERT_TRUE(replace_file("data", "new"));
    EXPECT_FALSE(test::exists(leftover));
    for (const std::string& name : kept)
        EXPECT_TRUE(test::exists(name)) << name;
}

TEST(Replacement, AModeThatWontTakeFailsTheReplacementRatherThanNarrowIt) {
    test::write_file("public", "old");
    test::write_file("private", "old");
    ASSERT_EQ(::chmod(test::host_path("public").c_str(), 0644), 0);
    ASSERT_EQ(::chmod(test::host_path("private").c_str(), 0600), 0);
    set_file_fault_hook(
        [](FileCall call) { return call == FileCall::SetMode ? Error::AccessDenied : Error::None; });

    EXPECT_EQ(replace_file("public", "new").error(), Error::AccessDenied);
    EXPECT_TRUE(replace_file("private", "new"));
    set_file_fault_hook({});
    EXPECT_EQ(test::read_file("public") + test::read_file("private"), "oldnew");
    EXPECT_EQ(permissions("public"), 0644u);
    EXPECT_THAT(test::list_directory("."), ElementsAre("private", "public"));
}

TEST(Replacement, KeepsSpellingPermissionsAndLink) {
    const std::string work = test::host_path(".");
    test::write_host_file(work + "/real/Makefile", "old");
    ASSERT_EQ(::chmod((work + "/real/Makefile").c_str(), 0750), 0);
    ASSERT_EQ(::symlink("real/Makefile", (work + "/link").c_str()), 0);

    ASSERT_TRUE(replace_file("LINK", "new"));
    EXPECT_EQ(test::read_file("real\\makefile"), "new");
    EXPECT_THAT(test::list_directory("real"), ElementsAre("Makefile"));
    EXPECT_EQ(permissions("link"), 0750u);
}

TEST(Replacement, ACopyOfAPrivateFileIsPrivate) {
    const std::string contents(1'000'000, 's');
    test::write_file("secret", contents);
    ASSERT_EQ(::chmod(test::host_path("secret").c_str(), 0400), 0);
    ASSERT_TRUE(copy_file("secret", "copy"));
    EXPECT_TRUE(test::read_file("copy") == contents);
    EXPECT_EQ(permissions("copy"), 0600u);
}

TEST(Replacement, CommitAsNewAndRenameNeverOverwrite) {
    test::write_file("Taken", "first");
    auto next = Replacement::Begin("free");
    ASSERT_TRUE(next->file().Write("second"));
    EXPECT_EQ(next->CommitAsNew("TAKEN").error(), Error::Exists);
    EXPECT_TRUE(next->CommitAsNew("free"));
    EXPECT_EQ(rename_file("free", "taken").error(), Error::Exists);
    EXPECT_EQ(test::read_file("taken") + test::read_file("free"), "firstsecond");
}

}  // namespace
}  // namespace os
