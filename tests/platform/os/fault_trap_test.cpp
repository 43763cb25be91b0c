#include "platform/os/fault_trap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <csignal>

#include "platform/os/profile.h"
#include "tests/support/sandbox.h"

namespace {

void touch_forbidden_page() {
    static void* const page = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

int recurse(int depth) {
    volatile char frame[512] = {};
    return depth < 0 ? 0 : recurse(depth + 1) + frame[0];
}

class FaultTrap : public testing::Test {
protected:
    FaultTrap() { EXPECT_TRUE(os::install_fault_trap()); }
    ~FaultTrap() override { os::remove_fault_trap(); }
};

TEST_F(FaultTrap, TheInnermostPointGetsAFaultAndCanPassItOn) {
    std::optional<os::Fault> inner;
    EXPECT_FALSE(os::catch_fault([&] { inner = os::catch_fault(touch_forbidden_page); }));
    ASSERT_TRUE(inner);
    const auto outer = os::catch_fault([] { throw *os::catch_fault(touch_forbidden_page); });
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->address, inner->address);
    EXPECT_NE(outer->address, 0u);
}

TEST_F(FaultTrap, StackOverflowIsAFault) {
    EXPECT_TRUE(os::catch_fault([] { recurse(0); }));
}

TEST_F(FaultTrap, SettingsAreWrittenAfterAFaultInsideABatch) {
    ASSERT_TRUE(os::catch_fault([] {
        const os::ProfileBatch abandoned("C:\\a.ini");
        touch_forbidden_page();
    }));
    ASSERT_TRUE(os::write_profile_string("C:\\a.ini", "s", "k", "v"));
    EXPECT_EQ(test::read_file("C:\\a.ini"), "[s]\r\nk=v\r\n");
}

TEST_F(FaultTrap, OtherSignalsAndFaultsOutsideAPointTakeTheirCourse) {
    EXPECT_DEATH((void)os::catch_fault([] { std::raise(SIGFPE); }), "");
    EXPECT_DEATH(touch_forbidden_page(), "");
}

}  // namespace
