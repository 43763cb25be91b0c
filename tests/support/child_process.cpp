/*
 * Runs work in real child processes and collects how it ended. ChildProcess forks the test and
 * runs a function in the copy; run_command builds on it, executing a host program with its output
 * sent into a pipe that the parent reads. The process id belongs to the object until the first
 * Wait gives it up, after which Wait and Kill have nothing left to act on. The polling helper at
 * the end uses no process.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/os/clock.h"
#include "platform/os/environment.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

constexpr int kCouldNotRun = 127;
constexpr int kPollMilliseconds = 10;

// An exception must not carry the child back into the test that it was copied from.
int run_body(const std::function<int()>& body) noexcept {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    return body();
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& body) {
    // Text still buffered in stdio would be copied by the fork, and could then be written by both
    // processes.
    std::fflush(nullptr);
    id_ = ::fork();
    if (id_ < 0) throw std::runtime_error("can't fork");
    if (id_ == 0) os::exit_program(run_body(body));
}

int ChildProcess::Wait() {
    // The id is given up before waiting, so a second Wait returns -1 at once and the destructor
    // can't signal an id that the system has since reused.
    const int id = std::exchange(id_, 0);
    if (id == 0) return -1;
    int status = 0;
    while (::waitpid(id, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
    if (id_ != 0) ::kill(id_, SIGKILL);
    Wait();
}

CommandResult run_command(const std::vector<std::string>& words) {
    const std::string directory = host_path(".");
    std::vector<char*> arguments;
    for (const std::string& word : words) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("can't make a pipe");
    ChildProcess child([&] {
        ::dup2(::open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        // execvp returns only when it fails, so the line below is reached when the directory can't
        // be entered or the program can't be started.
        if (::chdir(directory.c_str()) == 0) ::execvp(arguments[0], arguments.data());
        return kCouldNotRun;
    });
    ::close(ends[1]);

    CommandResult result;
    char buffer[65536];
    for (ssize_t count; (count = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0) result.output.append(buffer, count);
    }
    ::close(ends[0]);
    result.status = child.Wait();
    return result;
}

bool eventually(const std::function<bool()>& condition, int seconds) {
    const int64_t deadline = os::ticks() + seconds * 1000;
    while (!condition()) {
        if (os::ticks() > deadline) return false;
        os::sleep_milliseconds(kPollMilliseconds);
    }
    return true;
}

}  // namespace test
