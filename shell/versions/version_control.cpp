#include "shell/versions/version_control.h"

#include <tuple>

#include "platform/os/directory.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "platform/ui/dialog.h"
#include "shell/tools/win_call.h"
#include "windoc/document/refresh_flags.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

constexpr int kNotFound = static_cast<int>(os::Error::NotFound);

// The last answer holds until a command runs or somebody else changes the archive.
struct Query {
    std::string file;
    os::FileInfo archive;
    ArchiveInfo info;

    bool Covers(const std::string& other_file, const os::FileInfo& other) const {
        return same_path(file, other_file) && std::tie(archive.id, archive.modified, archive.size) ==
                                                  std::tie(other.id, other.modified, other.size);
    }
};
std::optional<Query> last_query;
// What the last tool that failed said last, for the box that reports the failure.
std::string failed_tool_said;
constexpr int kToolLinesShown = 4;

std::string tools_temp_directory() {
    constexpr std::size_t kRootLength = sizeof "C:\\" - 1;
    std::string directory = os::temp_directory();
    if (directory.size() <= kRootLength) directory = "C:\\TEMP";
    // Without it the command fails, and says so.
    static_cast<void>(make_directories(directory));
    return directory;
}

std::string name_argument(const std::string& file) {
    return os::as_file_argument(host_file_name(file));
}

std::string archive_argument(const std::string& file) {
    return os::as_file_argument(
        relative_path(find_archive_path(vc_settings, file), directory_part(file) + '\\'));
}

// The working file as it stood before a tool ran. A tool that fails may still have written over it or
// changed its mode, and then it is put back.
class WorkingFileCopy {
public:
    explicit WorkingFileCopy(std::string file) : file_(std::move(file)), info_(os::file_info(file_)) {
        if (info_ && !info_->is_directory) bytes_ = os::read_file(file_).value_or(std::string());
    }

    void Restore() const {
        if (!bytes_) return;
        if (os::read_file(file_).value_or(std::string()) != *bytes_ || !os::file_info(file_)) {
            static_cast<void>(os::set_read_only(file_, false));
            static_cast<void>(os::replace_file(file_, *bytes_));
        }
        static_cast<void>(os::set_read_only(file_, info_->is_read_only));
    }

private:
    std::string file_;
    os::Result<os::FileInfo> info_;
    std::optional<std::string> bytes_;
};

// Others may write in TEMP, where the reports are: one that is a link is not the tool's.
os::Result<std::string> read_report(const std::string& report) {
    os::Result<os::File> file = os::File::Open(report, {.links = os::Links::Refuse});
    return file ? file->ReadRest() : file.status();
}

std::string tool_log_path() {
    return join_path(os::temp_directory(), "VERSION.~LG");
}

std::string last_lines(std::string_view text, int count) {
    std::vector<std::string> lines = split(text, "\r\n");
    if (std::ssize(lines) > count) lines.erase(lines.begin(), lines.end() - count);
    std::string kept;
    for (const std::string& line : lines) {
        kept += (kept.empty() ? "" : "\n") + line;
    }
    return kept;
}

int run_tool_as_told(const std::string& command, const std::string& file, ToolCommand& tool) {
    // Some modal dialog must be up, or the user could close the very window that is being saved.
    if (ui::is_modal_open()) return win_spawn(tool);
    return run_in_dos_dialog(to_lower(command + ' ' + archive_argument(file)), tool);
}

