#include "winpp/base/path.h"

#include <algorithm>
#include <vector>

#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "winpp/base/text.h"

namespace {

constexpr size_t kDriveLength = 2;

size_t name_start(std::string_view path) {
    return path.rfind('\\') + 1;
}

size_t extension_dot(std::string_view path) {
    return path.find('.', name_start(path));
}

std::string with_default_extension(std::string path, std::string_view extension) {
    return extension_dot(path) == std::string::npos ? set_extension(path, extension) : path;
}

std::string with_backslashes(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '/', '\\');
    return result;
}

std::string as_directory(std::string_view path) {
    return std::string(path) + (path.size() == kDriveLength && os::has_drive_prefix(path) ? "\\" : "");
}

// The drive, then the name of each directory.
std::vector<std::string> directory_steps(std::string_view directory) {
    return split(canonical_path(directory.empty() ? "." : as_directory(directory)), "\\");
}

}  // namespace

std::string file_name_part(std::string_view path) {
    return std::string(path.substr(name_start(path)));
}

std::optional<std::string> file_extension(std::string_view path) {
    const size_t dot = extension_dot(path);
    if (dot == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(dot + 1));
}

std::string directory_part(std::string_view path) {
    return std::string(path.substr(0, path.rfind('\\')));
}

std::string base_name(std::string_view path) {
    return file_name_part(path.substr(0, extension_dot(path)));
}

std::string set_extension(std::string_view path, std::string_view extension) {
    if (extension.starts_with('.')) extension.remove_prefix(1);
    const size_t dot = extension_dot(path);
    std::string result(path.substr(0, dot));
    if (dot != std::string_view::npos || (!extension.empty() && !path.empty())) result += '.';
    return result.append(extension);
}

std::string join_path(std::string_view directory, std::string_view name, std::string_view default_extension) {
    if (directory.empty()) return make_full_path(name, {}, default_extension);
    std::string path(directory);
    if (!path.ends_with('\\')) path += '\\';
    if (name.starts_with('\\')) name.remove_prefix(1);
    return with_default_extension(path.append(name), default_extension);
}

std::string make_full_path(std::string_view name, std::string_view directory,
                           std::string_view default_extension) {
    const std::string path = with_backslashes(name);
    if (os::has_drive_prefix(path)) return with_default_extension(path, default_extension);

    std::string base = directory.empty() ? os::current_directory() : make_full_path(directory);
    if (path.starts_with('\\')) base.resize(kDriveLength);
    return join_path(base, path, default_extension);
}

std::string canonical_path(std::string_view path) {
    return os::full_path(path).value_or(std::string(path));
}

bool same_path(std::string_view a, std::string_view b) {
    return equal_ignoring_case(canonical_path(a), canonical_path(b));
}

std::string relative_path(std::string_view file, std::string_view base_directory) {
    const std::vector<std::string> base = directory_steps(base_directory);
    const std::vector<std::string> target = directory_steps(file.substr(0, name_start(file)));
    const auto [up, down] = std::ranges::mismatch(base, target, equal_ignoring_case);
    if (up == base.begin()) return std::string(file);

    std::string path;
    for (auto step = up; step != base.end(); ++step) {
        path += "..\\";
    }
    for (auto step = down; step != target.end(); ++step) {
        path += *step + '\\';
    }
    return path + file_name_part(file);
}

os::Status change_directory(std::string_view path) {
    return os::set_current_directory(as_directory(path));
}

os::Status make_directories(std::string_view path) {
    // New directories are made as the user spelled them, the way the host keeps names.
    const auto full = os::full_path(as_directory(path));
    if (!full) return full.status();
    std::string made;
    for (const std::string& step : split(*full, "\\")) {
        made += step + '\\';
        const os::Status status = os::make_directory(made);
        const auto info = os::file_info(made);
        if (!info || !info->is_directory) return status ? info.status() : status;
    }
    return {};
}

DirectoryChange::DirectoryChange(std::string_view path)
    : previous_(os::current_directory()), status_(change_directory(path)) {}

DirectoryChange::~DirectoryChange() {
    // When the old directory is gone, the new one is as good a place as any.
    static_cast<void>(os::set_current_directory(previous_));
}
