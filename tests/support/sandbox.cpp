/*
 * Builds a temporary directory tree, points the environment and drive C: at it, and provides file
 * helpers for tests. Those that take DOS paths translate them with host_path first, so a path that
 * can't be translated throws before a file is touched. The constructor works in a fixed order:
 * directories, environment variables, drives, and last the current directory, which lies on the
 * new drive.
 */
#include "tests/support/sandbox.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/os/drives.h"
#include "platform/os/environment.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::string current_root;

}  // namespace

Sandbox::Sandbox() {
    std::string pattern = fs::temp_directory_path() / "dovik-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("can't make " + pattern);
    // The temporary directory may be reached through a symbolic link; the canonical form has none
    // left in it.
    current_root = root_ = fs::canonical(pattern);
    for (const char* directory : {"/home", "/c/work", "/c/dovik"}) {
        fs::create_directories(root_ + directory);
    }
    ::setenv("HOME", (root_ + "/home").c_str(), true);
    // Values inherited from the host would make a test depend on the machine that it runs on.
    for (const char* name :
         {"TEMP", "TMP", "INCLUDE", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        ::unsetenv(name);
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        ::unsetenv((std::string("DOVIK_DRIVE_") + letter).c_str());
    }
    ::setenv("DOVIK_DRIVE_C", (root_ + "/c").c_str(), true);
    // Has to come after the drive variables are set and before C:\WORK is entered.
    os::reload_drives();
    os::set_program_path("C:\\DOVIK\\DOVIKW.EXE");
    if (!os::set_current_directory("C:\\WORK")) throw std::runtime_error("can't enter " + root_);
}

Sandbox::~Sandbox() {
    // With an error code, remove_all reports file system errors there instead of throwing them out
    // of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string sandbox_root() {
    return current_root;
}

std::string host_path(std::string_view path) {
    const auto found = os::host_path(path);
    if (!found) throw std::runtime_error(std::string(path) + ": " + found.status().Text());
    return *found;
}

void write_file(std::string_view path, std::string_view contents) {
    write_host_file(host_path(path), contents);
}

std::string read_file(std::string_view path) {
    return read_host_file(host_path(path));
}

bool exists(std::string_view path) {
    return fs::exists(host_path(path));
}

std::vector<std::string> list_directory(std::string_view path) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(host_path(path))) {
        names.push_back(entry.path().filename());
    }
    // The iterator gives names in no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_host_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("can't read " + path);
    std::ostringstream contents;
    // An empty file sets the fail bit of this stream, but str() still gives the empty string.
    contents << file.rdbuf();
    return std::move(contents).str();
}

void write_host_file(const std::string& path, std::string_view contents) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors here, where they can be thrown; the stream's destructor
    // would drop them.
    if (!file.write(contents.data(), contents.size()).flush())
        throw std::runtime_error("can't write " + path);
}

void copy_from_host(const std::string& from, std::string_view to) {
    const fs::path target = host_path(to);
    fs::create_directories(target.parent_path());
    fs::copy(from, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace test
