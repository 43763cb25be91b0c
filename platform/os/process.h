// Finding and running other programs. A ".bat" file is a /bin/sh script.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/command_words.h"
#include "platform/os/status.h"

namespace os {

// The host's path of a program. A name with a directory is taken as it is. Any other is looked for in this
// program's directory, then along PATH, whose relative entries never count; without a '.' also as NAME.EXE,
// NAME.COM and NAME.BAT.
std::optional<std::string> find_program(std::string_view name);

enum class ProcessOutput { Shared, Discarded, Collected };

struct ProcessOptions {
    std::string directory;   // a DOS path; empty for the host's current directory
    std::string input_file;  // the host's path; empty to share this program's standard input
    ProcessOutput output = ProcessOutput::Shared;  // standard output and standard error alike
    bool own_group = false;  // leads a process group of its own, which then ends with it
};

constexpr char kNoInput[] = "/dev/null";

struct ProcessEnd {
    int exit_code = 0;    // 128 plus the signal's number when one ended it
    bool exited = false;  // by itself; not killed, and not vanished
};

// A running program. One that outlives this object is left running.
class Process {
public:
    // The words are passed on as they are; the first is the program's path on the host. Its PATH begins with
    // this program's directory.
    static Result<Process> Start(const Words& words, const ProcessOptions& options = {});

    Process(Process&& other) noexcept;
    ~Process();

    int Id() const { return id_; }
    // None while it runs. Never waits.
    std::optional<ProcessEnd> Poll();
    // Asks the program to end, or with force makes it end: its whole process group when it leads one.
    // Poll or Wait then takes its end.
    void Stop(bool force);
    // Whether anything of its process group is left, when it leads one; what it started may outlive it.
    bool GroupLives() const;
    // Waits for the end, handing on the collected output as it comes.
    ProcessEnd Wait(const std::function<void(std::string_view)>& on_output = {});

private:
    Process(int id, int output, bool group) : id_(id), output_(output), group_(group) {}
    void Reap(int flags);
    bool Forward(const std::function<void(std::string_view)>& on_output, size_t limit);

    int id_;
    int output_;  // the reading end of its pipe, or -1
    bool group_;  // it leads a process group
    std::optional<ProcessEnd> end_;
};

}  // namespace os
