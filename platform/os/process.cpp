/*
 * Finds programs along a search path built here and runs them with posix_spawn. Process::Start
 * gathers the child's directory, descriptors and group in a Spawner, whose file actions the child
 * carries out in the order they were added, and puts the child's number and the pipe into a
 * Process. Poll, Wait and the destructor learn of the end through Reap, which records it once in
 * end_. A child still running when its Process goes is listed in abandoned, which the next Start
 * sweeps.
 */
#include "platform/os/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"
#include "platform/os/environment.h"
#include "platform/os/host_names.h"

namespace os {
namespace {

constexpr int kSignalBase = 128;
// Stands in for the exit code when waitpid fails, so that Wait still comes to an end.
constexpr int kVanished = 255;
constexpr size_t kChunk = 65536;
// How soon the end of a program is noticed when a child of its own keeps the pipe open.
constexpr int kExitCheckMilliseconds = 100;

// Programs that were left running; they are reaped when the next one starts.
std::vector<pid_t> abandoned;

bool is_batch_file(std::string_view path) {
    return ends_with_ignoring_case(path, ".bat");
}

// A batch file needs no execute permission, since /bin/sh only reads it.
bool is_runnable(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           (is_batch_file(path) || ::access(path.c_str(), X_OK) == 0);
}

// Programs run in the directory of the user's source, where a relative entry would find whatever lies there.
Words search_directories() {
    Words directories;
    if (const auto own = host_path(program_directory() + '\\'); own && !program_path().empty()) {
        directories.push_back(*own);
    }
    for (std::string& entry : split(environment_variable("PATH").value_or("/usr/bin:/bin"), ":")) {
        if (entry.starts_with('/')) directories.push_back(std::move(entry));
    }
    return directories;
}

// Only a '.' after the last separator counts as an extension: "v1.2/make" still gets all four
// spellings, "make.exe" just its own.
Words spellings(const std::string& name) {
    if (name.find('.', name.find_last_of("/\\") + 1) != std::string::npos) return {name};
    return {name, name + ".exe", name + ".com", name + ".bat"};
}

// The child gets the same absolute directories that find_program searches, in the same order; the
// inherited PATH is left out so that the variable doesn't appear twice.
Words child_environment() {
    std::string path;
    for (const std::string& directory : search_directories()) {
        path += (path.empty() ? "" : ":") + directory;
    }
    Words variables = {"PATH=" + path};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("PATH=")) variables.emplace_back(*variable);
    }
    return variables;
}

// The pointers lead into the words themselves, which must outlive them unchanged. The null at the
// end is how posix_spawn finds the end of the list.
std::vector<char*> pointers_to(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

class Spawner {
public:
    Spawner() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
        // An ignored signal stays ignored in a program that is started, so SIGPIPE is put back to
        // its default for the child.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        ::posix_spawnattr_setsigdefault(&attributes_, &signals);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    }
    Spawner(const Spawner&) = delete;
    ~Spawner() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attributes_);
    }

    void Enter(const std::string& directory) {
        ::posix_spawn_file_actions_addchdir_np(&actions_, directory.c_str());
    }
    void Open(int descriptor, const std::string& path, int flags) {
        ::posix_spawn_file_actions_addopen(&actions_, descriptor, path.c_str(), flags, 0);
    }
    void Copy(int from, int to) { ::posix_spawn_file_actions_adddup2(&actions_, from, to); }
    // Setting the flags replaces the earlier ones, so the one for the signal defaults is given
    // again. Group 0 means a new group numbered as the child.
    void LeadGroup() {
        ::posix_spawnattr_setpgroup(&attributes_, 0);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }

    // Needs at least one word. The closing of descriptors is added last, after the copies made
    // from the pipe, which it would otherwise close too early.
    Result<pid_t> Spawn(Words words) {
        if (is_batch_file(words.front())) words.insert(words.begin(), {"/bin/sh", "--"});
        // A file that stayed open in the child would keep its share claim.
        ::posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
        Words environment = child_environment();
        pid_t id = 0;
        // posix_spawn returns its error instead of setting errno, where last_host_error looks for
        // it.
        errno = ::posix_spawn(&id, words.front().c_str(), &actions_, &attributes_, pointers_to(words).data(),
                              pointers_to(environment).data());
        if (errno != 0) return last_host_error();
        return id;
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

}  // namespace

std::optional<std::string> find_program(std::string_view name) {
    const Words candidates = spellings(std::string(name));
    if (name.find_first_of("/\\") != std::string_view::npos) {
        for (const std::string& candidate : candidates) {
            if (std::string path = host_spelling(candidate); is_runnable(path)) return path;
        }
        return std::nullopt;
    }
    for (const std::string& directory : search_directories()) {
        // The name exactly as given is tried before the other spellings, and all spellings in one
        // directory before the next directory.
        if (std::string exact = host::join(directory, name); is_runnable(exact)) return exact;
        for (const std::string& candidate : candidates) {
            if (auto path = host::resolve(directory, {candidate}); path && is_runnable(*path)) return *path;
        }
    }
    return std::nullopt;
}

