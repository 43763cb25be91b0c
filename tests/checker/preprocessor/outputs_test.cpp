#include <gtest/gtest.h>

#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

using test::write_file;

TEST(PreprocessedOutput, KeepsCommentsAndLineNumbersButNotHeaders) {
    write_file("inc\\defs.h", "#include \"inner.h\"\nint not_copied; /*\n#error */\n#define SIZE 10\n");
    write_file("inner.h", "#define TWICE(x) ((x) + \\\n    (x))\n");
    write_file("main.c", R"(/* A comment ??! of
   two lines. */
#include "inc/defs.h"
int a[SIZE];  // SIZE stays
#if SIZE > 10
int skipped;
#endif

char *four_lines_later = "SIZE";
#ifdef OTHER
one
two
#endif

int five_lines_later = TWICE(1e+SIZE);
#line 100
int last = __LINE__;

)");
    test::CheckerRun run({"main.c", "ignored.c"});
    run.job.Preprocess("main.~pp");
    EXPECT_EQ(run.messages.Item(0), "Preprocessing main.c: ");
    EXPECT_EQ(run.Lines(), "");
    test::expect_file("main.~pp", "preprocessor/expected/main.pp");
}

// Each line of the source comes out as that line of the output, whatever lines the ones before it joined.
TEST(PreprocessedOutput, KeepsEachLineOnItsOwnNumber) {
    write_file("t.c", R"(#define FIRST(a, b) a
#define TWO_LINES (1 + \
    2)
char *s = "spliced \
string";
int after_the_splice = __LINE__;
int call = FIRST(1
   , 2);
int after_the_call = __LINE__;
int longer = TWO_LINES;
int after_the_longer_one = __LINE__;
)");
    test::CheckerRun run({"t.c"});
    run.job.Preprocess("t.~pp");
    EXPECT_EQ(run.Lines(), "");
    EXPECT_EQ(test::read_file("t.~pp"),
              "\r\n\r\n\r\n"
              "char *s = \"spliced string\";\r\n\r\n"
              "int after_the_splice = 6;\r\n"
              "int call =  1\r\n    ;\r\n"
              "int after_the_call = 9;\r\n"
              "int longer = (1 +\r\n    2) ;\r\n"
              "#line 11 \"t.c\"\r\n"
              "int after_the_longer_one = 11;\r\n");
}

class Dependencies : public testing::Test {
protected:
    Dependencies() {
        for (const char* path :
             {"C:\\INC\\defs.h", "C:\\SYS\\stdio.h", "util.h", "sub\\a_header_with_a_long_name.h",
              "sub\\the_last_header_is_never_wrapped.h", "never.h"})
            write_file(path, "");
        write_file("main.c", R"(#include <stdio.h>
#include "defs.h"
#include "util.h"
#include "util.h"
int a; /*
#include "never.h" */
#if 0
#include "never.h"
#endif
#include "sub/a_header_with_a_long_name.h"
#include "sub/the_last_header_is_never_wrapped.h"
)");
        write_file("sub\\other.c", "#include \"missing.h\"\n#include \"defs.h\"\nnot C at all @");
    }

    static void expect_list(const std::string& options, const std::string& expected_name) {
        test::CheckerRun run({"main.c", "sub\\other.c"}, "-w-inc -IC:\\UNUSED -IC:\\INC " + options);
        run.config.global.include_dirs = {"C:\\SYS\\"};
        run.job.WriteDependencies("main.~mk");
        EXPECT_EQ(run.Lines(), "Error sub\\other.c(1): can't find file 'missing.h'");
        test::expect_file("main.~mk", "preprocessor/expected/" + expected_name);
    }
};

TEST_F(Dependencies, ListsEachUserHeaderOnce) {
    expect_list("", "user_headers.mk");
}

TEST_F(Dependencies, ListsSystemHeadersOnRequest) {
    expect_list("-M1", "all_headers.mk");
}

}  // namespace