// Runs one of the configured commands in the file's directory, and returns its exit status.
int run_tool(const std::string& command, const std::string& file, const os::Words& arguments,
             const std::string& input_file = {}) {
    last_query.reset();
    failed_tool_said.clear();
    bar_refresh_flag = true;
    const std::optional<std::string> program = find_in_path(command);
    if (!program) return kNotFound;

    ToolCommand tool{os::split_command(command), directory_part(file), vc_settings.minimize};
    tool.words.front() = *program;
    tool.words.insert(tool.words.end(), arguments.begin(), arguments.end());
    if (!input_file.empty()) tool.words.insert(tool.words.begin(), '-' + input_file);
    const WorkingFileCopy before(file);
    // What the tool writes on the console is kept there, and says why it failed.
    const bool log_is_ours = remove_old_output(tool_log_path());
    const int status = run_tool_as_told(command, file, tool);
    if (status != 0) {
        before.Restore();
        if (log_is_ours)
            failed_tool_said = last_lines(read_report(tool_log_path()).value_or(""), kToolLinesShown);
    }
    return status;
}

// For the commands that leave a report, which must be this run's.
int run_for_report(const std::string& command, const std::string& file, const os::Words& arguments,
                   const std::string& report) {
    if (!remove_old_output(report)) return static_cast<int>(os::Error::AccessDenied);
    const int status = run_tool(command, file, arguments);
    const os::Status left = os::File::Open(report, {.links = os::Links::Refuse}).status();
    return status == 0 ? static_cast<int>(left.error()) : status;
}

// The failure's box ends with the failed tool's last lines.
template <class... Values>
void report_failure(const char* caption, const char* format, const Values&... values) {
    std::string text = format_text(format, values...);
    if (!failed_tool_said.empty()) text += "\n\n" + failed_tool_said;
    show_message(caption, Icon::Stop, "%s", text.c_str());
}

bool succeeded(bool success, const char* caption, const char* format, const std::string& file) {
    if (!success) report_failure(caption, format, file.c_str());
    return success;
}

std::optional<ArchiveInfo> get_archive_info(const std::string& file, const os::FileInfo& archive) {
    if (last_query && last_query->Covers(file, archive)) return last_query->info;
    if (check_redirector()) return std::nullopt;

    const std::string directory = tools_temp_directory();
    const std::string report = join_path(directory, "versinfo.log");
    int status = run_for_report(vc_settings.information, file, {directory, archive_argument(file)}, report);
    const os::Result<std::string> text = read_report(report);
    if (status == 0) status = static_cast<int>(text.error());
    if (status != 0) {
        report_failure("Open", "Error %d getting archive information on '%s'.", status, file.c_str());
        return std::nullopt;
    }
    last_query = Query{file, archive, parse_archive_info(*text)};
    return last_query->info;
}

bool is_locked_by_me(const std::string& locker) {
    return equal_ignoring_case(locker, vc_settings.user_name);
}

// Every line ends in CR LF: for RCS a bare "." would end the comment. The name is one that no file has yet.
std::optional<std::string> write_comment_file(const std::string& comment) {
    std::string text;
    for (const char c : comment.ends_with('\n') ? comment : comment + '\n') {
        if (c != '\r') text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    for (int number = 0;; ++number) {
        const std::string path = join_path(tools_temp_directory(), format_text("c%.0d.l", number));
        os::Result<os::File> file = os::File::Open(path, os::kCreateNew);
        if (file.error() == os::Error::Exists) continue;
        if (file && file->Write(text) && file->Close()) return path;
        if (file) static_cast<void>(os::remove_file(path));
        return std::nullopt;
    }
}

// The differences command's report, by its path, and the command's exit status.
std::pair<std::string, int> run_differences(const std::string& file) {
    const std::string directory = tools_temp_directory();
    std::string report = join_path(directory, "diff.log");
    const int status = run_for_report(vc_settings.differences, file,
                                      {directory, name_argument(file), archive_argument(file)}, report);
    return {std::move(report), status};
}

// RCS's unlock puts the archived revision in place of the working file; PVCS's only gives the lock up.
// When the differences can't be had, the file may hold changes as well.
bool holds_unchecked_changes(const std::string& file) {
    if (vc_settings.pvcs_rule) return false;
    const auto [report, status] = run_differences(file);
    // Not os::read_file: a link may have taken the report's place since the run looked at it.
    const os::Result<std::string> text = read_report(report);
    static_cast<void>(os::remove_file(report));
    return status != 0 || !text || !text->empty();
}

bool store(const std::string& command, const std::string& file, const os::Words& arguments,
           const std::string& comment) {
    if (check_redirector()) return false;
    const std::optional<std::string> comment_file = write_comment_file(comment);
    const bool stored = comment_file &&
                        make_directories(directory_part(find_archive_path(vc_settings, file))) &&
                        run_tool(command, file, arguments, *comment_file) == 0;
    if (comment_file) static_cast<void>(os::remove_file(*comment_file));
    if (stored) set_writable(file, false);
    return succeeded(stored, "Save", "Error checking in '%s'.", file);
}

}  // namespace

