// Files that another program (git, make, a generator, a second editor) changes behind an open window.
#include <filesystem>
#include <fstream>

#include "platform/os/file_faults.h"
#include "tests/shell/workbench.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tests compare the box's whole text, so the path is spelled as the box shows it, with drive,
// backslashes and lower case, though the tests write the file as plain a.c.
constexpr char kReplaceQuestion[] =
    "'c:\\work\\a.c' has been changed by another program since it was opened. Replace it with this window's "
    "text?";

// Binary mode keeps the "\r\n" of the text as given. The stream is a temporary, so the file is
// closed and its bytes are written when the statement ends, before the workbench looks at it
// again.
void append_as_another_program(const std::string& path, std::string_view text) {
    std::ofstream(test::host_path(path), std::ios::app | std::ios::binary) << text;
}

// Leaving and returning are sent straight to the frame. Idle follows in the same step, so that
// work the frame puts off until then has had its turn when the caller looks for a box.
void come_back_to_the_workbench(test::Workbench& user) {
    user.Do([&] {
        user.Frame().OnActivateApp(false);
        user.Frame().OnActivateApp(true);
        user.Frame().Idle();
    });
}

TEST(ChangedOnDisk, EverySaveAsksAndEnterKeepsTheOtherProgramsText) {
    test::write_file("a.c", "one\r\n");
    test::Workbench user({"a.c"});
    user.Type("mine ");
    // The append comes after the window has read the file: the window holds "mine one", the disk
    // "one" and "two".
    append_as_another_program("a.c", "two\r\n");
    const auto expect_kept = [&] {
        EXPECT_EQ(test::read_file("a.c"), "one\r\ntwo\r\n");
        EXPECT_TRUE(user.Window().IsModified());
    };

    for (const char* command : {"File|Save", "File|Save All"}) {
        user.Choose(command);
        EXPECT_EQ(user.Caption(), "Save") << command;
        EXPECT_EQ(user.BoxText(), kReplaceQuestion) << command;
        // Enter takes the default button, which has to be the one that leaves the file as it is.
        user.Press("Enter");
        expect_kept();
    }
    // Closing asks twice. Yes to saving leads on to the replace question, and No there has to stop
    // the close as well, or the typed text would be lost with the window.
    user.Choose("File|Close");
    user.Answer("Yes");
    EXPECT_EQ(user.Answer("No"), kReplaceQuestion);
    expect_kept();
    ASSERT_EQ(user.Frame().Children().size(), 1u) << "the window stays, and so does its text";

    // Yes writes the window's text as it stands, so the "two" of the other program goes.
    user.Choose("File|Save");
    user.Answer("Yes");
    EXPECT_EQ(test::read_file("a.c"), "mine one\r\n");
    EXPECT_FALSE(user.Window().IsModified());
    // The save has to renew what the window remembers of the file. Otherwise its own write would
    // pass for a foreign change and the next save would ask again.
    user.Type("again ");
    user.Choose("File|Save");
    EXPECT_FALSE(user.InBox()) << "the file is the window's own again";
    EXPECT_EQ(test::read_file("a.c"), "mine again one\r\n");
    user.Exit();
}

// A large file takes a while to read, and git may put another in its place meanwhile: the window holds the
// text that it read, not the other one.
TEST(ChangedOnDisk, AFileReplacedWhileItIsReadIsNoticed) {
    test::write_file("a.c", "one\r\n");
    const std::filesystem::path file = std::filesystem::canonical(test::host_path("a.c"));
    // Looks through this process's open descriptors, which Linux lists as links, for one that
    // leads to a.c. The links hold resolved paths, hence the canonical path above.
    const auto is_being_read = [&] {
        for (const auto& open : std::filesystem::directory_iterator("/proc/self/fd")) {
            // With an error_code, a descriptor that closes between listing and reading gives an
            // empty path, which matches nothing, instead of an exception.
            std::error_code failed;
            if (std::filesystem::read_symlink(open.path(), failed) == file) return true;
        }
        return false;
    };
    bool written = false;
    // The hook makes no fault: it answers None and merely uses the moment of a read. The flag is
    // set before the new file is written, so file calls made from here can't enter this branch
    // again.
    os::set_file_fault_hook([&](os::FileCall call) {
        if (call != os::FileCall::Read || written || !is_being_read()) return os::Error::None;
        written = true;
        test::write_file("a.new", "two\r\n");
        // The rename gives the name to a new file, while the descriptor that is already open goes
        // on reading the old one. The window thus gets "one" and the disk has "two".
        std::filesystem::rename(test::host_path("a.new"), test::host_path("a.c"));
        return os::Error::None;
    });
    test::Workbench user({"a.c"});
    // The hook refers to locals of this test, so it has to be removed before they go.
    os::set_file_fault_hook(nullptr);
    ASSERT_TRUE(written);
    // The window is unmodified, so it is offered the other text. After No it still holds "one",
    // and a later save must still know that the disk differs.
    EXPECT_EQ(user.Answer("No"), "'c:\\work\\a.c' has been changed by another program. Load it again?");
    user.Type("mine ");
    user.Choose("File|Save");
    EXPECT_EQ(user.Answer("No"), kReplaceQuestion);
    EXPECT_EQ(test::read_file("a.c"), "two\r\n");
    user.Choose("File|Save");
    EXPECT_EQ(user.Answer("Yes"), kReplaceQuestion);
    EXPECT_EQ(test::read_file("a.c"), "mine one\r\n");
    user.Exit();
}

