// The checker without a window, for tests and benchmarks. It reads no DOVIK.CFG, and takes the current
// directory as the base directory.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/job.h"
#include "platform/os/drives.h"
#include "platform/os/fault_trap.h"
#include "winpp/base/heap.h"
#include "winpp/base/operation.h"

namespace {

constexpr int kExitClean = 0;
constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutOfMemory = 3;

constexpr const char* kUsage =
    "usage: run_checker [--preprocess OUT | --prototypes OUT | --dependencies OUT] [option words] FILE...\n";

using Operation = void (checker::CheckerJob::*)(std::string_view output);

struct Mode {
    std::string_view word;
    Operation operation;
};

constexpr Mode kModes[] = {
    {"--preprocess", &checker::CheckerJob::Preprocess},
    {"--prototypes", &checker::CheckerJob::Check},
    {"--dependencies", &checker::CheckerJob::WriteDependencies},
};

struct Request {
    Operation operation = &checker::CheckerJob::Check;
    std::string output;
    std::vector<std::string> option_words;
    std::vector<std::string> files;
};

// A path without a DOS form is passed on as it is, for the checker to report.
std::string to_dos(std::string_view path) {
    return os::path_from_argument(path).value_or(std::string(path));
}

// Whether the name in the word starts at the slash: right after the letter, after the marks that some
// options take, or after the ':' of -R. Elsewhere a ':' before the slash follows a drive, as in -Iz:/usr.
bool name_starts_at(std::string_view word, std::size_t slash) {
    if (slash == 2) return true;
    const char before = word[slash - 1];
    if (word[1] == 'R' || word[1] == 'r') return before == ':' && word.find(':') == slash - 1;
    return std::string_view("$=+-").find(before) != word.npos;
}

// The option words that name a file or directory end in it, so a host path runs from the first '/' on.
std::string option_with_dos_path(std::string_view word) {
    const std::size_t slash = word.find('/');
    const bool takes_path = word.size() > 2 && std::string_view("IilLEMmPpRrVvX").find(word[1]) != word.npos;
    if (!takes_path || slash == word.npos) return std::string(word);
    if (!name_starts_at(word, slash) || !os::is_host_path(word.substr(slash))) return std::string(word);
    return std::string(word.substr(0, slash)) + to_dos(word.substr(slash));
}

const Mode* find_mode(std::string_view word) {
    for (const Mode& mode : kModes) {
        if (mode.word == word) return &mode;
    }
    return nullptr;
}

std::optional<Request> parse_arguments(const std::vector<std::string_view>& words) {
    Request request;
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string_view word = words[index];
        if (word.starts_with("--")) {
            const Mode* const mode = find_mode(word);
            if (!mode || !request.output.empty() || ++index == words.size()) return std::nullopt;
            request.operation = mode->operation;
            request.output = to_dos(words[index]);
        } else if (word.starts_with('-')) {
            request.option_words.push_back(option_with_dos_path(word));
        } else {
            request.files.push_back(to_dos(word));
        }
    }
    if (request.files.empty()) return std::nullopt;
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Request> request = parse_arguments({argv + 1, argv + argc});
    if (!request) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    // Without a DOS path of its own the base directory would be some other one.
    if (const auto here = os::dos_path("."); !here) {
        std::fprintf(stderr, "run_checker: the current directory has no DOS path: %s\n",
                     here.status().Text());
        return kExitUsage;
    }
    set_heap_check_on_free(false);
    if (!os::install_fault_trap()) std::fputs("run_checker: faults will not be trapped\n", stderr);

    checker::MessageList messages;
    checker::CheckerConfig config;
    set_out_of_memory_report([] { std::fputs("run_checker: out of memory\n", stderr); });
    const bool ran = run_operation([&] {
        checker::CheckerJob job(request->option_words, request->files, messages, {}, os::current_directory(),
                                "", &config);
        (job.*request->operation)(request->output);
    });

    for (const checker::MessageEntry& entry : messages.Entries()) {
        std::fwrite(entry.text.data(), 1, entry.text.size(), stdout);
        std::fputc('\n', stdout);
    }
    if (!ran) return kExitOutOfMemory;
    return messages.RunErrors() == 0 ? kExitClean : kExitErrors;
}
