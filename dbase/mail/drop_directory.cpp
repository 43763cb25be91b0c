#include "dbase/mail/drop_directory.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "dbase/mail/mail_record.h"
#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/file.h"
#include "platform/os/lock_file.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr char kOnItsWay[] = "~tp";
constexpr const char* kDroppedExtensions[] = {kMessageExtension, kItemExtension};
// A file is made before its writer can claim it. One this young may be in that moment.
constexpr int kSecondsToClaim = 60;

std::string whole_extension(std::string_view extension) {
    return std::string(extension) + '.' + kOnItsWay;
}

os::Result<std::string> move_to_timed_name(std::string_view directory, std::string_view extension,
                                           const std::string& path) {
    return claim_timed_path(directory, extension,
                            [&](const std::string& target) { return os::rename_file(path, target); });
}

// The extension of what a whole file on its way will be; empty for one that was still being written.
std::string_view kind_on_its_way(std::string_view name) {
    for (const char* extension : kDroppedExtensions) {
        if (ends_with_ignoring_case(name, '.' + whole_extension(extension))) return extension;
    }
    return {};
}

void recover(std::string_view directory, const os::FileInfo& leftover) {
    const std::string path = join_path(directory, leftover.name);
    const std::string_view kind = kind_on_its_way(leftover.name);
    const bool is_young = os::now() - leftover.modified <= kSecondsToClaim;
    if (kind.empty() && is_young) return;
    const os::Result<os::File> unclaimed = os::File::Open(path, {os::Access::Read, os::Share::Exclusive});
    if (!unclaimed || !unclaimed->IsAt(path)) return;
    // Where nobody's claim can be seen, only age tells that the writer is gone.
    if (is_young && !os::claims_are_shown(path)) return;
    if (kind.empty()) {
        static_cast<void>(os::remove_file(path));
    } else {
        static_cast<void>(move_to_timed_name(directory, kind, path));
    }
}

bool is_message(std::string_view name) {
    return ends_with_ignoring_case(name, std::string(".") + kMessageExtension) ||
           ends_with_ignoring_case(name, std::string(".") + kReceivedExtension);
}

// The attached files that the messages in the directory name, in lower case; none when one can't be read.
std::optional<std::set<std::string>> attached_files(std::string_view directory,
                                                    const std::vector<os::FileInfo>& files) {
    std::set<std::string> names;
    for (const os::FileInfo& file : files) {
        if (file.is_directory || !is_message(file.name)) continue;
        const os::Result<std::string> bytes = read_header_bytes(join_path(directory, file.name));
        if (!bytes && bytes.status().IsMissing()) continue;
        const std::optional<MailRecord> header = bytes ? decode_mail_header(*bytes) : std::nullopt;
        if (!header) return std::nullopt;
        for (const std::string& stored : header->attachments) {
            if (const std::optional<std::string> name = usable_attachment_name(stored))
                names.insert(to_lower(*name));
        }
    }
    return names;
}

bool is_young(const os::FileInfo& file) {
    return os::now() - file.modified <= kSecondsToClaim;
}

bool is_held(std::string_view directory, const os::FileInfo& file) {
    const std::string path = join_path(directory, file.name);
    const os::Result<os::File> unheld = os::File::Open(path, {os::Access::Read, os::Share::Exclusive});
    return !unheld || !unheld->IsAt(path);
}

// A file that a writer is still at: one on its way in, or a temporary file of a copy.
bool is_being_written(std::string_view directory, const os::FileInfo& file) {
    if (ends_with_ignoring_case(file.name, std::string(".") + kOnItsWay)) return true;
    return file.is_hidden && (is_young(file) || is_held(directory, file));
}