TEST(ChangedOnDisk, ComingBackOffersToLoadAnUnchangedWindowAgainAndNamesAChangedOne) {
    test::write_file("a.c", "one\r\n");
    test::Workbench user({"a.c"});
    append_as_another_program("a.c", "two\r\n");
    come_back_to_the_workbench(user);
    EXPECT_EQ(user.Answer("Yes"), "'c:\\work\\a.c' has been changed by another program. Load it again?");
    EXPECT_EQ(user.DocumentText(), "one\ntwo\n");
    EXPECT_FALSE(user.Window().IsModified());

    user.Type("mine ");
    append_as_another_program("a.c", "three\r\n");
    come_back_to_the_workbench(user);
    // With typed text in the window, loading again would lose it, so the box just tells of the
    // change and has OK to close it.
    EXPECT_THAT(user.Answer("OK"), HasSubstr("has been changed by another program since it was opened"));
    come_back_to_the_workbench(user);
    EXPECT_FALSE(user.InBox()) << "a change is told once";
    EXPECT_EQ(user.DocumentText(), "mine one\ntwo\n");

    ASSERT_TRUE(std::filesystem::remove(test::host_path("a.c")));
    come_back_to_the_workbench(user);
    EXPECT_THAT(user.Answer("OK"), HasSubstr("has been deleted by another program"));
    come_back_to_the_workbench(user);
    EXPECT_FALSE(user.InBox());
    EXPECT_FALSE(test::exists("a.c")) << "saved again only by Save";
    // There is no file to replace now, so Save asks nothing. It writes the window's text, in which
    // the "three" that was only told of is missing.
    user.Choose("File|Save");
    EXPECT_FALSE(user.InBox());
    EXPECT_EQ(test::read_file("a.c"), "mine one\r\ntwo\r\n");
    user.Exit();
}

TEST(ChangedOnDisk, AProjectTakesInTheLinesThatAnotherProgramAddedBeforeItChanges) {
    for (const char* name : {"a.c", "b.c", "c.c", "d.c"})
        test::write_file(name, "");
    test::write_file("p.dvn", "a.c\r\n");
    test::Workbench user({"p.dvn"});
    append_as_another_program("p.dvn", "b.c\r\n");
    // The window has read a.c alone when c.c is dropped. The b.c appended meanwhile has to be
    // taken in before the project is written, which gives the order a, b, c.
    user.Do([&] { user.Frame().ActiveChild()->OnDropFiles({"C:\\WORK\\C.C"}); });
    const std::string written = test::read_file("p.dvn");
    EXPECT_THAT(written, HasSubstr("a.c\r\nb.c\r\nc.c\r\n"));

    append_as_another_program("p.dvn", "d.c\r\n");
    user.Press("Del");
    EXPECT_EQ(user.Answer("Yes"), "Are you sure you want to delete a.c?");
    // The "\r\n" in front of b.c calls for a line before it even with a.c gone, so the written
    // project holds more than the names of its sources.
    EXPECT_THAT(test::read_file("p.dvn"), HasSubstr("\r\nb.c\r\nc.c\r\nd.c\r\n"));
    EXPECT_THAT(test::read_file("p.dvn"), testing::Not(HasSubstr("a.c")));
    user.Exit();
}

}  // namespace
