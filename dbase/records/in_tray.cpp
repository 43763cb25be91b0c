#include "dbase/records/in_tray.h"

#include <algorithm>
#include <optional>

#include "dbase/mail/drop_directory.h"
#include "dbase/store/host.h"
#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "dbase/store/window_files.h"
#include "platform/os/directory.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr char kCaption[] = "Notifications";
constexpr int kItemLines = 4;
constexpr std::size_t kMaxItemLine = 15;
constexpr std::size_t kMaxItemSize = 256;
constexpr int kHeaderLines = 3;

ArrivalWatch item_watch(kItemExtension);

struct NotificationItem {
    std::string project_id;
    std::string sub_project_id;
    int sub_project = 0;
    int record_index = 0;
};

bool is_number(std::string_view text) {
    return std::ranges::all_of(text, is_digit);
}

std::optional<NotificationItem> decode_item(std::string_view bytes) {
    const std::vector<std::string> lines = split(bytes, "\r\n");
    const auto is_too_long = [](const std::string& line) { return line.size() > kMaxItemLine; };
    if (lines.size() != kItemLines || std::ranges::any_of(lines, is_too_long)) return std::nullopt;
    if (!is_plain_name(lines[0]) || !is_plain_name(lines[1]) || !is_number(lines[2]) || !is_number(lines[3]))
        return std::nullopt;
    const NotificationItem item{lines[0], lines[1], leading_int(lines[2]), leading_int(lines[3])};
    if (item.sub_project >= kMaxSubProjects) return std::nullopt;
    return item;
}

os::Result<std::string> insert_into_in_tray(const NotificationItem& item) {
    const os::Result<std::string> path =
        write_intray_header(item.project_id, item.sub_project_id, item.sub_project);
    if (!path) return path;
    const os::Result<std::string> old_text = os::read_file(*path);
    if (!old_text) return old_text;
    std::vector<std::string> lines = split(*old_text, "\r\n");
    if (lines.size() < kHeaderLines) return os::Error::BadFormat;
    lines.insert(lines.begin() + kHeaderLines, std::to_string(item.record_index));
    if (const os::Status saved = os::replace_file(*path, join_texts(lines, "\r\n") + "\r\n"); !saved)
        return saved;
    return path;
}

// One pass over the waiting items. An item is deleted only once its in-tray file has it.
class Collection {
public:
    Collection() {
        recover_dropped_files();
        for (const std::string& path : waiting_files(kItemExtension))
            Take(path);
    }

    const std::vector<std::string>& InTrays() const { return in_trays_; }
    std::size_t LeftBehind() const { return left_behind_; }

    void ReportTrouble() const {
        if (damaged_ > 0) warning_box(kCaption, "%d damaged notifications were discarded.", damaged_);
        if (!failure_)
            warning_box(kCaption, "Some notifications could not be collected: %s.", failure_.Text());
    }

private:
    void Take(const std::string& path) {
        if (os::file_info(path).value_or({}).size > kMaxItemSize) return Discard(path);
        const os::Result<std::string> bytes = os::read_file(path);
        if (!bytes) return Leave(bytes.status());
        const bool is_still_being_written = std::ranges::count(*bytes, '\n') < kItemLines;
        if (is_still_being_written) return Leave({});

        const std::optional<NotificationItem> item = decode_item(*bytes);
        if (!item) return Discard(path);
        const os::Result<std::string> in_tray = insert_into_in_tray(*item);
        if (!in_tray) return Leave(in_tray.status());
        if (std::ranges::none_of(in_trays_, [&](auto& other) { return same_path(other, *in_tray); }))
            in_trays_.push_back(*in_tray);
        Remove(path);
    }

    void Discard(const std::string& path) {
        ++damaged_;
        Remove(path);
    }

    void Remove(const std::string& path) {
        if (const os::Status removed = os::remove_file(path); !removed) Leave(removed);
    }

    void Leave(os::Status reason) {
        ++left_behind_;
        if (!reason) failure_ = reason;
    }

    std::vector<std::string> in_trays_;
    std::size_t left_behind_ = 0;
    int damaged_ = 0;
    os::Status failure_;
};

}  // namespace

os::Status write_notification_item(std::string_view user_id, const ProjectRecord& project, int sub_project,
                                   int record_index) {
    const SubProjectEntry* entry = project.SubProjectAt(sub_project);
    if (!entry) return os::Error::NotFound;
    const os::Result<std::string> directory = make_drop_directory(user_id);
    if (!directory) return directory.status();
    const std::string item = format_text("%s\r\n%s\r\n%d\r\n%ld\r\n", project.id.c_str(), entry->id.c_str(),
                                         sub_project, long{record_index});
    const os::Status written = drop_file(*directory, kItemExtension, item).status();
    if (written && is_current_user(user_id)) {
        notification_merge_flag = true;
        item_watch.ExpectOne();
    }
    return written;
}

os::Result<std::string> write_intray_header(const std::string& project_id, const std::string& sub_project_id,
                                            int sub_project) {
    return ensure_window_file(project_id, sub_project_id, sub_project, kInTrayExtension);
}

bool has_new_notifications() {
    return item_watch.HasGrown();
}

bool collect_notifications(const std::string& in_tray_path) {
    const Collection collection;
    item_watch.SetSeen(collection.LeftBehind());
    for (const std::string& in_tray : collection.InTrays()) {
        host().ReloadInTray(in_tray);
        if (in_tray_path.empty()) host().OpenDocument(in_tray);
    }
    if (!in_tray_path.empty() && file_exists(in_tray_path)) host().OpenDocument(in_tray_path);
    collection.ReportTrouble();
    return !collection.InTrays().empty();
}

}  // namespace dbase
