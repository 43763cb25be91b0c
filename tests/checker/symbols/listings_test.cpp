/*
 * Checks the files a run leaves behind on request: function prototypes, extern declarations and
 * the cross reference. The fixture lints two fixed sources under varying options, and the results
 * are compared with stored files; smaller cases spell out the expected text, CR LF included.
 */
#include <gtest/gtest.h>

#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"
#include "winpp/base/text.h"

namespace {

// The declarations mix typedefs, qualifiers, arrays, pointers and functions so that the listings
// have to put declarators back together, as for install, a function returning a pointer to a
// function. The cross reference gives line numbers, so a line inserted here moves those below it.
constexpr const char* kShapes = R"(typedef char *text;
typedef const int limit;
typedef int row[4];
struct node { struct node *next; };
enum color { RED };

unsigned count;
static int far *far_pointer;
const char *const names[] = {"a", "b", "c"};
row table[2], *current;
const text title = 0;
limit most = 3;
long grid[2][3], (*line)[3];
void (*handlers[5])(int, char *);
volatile enum color color;

int format(char *s, ...) { return count; }
static void hidden(void) {}
struct node *old_style(list, n) struct node *list; int n; { return list; }
int nothing() { return 0; }
void (*install(int number, void (*handler)(int)))(int) { return handler; }
long far pascal window_procedure(unsigned short window, unsigned message, void *data, signed char extra[]) { return 0; }
void interrupt tick(void) {}
)";

constexpr const char* kMain = R"(int format(char *s, ...);
long double total;
int main(void) { return format("", total); }
int WinMain(void) { return main(); }
)";

class Listings : public testing::Test {
protected:
    static void Lint(const std::string& options) {
        test::write_file("shapes.c", kShapes);
        test::write_file("sub\\main.c", kMain);
        test::CheckerRun run({"shapes.c", "sub\\main.c"}, "-w0 " + options);
        run.job.Check();
        // A listing that cannot be written counts as a run error, so the comparison is not left to
        // fail without a reason.
        EXPECT_EQ(run.messages.RunErrors(), 0) << run.Lines();
    }
};

TEST_F(Listings, HoldTheGlobalsByDefault) {
    // -V$ and -X name no file here, so their output goes to tmp.~gl and tmp.~rf.
    Lint("-pout.h -V$ -X");
    test::expect_file("out.h", "symbols/expected/prototypes.txt");
    test::expect_file("tmp.~gl", "symbols/expected/externs.txt");
    test::expect_file("tmp.~rf", "symbols/expected/cross_reference.txt");
}

TEST_F(Listings, FollowTheHouseStyle) {
    Lint("-p$+out.h -V=+out.v -S12_P -S11VOID -S5UINT");
    test::expect_file("out.h", "symbols/expected/prototypes_styled.txt");
    test::expect_file("out.v", "symbols/expected/externs_styled.txt");
}

// The static variable far_pointer is left out, as prototypes cover functions. A module without
// static functions still gets its heading.
TEST_F(Listings, MayHoldOnlyTheStatics) {
    Lint("-p-out.h");
    EXPECT_EQ(test::read_file("out.h"),
              "\r\n/* shapes.c */\r\n\r\nstatic void hidden(void);\r\n\r\n/* sub\\main.c */\r\n\r\n");
}

// Both functions return void, so the listing must remember which one was written with the typedef.
TEST(Prototypes, KeepTheTypedefOfAnInterruptFunction) {
    test::write_file("t.c", "typedef void VOID;\nVOID interrupt f5(void) { }\nvoid interrupt f6(void) { }\n");
    test::lint_files({"t.c"}, "-w0 -pout.h");
    EXPECT_EQ(test::read_file("out.h"),
              "\r\n/* t.c */\r\n\r\nVOID interrupt f5(void);\r\nvoid interrupt f6(void);\r\n");
}

// A name that the run has said should be static is no candidate for it any more, as one that is never read.
TEST(CrossReference, MarksOnlyTheCandidatesForStaticThatNoWarningTold) {
    test::write_file("a.c", "int told = 1, never_read = 1;\nint f(void) { return told; }\n");
    test::write_file("b.c", "int f(void);\nint main(void) { return f(); }\n");
    // The mark after V is filled in below. told is read only in its own module and is a candidate;
    // never_read is not read at all, and f is called from b.c.
    const std::string listing =
        "\r\nFile a.c\r\n\r\n    1:V%c  int told;\r\n    1:V   int never_read;\r\n"
        "    2:F   int f(void);\r\n\r\nFile b.c\r\n\r\n";
    EXPECT_EQ(test::lint_files({"a.c", "b.c"}, "-X"),
              "Warning a.c(1): 'never_read' is assigned to but never used\n"
              "Warning a.c(1): 'told' should be static");
    // The warning has already named told, so the mark stays blank; with -w-sgs nothing has, and it
    // becomes S.
    EXPECT_EQ(test::read_file("tmp.~rf"), format_text(listing.c_str(), ' '));
    EXPECT_EQ(test::lint_files({"a.c", "b.c"}, "-X -w-sgs"),
              "Warning a.c(1): 'never_read' is assigned to but never used");
    EXPECT_EQ(test::read_file("tmp.~rf"), format_text(listing.c_str(), 'S'));
}

// The first number is the module, counted from 0, the second the tag within it. Structures and
// unions share the count: in b.c y gets S1_1 and z gets U1_2.
TEST(AnonymousTags, AreNumberedWithinTheirModule) {
    test::write_file("a.c", "struct { int a; } x;");
    test::write_file("b.c", "struct { int a; } y; union { int b; } z;");
    test::lint_files({"a.c", "b.c"}, "-w0 -X");
    EXPECT_EQ(test::read_file("tmp.~rf"),
              "\r\nFile a.c\r\n\r\n    1:V   struct %anonS0_1 x;\r\n"
              "\r\nFile b.c\r\n\r\n    1:V   struct %anonS1_1 y;\r\n    1:V   union %anonU1_2 z;\r\n");
}

TEST_F(Listings, ThatCannotBeWrittenAreReported) {
    test::write_file("t.c", "");
    // The directory none does not exist, so the listing cannot be created.
    test::CheckerRun run({"t.c"}, "-Xnone\\out");
    run.job.Check();
    EXPECT_EQ(run.messages.RunErrors(), 1);
    EXPECT_NE(run.Lines().find("none\\out"), std::string::npos);
}

}  // namespace
