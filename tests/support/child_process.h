// Real processes for tests: a function run in a copy of the test, or a command run to its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test {

// Runs the function in a forked process, whose exit status is the function's result. Not for tests that
// have windows.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    // The exit status, or -1 when a signal ended it.
    int Wait();
    void Kill();
    // The process id, for signals of the test's own choosing.
    int Id() const { return id_; }

private:
    int id_;
};

struct CommandResult {
    int status = -1;     // as ChildProcess::Wait
    std::string output;  // standard output and standard error
};

// Runs a host program, found on the host's PATH, in the current directory of the sandbox.
CommandResult run_command(const std::vector<std::string>& words);

// Polls until the condition holds; false when it never did.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, int seconds = 60);

}  // namespace test
