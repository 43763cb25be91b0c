/*
 * Finds the running program's DOS path, reads environment variables and ends the process. The
 * program's path is worked out on first use and then kept, unless set_program_path replaces it.
 */
#include "platform/os/environment.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/os/ascii.h"
#include "platform/os/drives.h"

namespace os {
namespace {

std::string find_own_program() {
    char link[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
    // readlink adds no terminating zero, so the length delimits the text; a failure gives an empty
    // path.
    const std::string path = length > 0 ? dos_path({link, static_cast<size_t>(length)}).value_or("") : "";
    if (path.empty()) return path;

    const size_t name_start = path.rfind('\\') + 1;
    const std::string name = to_upper(path.substr(name_start));
    // "Z:\opt\dovik\dovikw" becomes "Z:\opt\dovik\DOVIKW.EXE"; a name that ends in ".exe" gets no
    // second one.
    return path.substr(0, name_start) + name + (name.ends_with(".EXE") ? "" : ".EXE");
}

std::string& own_program() {
    static std::string& path = *new std::string(find_own_program());
    return path;
}

}  // namespace

std::string program_path() {
    return own_program();
}

std::string program_directory() {
    return own_program().substr(0, own_program().rfind('\\'));
}

void set_program_path(std::string_view path) {
    own_program() = path;
}

std::optional<std::string> environment_variable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return value;
}

std::string temp_directory() {
    for (const char* name : {"TEMP", "TMP"}) {
        const auto directory = path_from_argument(environment_variable(name).value_or(""));
        if (directory) return *directory;
    }
    return "C:\\TEMP";
}

void exit_program(int code) {
    // _Exit needn't write out buffered output, so that is done first.
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace os