ArchiveStatus get_archive_state(const std::string& file) {
    const auto archive = os::file_info(find_archive_path(vc_settings, file));
    if (!archive || archive->is_directory) return {ArchiveState::NoArchive};
    const std::optional<ArchiveInfo> info = get_archive_info(file, *archive);
    if (!info) return {ArchiveState::Unknown};
    if (info->locker.empty()) return {ArchiveState::Unlocked, *info};
    return {is_locked_by_me(info->locker) ? ArchiveState::LockedByMe : ArchiveState::LockedByOther, *info};
}

bool check_out_for_edit(const std::string& file) {
    if (check_redirector()) return false;
    const int status = run_tool(vc_settings.get, file, {archive_argument(file)});
    return succeeded(status == 0, "Check Out", "Error checking out '%s'.", file);
}

bool unlock_file(const std::string& file) {
    const ArchiveStatus status = get_archive_state(file);
    switch (status.state) {
    case ArchiveState::Unknown: return false;
    case ArchiveState::NoArchive: return true;
    case ArchiveState::Unlocked:
        return succeeded(false, "Unlock", "Can't unlock because '%s' is not locked.", file);
    case ArchiveState::LockedByOther:
        show_message("Unlock", Icon::Stop, "Can't unlock because '%s' is locked by %s.", file.c_str(),
                     status.info.locker.c_str());
        return false;
    case ArchiveState::LockedByMe: break;
    }
    if (check_redirector()) return false;
    if (holds_unchecked_changes(file) &&
        show_message(
            "Unlock", {Buttons::YesNo, Icon::None, kNoByDefault},
            "'%s' holds changes that are not checked in. Removing the lock puts the archived revision "
            "in their place. Remove the lock and lose the changes?",
            file.c_str()) != Answer::Yes) {
        return false;
    }
    const int result = run_tool(vc_settings.unget, file, {archive_argument(file)});
    set_writable(file, false);
    return succeeded(result == 0, "Unlock", "Error removing the lock on '%s'.", file);
}

bool put_revision(const std::string& file, const std::string& comment) {
    return store(vc_settings.put, file, {find_archive_path(vc_settings, file)}, comment);
}

bool create_archive(const std::string& file, const std::string& comment) {
    const std::string directory = directory_part(find_archive_path(vc_settings, file));
    return store(vc_settings.new_archive, file, {directory, name_argument(file)}, comment);
}

bool delete_revision(const std::string& file, const std::string& revision) {
    if (check_redirector()) return false;
    const int status =
        run_tool(vc_settings.delete_revision, file, {archive_argument(file), revision, name_argument(file)});
    return succeeded(status == 0, "Delete Revision", "Error deleting the revision of '%s'.", file);
}

std::optional<std::string> collect_differences(const std::string& file) {
    if (check_redirector()) return std::nullopt;
    auto [report, status] = run_differences(file);
    if (!succeeded(status == 0, "Show Differences", "Error collecting the differences of '%s'.", file))
        return std::nullopt;
    return report;
}

void set_writable(const std::string& file, bool writable) {
    static_cast<void>(os::set_read_only(file, !writable));
}

}  // namespace shell
