#include <gtest/gtest.h>

#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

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
        EXPECT_EQ(run.messages.RunErrors(), 0) << run.Lines();
    }
};

TEST_F(Listings, HoldTheGlobalsByDefault) {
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

TEST_F(Listings, MayHoldOnlyTheStatics) {
    Lint("-p-out.h");
    EXPECT_EQ(test::read_file("out.h"),
              "\r\n/* shapes.c */\r\n\r\nstatic void hidden(void);\r\n\r\n/* sub\\main.c */\r\n\r\n");
}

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
    test::CheckerRun run({"t.c"}, "-Xnone\\out");
    run.job.Check();
    EXPECT_EQ(run.messages.RunErrors(), 1);
    EXPECT_NE(run.Lines().find("none\\out"), std::string::npos);
}

}  // namespace
