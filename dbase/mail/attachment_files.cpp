/*
 * Turns a path into a name fit for a shared directory and stores contents there without replacing
 * a file. attachment_name_of makes the name, and store_attachment refuses one that
 * is_safe_attachment_name rejects. To store, unique_name asks whether a candidate is taken, and
 * the answer comes from trying to create it, so choosing a name and making the file are one step.
 */
#include "dbase/mail/attachment_files.h"

#include <algorithm>

#include "dbase/store/team_files.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

// Files that end like this are acted on when they turn up in a drop directory or the mail directory.
constexpr std::string_view kOwnEndings[] = {".~ml", ".~mi", ".~it", ".~fl", ".~tx", ".~tp"};
constexpr std::size_t kOwnExtensionLength = 3;
// Counts the dot: '.docx' is kept behind the number, while a longer ending is treated as part of
// the stem.
constexpr std::size_t kLongestKeptEnding = 5;
constexpr char kSubstitute = '_';

bool has_own_ending(std::string_view name) {
    return std::ranges::any_of(
        kOwnEndings, [&](std::string_view ending) { return ends_with_ignoring_case(name, ending); });
}

// With 'report.docx', 1 and 12, the tail '~1.docx' takes 7 characters and leaves 5 for the stem:
// 'repor~1.docx'. The inner min keeps the subtraction from wrapping below zero; a tail longer than
// max_length is returned whole.
std::string numbered_name(const std::string& name, int number, std::size_t max_length) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.size() - dot > kLongestKeptEnding) dot = name.size();
    const std::string tail = format_text("~%d", number) + name.substr(dot);
    return name.substr(0, std::min(dot, max_length - std::min(max_length, tail.size()))) + tail;
}

}  // namespace

std::string mail_directory() {
    return join_path(os::program_directory(), "mail");
}

os::Result<std::string> make_mail_directory() {
    if (const os::Status made = make_directories(mail_directory()); !made) return made;
    return mail_directory();
}

bool is_safe_attachment_name(std::string_view name) {
    return is_plain_file_name(name) && !name.ends_with('.') && !name.ends_with(' ') && !has_own_ending(name);
}

std::string attachment_name_of(std::string_view path) {
    std::string name = to_lower(path.substr(path.find_last_of("\\/:") + 1));
    if (name.empty()) return {kSubstitute};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool is_last = i + 1 == name.size();
        const bool is_bad_dot = name[i] == '.' && (is_last || name[i + 1] == '.');
        // The 'a' in front lets each character be judged by itself. In 'a..b' only the first dot
        // is bad, which gives 'a_.b'.
        if (is_bad_dot || (is_last && name[i] == ' ') || !is_plain_file_name(std::string{'a', name[i]}))
            name[i] = kSubstitute;
    }
    // Replaces the '~', so 'x.~ml' becomes 'x._ml'. This relies on every own ending having three
    // characters after its dot.
    if (has_own_ending(name)) name[name.size() - kOwnExtensionLength] = kSubstitute;
    return name;
}

std::string unique_name(const std::string& name, std::size_t max_length,
                        const std::function<bool(const std::string&)>& is_taken) {
    if (name.size() <= max_length && !is_taken(name)) return name;
    for (int number = 1;; ++number) {
        const std::string candidate = numbered_name(name, number, max_length);
        if (!is_taken(candidate)) return candidate;
    }
}

os::Result<std::string> store_attachment(const std::string& directory, const std::string& name,
                                         std::size_t max_length, std::string_view contents,
                                         IdenticalFile identical) {
    if (!is_safe_attachment_name(name)) return os::Error::BadName;
    os::Status status;
    // Trying to create the file is the only test of a name that holds against other workstations.
    const std::string stored = unique_name(name, max_length, [&](const std::string& candidate) {
        const std::string path = join_path(directory, candidate);
        status = create_whole_file(path, contents);
        // Any other result, good or bad, ends the search; an error is returned after it.
        if (status.error() != os::Error::Exists) return false;
        // Cleared because sharing an identical file ends the search as a success, which a leftover
        // Exists would turn into a failure.
        status = {};
        if (identical == IdenticalFile::KeepApart) return true;
        const os::Result<std::string> existing = os::read_file(path);
        return !existing || *existing != contents;
    });
    if (!status) return status;
    return stored;
}

}  // namespace dbase
