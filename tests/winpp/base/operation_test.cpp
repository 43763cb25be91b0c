/*
 * Runs operations out of memory and checks that a failed one returns false to its caller after a
 * single report, or ends the program where no report can be made.
 */
#include "winpp/base/operation.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/memory/failing_allocation.h"
#include "winpp/base/error_handler.h"

namespace {

constexpr size_t kMemoryLeft = 1 << 20;

int reports = 0;

void need_too_much() {
    const std::string text(2 * kMemoryLeft, 'x');
    ADD_FAILURE() << "allocated " << text.size();
}

TEST(Operation, ThatRunsOutOfMemoryEndsAloneAndIsReportedOnce) {
    set_out_of_memory_report([] { ++reports; });
    const test::FailingAllocation failing(kMemoryLeft);
    bool outer_went_on = false;
    EXPECT_TRUE(run_operation([&] {
        EXPECT_FALSE(run_operation(need_too_much));
        // Half of the 1,048,576 bytes still fits after the inner failure, so the outer operation
        // can go on.
        const std::vector<char> smaller(kMemoryLeft / 2);
        outer_went_on = true;
    }));
    EXPECT_TRUE(outer_went_on);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(failing.Happened());
    set_out_of_memory_report(nullptr);
}

TEST(Operation, ThatNoReportCanTellOfEndsTheProgram) {
    const test::FailingAllocation failing(kMemoryLeft);
    const auto ends_the_program = testing::ExitedWithCode(kFatalExitCode);
    EXPECT_EXIT(run_operation(need_too_much), ends_the_program, "HeapHdr: out of memory");
    // This report asks for 2,097,152 bytes itself, so it fails just as the operation did.
    set_out_of_memory_report(need_too_much);
    EXPECT_EXIT(run_operation(need_too_much), ends_the_program, "HeapHdr: out of memory");
    set_out_of_memory_report(nullptr);
}

}  // namespace
