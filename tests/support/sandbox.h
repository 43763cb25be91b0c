// A private workstation for a test. Every GoogleTest test runs inside a fresh one without asking.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

// A temporary host directory that holds the home directory and drive C:. Programs started meanwhile
// inherit both. The current directory is C:\WORK and the program is C:\DOVIK\DOVIKW.EXE.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

private:
    std::string root_;
};

// The host directory of the sandbox; drive C: is "c" in it.
std::string sandbox_root();

// These take DOS paths, throw when they fail, and are not subject to injected faults.
std::string host_path(std::string_view path);
// Makes the directories too.
void write_file(std::string_view path, std::string_view contents);
std::string read_file(std::string_view path);
bool exists(std::string_view path);
// The host's names in the directory, sorted.
std::vector<std::string> list_directory(std::string_view path);

// These take host paths, such as DOVIK_SOURCE_DIR "/examples" or DOVIK_PROGRAM_DIR "/help".
std::string read_host_file(const std::string& path);
void write_host_file(const std::string& path, std::string_view contents);
// Copies a file, or a directory with all that it holds, to a DOS path.
void copy_from_host(const std::string& from, std::string_view to);

}  // namespace test
