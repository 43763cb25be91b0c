// The main function of every test program: it gives each test a sandbox of its own.
#include <gmock/gmock.h>

#include <optional>

#include "tests/support/sandbox.h"

namespace {

class SandboxForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { sandbox_.reset(); }

    std::optional<test::Sandbox> sandbox_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxForEachTest);
    return RUN_ALL_TESTS();
}
