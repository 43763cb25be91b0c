// What ships with the checker: the C headers and their library description, the help and the example.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

using checker::Message;

// Linted but not run, so it only has to use the headers' functions, types and macros plausibly.
// The limits are checked by the preprocessor: with 16-bit int, UINT_MAX / 2 is 65535 / 2, which is
// 32767 and equals INT_MAX.
constexpr const char* kUsesTheLibrary = R"(
static int add(int count, ...) {
    va_list arguments;
    int sum = 0;
    va_start(arguments, count);
    while (count-- > 0) sum += va_arg(arguments, int);
    vprintf("", arguments);
    va_end(arguments);
    return sum;
}

static jmp_buf escape;
static void leave(int number) { longjmp(escape, number); }

int main(void) {
    char *copy = malloc(strlen("text") + offsetof(struct tm, tm_year));
    assert(copy != NULL);
    assert(copy);
    if (setjmp(escape) || signal(SIGINT, leave) == SIG_ERR) return EXIT_FAILURE;
    signal(SIGTERM, SIG_IGN);
    fprintf(stderr, "%d %d %u %d\n", INT_MIN, INT_MAX, UINT_MAX, add(2, SHRT_MIN, CHAR_MIN));
    printf("%ld %lu %ld %u\n", (long)LONG_MIN, (long)ULONG_MAX, time(NULL) / CLOCKS_PER_SEC, USHRT_MAX);
    printf("%g %g %Lg %s\n", FLT_MAX, sqrt(DBL_EPSILON), LDBL_MIN, localeconv()->decimal_point);
    return errno == ERANGE || isdigit(getchar());
}

#if INT_MAX != EXPECTED_INT_MAX || UINT_MAX / 2 != INT_MAX || INT_MIN >= 0
#error wrong limits
#endif
)";

TEST(StandardHeaders, ServeAProgramSilentlyAtBothIntSizes) {
    test::copy_from_host(DOVIK_PROGRAM_DIR "/include", "C:\\INCLUDE");
    test::copy_from_host(DOVIK_PROGRAM_DIR "/QGEN.DVB", "QGEN.DVB");
    const std::vector<std::string> headers = test::list_directory("C:\\INCLUDE");
    // The source below is built from this same listing, so a header that didn't ship would go
    // unnoticed without the count.
    EXPECT_EQ(headers.size(), 15U);
    std::string source;
    for (const std::string& header : headers) {
        // One module includes all the headers together, so declarations that clash between two of
        // them show up too.
        source += "#include <" + header + ">\n";
    }
    test::write_file("t.c", source + kUsesTheLibrary);

    // The first two runs take int as 16 and 32 bits, each with the maximum that limits.h must then
    // give. The third defines NDEBUG, which selects the other form of assert.
    for (const std::string size : {"-DEXPECTED_INT_MAX=32767", "-DEXPECTED_INT_MAX=2147483647 -3",
                                   "-DEXPECTED_INT_MAX=32767 -DNDEBUG -w-nus"}) {
        EXPECT_EQ(test::lint_files({"t.c"}, "-Ic:\\include -lqgen.dvb " + size), test::kSilent) << size;
    }
}

TEST(CheckerHelp, ExplainsEveryMessageAndSwitch) {
    const std::string messages = test::read_host_file(DOVIK_PROGRAM_DIR "/help/checker_messages.md");
    // These messages are exempt from needing a help entry; every other number from 1 up must have
    // one.
    const Message kNeverPosted[] = {
        Message::WordString,         Message::WordCharacterConstant, Message::WordUpperCase,
        Message::WordInitialCapital, Message::WordLowerCase,         Message::WordAssignment,
        Message::WordConditional,    Message::WordComparison,        Message::DefineTooLong};
    for (int number = 1; number < checker::kMessageCount; ++number) {
        if (std::ranges::count(kNeverPosted, static_cast<Message>(number)) != 0) continue;
        // The closing brace and line end keep number 1 from being satisfied by the anchor of 12.
        EXPECT_NE(messages.find(" {#" + std::to_string(number) + "}\n"), std::string::npos) << number;
    }

    const std::string options = test::read_host_file(DOVIK_PROGRAM_DIR "/help/checker_options.md");
    for (const checker::SwitchInfo& info : checker::all_switches()) {
        // The row includes the default, so the help fails the test when it lists a switch but
        // gives the wrong state for it.
        const std::string row =
            "| `" + std::string(info.name) + (info.on_by_default ? "` | on |" : "` | off |");
        EXPECT_NE(options.find(row), std::string::npos) << row;
    }
}

TEST(ExampleProject, ShowsItsSixMistakes) {
    test::copy_from_host(DOVIK_SOURCE_DIR "/examples", "C:\\WORK");
    checker::CheckerConfig project;
    // The modules to lint come from the project file, so this checks that file along with the
    // sources.
    project.ReadFile("boiler.dvn", checker::kProjectFileLetters, checker::FileLines::AcceptMissing);
    EXPECT_EQ(test::lint_files(project.files),
              "Warning display.c(16): address of automatic returned in function digits_of\n"
              "Warning main.c(14): possible unintended assignment in function next_state\n"
              "Warning main.c(22): 'last_temperature' declared but not used in function main\n"
              "Warning sensor.c(21): constant unsigned comparison in function sensor_average\n"
              "Warning sensor.c(21): constant 'for' condition in function sensor_average\n"
              "Warning sensor.c(23): unreachable code in function sensor_average\n"
              "Error sensor.c(7): 'samples_taken' has a different declaration in main.c(26)\n"
              "Warning sensor.c(8): 'history' should be static");
}

}  // namespace