Result<Process> Process::Start(const Words& words, const ProcessOptions& options) {
    // Zero means still running, and such a child stays listed. One just reaped, or no longer known
    // to the host, is dropped.
    std::erase_if(abandoned, [](pid_t id) { return ::waitpid(id, nullptr, WNOHANG) != 0; });
    if (words.empty()) return Error::NotFound;

    Spawner spawner;
    if (!options.directory.empty()) {
        const auto directory = host_path(options.directory);
        if (!directory) return directory.status();
        spawner.Enter(*directory);
    }
    if (!options.input_file.empty()) spawner.Open(STDIN_FILENO, options.input_file, O_RDONLY);

    int pipe_ends[2] = {-1, -1};
    if (options.output == ProcessOutput::Collected) {
        if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return last_host_error();
        spawner.Copy(pipe_ends[1], STDOUT_FILENO);
    } else if (options.output == ProcessOutput::Discarded) {
        spawner.Open(STDOUT_FILENO, "/dev/null", O_WRONLY);
    }
    // Must follow the redirection of standard output, as it copies whatever that descriptor is by
    // then.
    if (options.output != ProcessOutput::Shared) spawner.Copy(STDOUT_FILENO, STDERR_FILENO);
    if (options.own_group) spawner.LeadGroup();

    const Result<pid_t> id = spawner.Spawn(words);
    // While this end stayed open here, reading would never reach the end of the output.
    if (pipe_ends[1] >= 0) ::close(pipe_ends[1]);
    // Made before the check for failure, so that its destructor closes the reading end then too;
    // the number 0 tells it that there is no child.
    Process process(id.value_or(0), pipe_ends[0], options.own_group);
    if (!id) return id.status();
    return process;
}

Process::Process(Process&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      output_(std::exchange(other.output_, -1)),
      group_(other.group_),
      end_(other.end_) {}

Process::~Process() {
    if (output_ >= 0) ::close(output_);
    if (id_ != 0 && !Poll()) abandoned.push_back(id_);
}

std::optional<ProcessEnd> Process::Poll() {
    Reap(WNOHANG);
    return end_;
}

void Process::Stop(bool force) {
    // kill with the number 0 would signal this program's own process group.
    if (id_ == 0) return;
    const int signal = force ? SIGKILL : SIGTERM;
    // Once it has been reaped its number may be another's, but its group lives on while any member does.
    if (group_) ::kill(-id_, signal);
    if (!end_) ::kill(id_, signal);
}

// Signal 0 only asks whether the group exists, and EPERM means that it does. A leader that has
// ended but was not yet reaped still counts, so Poll comes first.
bool Process::GroupLives() const {
    return group_ && id_ != 0 && (::kill(-id_, 0) == 0 || errno == EPERM);
}

ProcessEnd Process::Wait(const std::function<void(std::string_view)>& on_output) {
    for (bool open = output_ >= 0; open;) {
        if (Poll()) {
            int pending = 0;
            // What the program wrote before its end is already in the pipe. Only that much is
            // read, because waiting for the end of the pipe could last as long as a child that
            // still holds it.
            if (::ioctl(output_, FIONREAD, &pending) == 0 && pending > 0) Forward(on_output, pending);
            break;
        }
        pollfd readable{output_, POLLIN, 0};
        if (::poll(&readable, 1, kExitCheckMilliseconds) > 0) open = Forward(on_output, kChunk);
    }
    // A signal can interrupt waitpid, which leaves end_ empty, hence the loop.
    while (!end_) {
        Reap(0);
    }
    return *end_;
}

// False at the end of the output.
bool Process::Forward(const std::function<void(std::string_view)>& on_output, size_t limit) {
    // The limit must not be 0, as an empty read counts as the end. An interrupted read hands on
    // nothing but leaves the output open.
    std::string bytes(limit, '\0');
    const ssize_t count = ::read(output_, bytes.data(), limit);
    if (count > 0 && on_output) on_output({bytes.data(), static_cast<size_t>(count)});
    return count > 0 || (count < 0 && errno == EINTR);
}

void Process::Reap(int flags) {
    // After the reaping the number may belong to another process, so it is never waited for again.
    if (end_) return;
    int status = 0;
    const pid_t reaped = ::waitpid(id_, &status, flags);
    if (reaped == id_) {
        // An exit with 3 gives 3 and exited; an end by SIGKILL, which is 9, gives 137 and not
        // exited.
        end_ = WIFEXITED(status) ? ProcessEnd{WEXITSTATUS(status), true}
                                 : ProcessEnd{kSignalBase + WTERMSIG(status)};
    } else if (reaped < 0 && errno != EINTR) {
        end_ = ProcessEnd{kVanished};
    }
}

}  // namespace os
