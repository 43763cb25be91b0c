/*
 * Checks how messages are worded, placed, counted and cut off. Two tests call format_message and a
 * MessageList directly, one looks at the entries a CheckerRun leaves in its list, and the others
 * lint short sources and compare the printed text.
 */
#include <gtest/gtest.h>

#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

using namespace checker;
using test::Case;
using test::kSilent;

TEST(MessageText, FillsEveryKindOfConversionAtAnyLength) {
    const std::string name(1000, 'n');
    const MessageArgument format[] = {name, 'd', 'd', 2};
    EXPECT_EQ(format_message(Message::FormatGivenLong, format),
              name + ": 'long' argument to %d - use %ld (arg 2)");
    // Both halves come out in lower-case hexadecimal, and 0x1A is padded to the four digits 001a.
    const MessageArgument address[] = {0x1A, 0xBEEF};
    EXPECT_EQ(format_message(Message::ProcessorFault, address), "internal error at 001a:beef");
}

TEST(MessageList, AnEntryLeadsToThePhysicalPlaceAndTheHelpTopic) {
    test::write_file("sub\\T.C", "#line 500 \"other.c\"\nint  @a;");
    test::CheckerRun run({"SUB\\T.C"}, "-u");
    run.job.Check();
    // Entry 0 is the "Checking" line, so the error is entry 1.
    const MessageEntry& entry = run.messages.Entries().at(1);
    EXPECT_EQ(run.messages.Item(0), "Checking sub\\t.c: ");
    EXPECT_EQ(entry.text, "Error sub\\t.c(500): illegal character '@' [0x40]");
    EXPECT_EQ(
        std::tie(entry.location.file, entry.location.line, entry.location.column, entry.location.help_id),
        std::tuple("c:\\work\\sub\\t.c", 2, 5, 99));
}

TEST(MessageList, TellsTheHostOfCountsAndEntries) {
    std::string log;
    const auto counts = [&](char kind) {
        return [&log, kind](int in_module, int in_run) {
            log += kind + std::to_string(in_module) + '/' + std::to_string(in_run) + ' ';
        };
    };
    MessageList list;
    list.SetCallbacks({[&] { log += "yield "; }, counts('E'), counts('W'),
                       [&](MessageList& grown) { log += "added" + std::to_string(grown.Count()) + ' '; }});
    list.Warning({}, Message::UnreachableCode);
    // The module's counts go back to 0 here while the run's go on, so the earlier warning now
    // reads W0/1.
    list.StartModule();
    list.InternalError({}, Message::TypeTooComplex);
    EXPECT_EQ(log, "W1/1 added1 yield E0/0 W0/1 E1/1 added2 yield ");
    EXPECT_TRUE(list.Stopped());

    list.Clear();
    log.clear();
    list.Error({}, Message::SyntaxError);
    EXPECT_EQ(log, "E1/1 added1 yield ");
}

const Case kLimitCases[] = {
    {"error limit", "#else\n#else", "Error t.c(1): #else not within a conditional\nToo many error messages.",
     "-e1"},
    {"warning limit", "#undef A B\n#else",
     "Warning t.c(1): text after #undef argument\nToo many warning messages.", "-w1"},
    {"no messages", "#undef A B\n#else", kSilent, "-w-all"},
    {"a library run shows only errors", "#undef A B\n#else", "Error t.c(2): #else not within a conditional",
     "-Lout.dvb -w1"},
};

TEST(MessageList, LimitsAndSuppression) {
    test::expect_cases(kLimitCases);
}

TEST(MessageList, LimitsCountPerModule) {
    test::write_file("a.c", "#else");
    test::write_file("b.c", "#endif");
    // Under -e1 the limit message follows the very first error, so a count of 2 kept over the
    // whole run would have added it here.
    EXPECT_EQ(test::lint_files({"a.c", "b.c"}, "-e2"),
              "Error a.c(1): #else not within a conditional\nError b.c(1): #endif not in conditional");
}

}  // namespace