// An attached file that no message names was left by a sender or a collector that died: the sender stores
// the files before the message that names them, and the collector removes the message before its files.
// While anything is on its way in, a sender may be at work, so nothing is removed until it has arrived.
void remove_orphans(std::string_view directory) {
    const std::vector<os::FileInfo> files = os::find_files(join_path(directory, "*")).value_or({});
    if (std::ranges::any_of(files,
                            [&](const os::FileInfo& file) { return is_being_written(directory, file); }))
        return;
    const std::optional<std::set<std::string>> attached = attached_files(directory, files);
    if (!attached) return;
    for (const os::FileInfo& file : files) {
        const bool is_ours =
            is_message(file.name) || ends_with_ignoring_case(file.name, std::string(".") + kItemExtension);
        if (file.is_directory || is_ours || attached->contains(to_lower(file.name)) || is_young(file) ||
            is_held(directory, file))
            continue;
        static_cast<void>(os::remove_file(join_path(directory, file.name)));
    }
}

}  // namespace

os::Result<std::string> make_drop_directory(std::string_view user_id) {
    const os::Result<std::string> directory = user_directory(user_id);
    if (!directory) return directory;
    if (!directory_exists(session().team_settings.directory)) return os::Error::PathNotFound;
    const os::Status made = make_directories(*directory);
    // Another sender may have been quicker.
    if (!made && !directory_exists(*directory)) return made;
    return directory;
}

os::Result<std::string> drop_file(std::string_view directory, std::string_view extension,
                                  std::string_view contents) {
    os::File file;
    os::Result<std::string> path = claim_timed_path(directory, kOnItsWay, [&](const std::string& partial) {
        os::Result<os::File> made =
            os::File::Open(partial, {os::Access::ReadWrite, os::Share::Exclusive, os::Creation::CreateNew});
        if (made) file = std::move(*made);
        return made.status();
    });
    if (!path) return path;
    os::Status status = file.Write(contents);
    if (status) status = file.Flush();
    for (const std::string& next : {whole_extension(extension), std::string(extension)}) {
        if (!status) break;
        const os::Result<std::string> moved = move_to_timed_name(directory, next, *path);
        if (moved) path = moved;
        status = moved.status();
    }
    if (!status) {
        static_cast<void>(os::remove_file(*path));
        return status;
    }
    // Not reported, since the file is in place by then. Should a crash undo the last rename, the next
    // collection delivers the file all the same.
    static_cast<void>(os::flush_directory(directory));
    return path;
}

os::Result<std::string> read_header_bytes(const std::string& path) {
    os::Result<os::File> file = os::File::Open(path);
    if (!file) return file.status();
    std::string bytes(kMailHeaderLength, '\0');
    const os::Result<std::size_t> read = file->Read(bytes.data(), bytes.size());
    if (!read) return read.status();
    bytes.resize(*read);
    return bytes;
}

void recover_dropped_files() {
    const os::Result<std::string> directory = user_directory(session().team_settings.user_id);
    if (!directory) return;
    for (const os::FileInfo& leftover : os::find_files(join_path(*directory, "*", kOnItsWay)).value_or({})) {
        if (!leftover.is_directory) recover(*directory, leftover);
    }
    os::remove_abandoned_temporaries(*directory, kSecondsToClaim);
    remove_orphans(*directory);
}

std::vector<std::string> waiting_files(std::string_view extension) {
    const os::Result<std::string> directory = user_directory(session().team_settings.user_id);
    if (!directory) return {};
    std::vector<std::string> paths;
    for (const os::FileInfo& file : os::find_files(join_path(*directory, "*", extension)).value_or({})) {
        if (!file.is_directory) paths.push_back(join_path(*directory, file.name));
    }
    return paths;
}

bool ArrivalWatch::HasGrown() {
    const std::size_t count = waiting_files(extension_).size();
    return count > std::exchange(Seen(), count);
}

std::size_t& ArrivalWatch::Seen() {
    const std::string directory = user_directory(session().team_settings.user_id).value_or({});
    if (std::exchange(directory_, directory) != directory) seen_ = 0;
    return seen_;
}

}  // namespace dbase
