// The last pass of a lint run: checks the modules against each other and against the libraries, and writes
// the prototype, extern and cross-reference outputs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace checker {

class CheckerConfig;
class MessageList;
struct OutputNames;

// Where an output goes, and what becomes of a symbolic link at its name.
struct OutputTarget {
    std::string path;
    os::LinkAtName link = os::LinkAtName::Follow;
};

// Where an output named by an option word may go, if anywhere; the member is null for a name that no
// option word gave.
using OutputPlace =
    std::function<std::optional<OutputTarget>(std::string OutputNames::*option, std::string_view name)>;

struct LibrariesPass {
    const CheckerConfig& config;
    MessageList& messages;
    std::string base_directory;
    std::string prototype_path;  // empty for the one that -p names, if any

    // Told the display name of the pass, and of each file it reads. Either may be empty.
    std::function<void(const std::string&)> module_started;
    std::function<void(const std::string&)> reading_file;

    // Told the path of each output that could not be written, and why.
    std::function<void(const std::string&, os::Status)> write_failed;
    // Empty where each output may go wherever it is named.
    OutputPlace output_place;
};

// Whether anything will read the declaration lines of this run's symbol file.
bool needs_declaration_lines(const LibrariesPass& pass);

// Returns, without throwing, as soon as a message of its own finds the list's stop flag set.
void check_libraries(const LibrariesPass& pass, std::string_view symbol_file_path);

}  // namespace checker
