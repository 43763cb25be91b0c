// zarp runs one command, keeps what it writes in VERSION.~LG, and ends with the command's exit status.
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/os/directory.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "platform/os/lock_file.h"
#include "platform/os/process.h"
#include "redirector/console_capture.h"

namespace {

constexpr int kExitUsage = 1;

struct Request {
    bool append = false;
    std::string input_file;
    bool show_result = false;
    os::Words command;
};

// [+] [-infile] [?] command [args]
Request parse_arguments(const os::Words& words) {
    auto word = words.begin();
    const auto is_option = [&](char mark) { return word != words.end() && word->starts_with(mark); };
    Request request;
    if ((request.append = is_option('+'))) ++word;
    if (is_option('-')) request.input_file = (word++)->substr(1);
    if ((request.show_result = is_option('?'))) ++word;
    request.command.assign(word, words.end());
    return request;
}

// The current directory comes last, so that nothing in it can pass for an installed tool.
std::optional<std::string> find_command(const std::string& name) {
    if (auto installed = os::find_program(name)) return installed;
    const auto here = os::find_program("./" + name);
    return here && !name.starts_with('/') ? here : std::nullopt;
}

// The command's exit status, or the error that kept it from starting.
int run(const Request& request, ConsoleCapture& console) {
    const std::optional<std::string> program = find_command(request.command.front());
    if (!program) return static_cast<int>(os::Error::NotFound);

    os::Words words = {*program};
    for (auto word = request.command.begin() + 1; word != request.command.end(); ++word) {
        words.push_back(os::host_spelling(*word));
    }
    os::Result<os::Process> process = os::Process::Start(
        words, {.input_file = os::host_spelling(request.input_file), .output = os::ProcessOutput::Collected});
    if (!process) return static_cast<int>(process.error());
    return process->Wait([&](std::string_view output) { console.Write(output); }).exit_code;
}

// These files are a courtesy: one that can't be written must not change the command's result. Others may
// write in TEMP, so a link there could lead anywhere: it is refused.
void leave_file(const std::string& path, std::string_view contents, bool append = false,
                os::Links links = os::Links::Follow) {
    const os::Creation creation = append ? os::Creation::OpenOrCreate : os::Creation::CreateOrTruncate;
    if (auto file = os::File::Open(path, {os::Access::Write, os::Share::DenyNone, creation, links})) {
        static_cast<void>(file->WriteAt(file->Size().value_or(0), contents));
    }
}

// The command is in this program's process group, so a request to end reaches it too. This program waits
// for its end and leaves the log of what it wrote before. A handler, not SIG_IGN: the command must not
// inherit the signal ignored.
void outlive_the_command() {
    struct sigaction action = {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    outlive_the_command();
    std::fputs("Dovik Redirector 1.1\n", stdout);
    const Request request = parse_arguments({argv + 1, argv + argc});
    if (request.command.empty()) {
        std::fputs("Usage: zarp [+] [-infile] [?] command [args]\n", stdout);
        return kExitUsage;
    }
    std::fflush(stdout);

    const std::string own_directory = os::program_directory();
    // Held while the command runs. One that a killed run left is taken over; beside a live run, whose lock
    // it is, this one goes on without.
    os::LockFile lock;
    if (!own_directory.empty()) {
        static_cast<void>(lock.Take(own_directory + "\\dovik.~lk", "", [](auto&&...) { return true; }));
    }

    ConsoleCapture console;
    const int result = run(request, console);
    const std::string result_line = std::to_string(result) + "\r\n";
    if (request.show_result) console.Write("\r\n" + request.command.front() + " returned " + result_line);

    leave_file(os::temp_directory() + "\\VERSION.~LG", console.Captured(), request.append, os::Links::Refuse);
    if (!own_directory.empty()) {
        leave_file(own_directory + "\\RESULT.~LG", result_line);
    }
    lock.Release();
    return result;
}
