// The sample program, running under the driver with one document open.
#pragma once

#include <gmock/gmock.h>

#include "platform/ui/loop.h"
#include "tests/support/ui/driver.h"
#include "tests/tools/sample/sample.h"

class SampleTest : public testing::Test {
protected:
    SampleTest() {
        user.Start([this] { Run(); });
        user.Choose("File|New");
    }

    std::string Text() { return program->TextOf(program->ActiveView()); }

    // From now on, keeps the messages of these kinds in `heard`.
    void Listen(std::vector<ui::MessageId> ids) {
        program->spy = [this, ids](const ui::Message& message) {
            if (std::ranges::count(ids, message.id) > 0) heard.push_back(message);
            return false;
        };
    }

    // The recovery point of the program: where a fault or an exception ends up.
    std::vector<std::string> escapes;
    std::vector<ui::Message> heard;
    sample::Program* program = nullptr;
    test::Driver user;

private:
    void Run();
};
