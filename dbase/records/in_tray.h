// In-tray items: the small files by which a user's attention is drawn to a record, and their way from that
// user's drop directory into the files of the in-tray windows (docs/file-formats.md).
#pragma once

#include <string>
#include <string_view>

#include "dbase/store/user_records.h"
#include "platform/os/status.h"

namespace dbase {

// The in-tray windows count themselves here as they open and close.
inline int intray_frame_count = 0;
// Raised when an item is written for the current user: open in-tray windows then take it in unasked.
inline bool notification_merge_flag = false;

os::Status write_notification_item(std::string_view user_id, const ProjectRecord& project, int sub_project,
                                   int record_index);

// Returns the in-tray file's path, having made it with its header lines when it was missing.
os::Result<std::string> write_intray_header(const std::string& project_id, const std::string& sub_project_id,
                                            int sub_project);

// Whether more items are waiting than when this was last asked.
bool has_new_notifications();

// Moves the waiting items into their in-tray files, and returns whether there were any. Every window of such
// a file is reloaded (Host::ReloadInTray). The in-tray of that path is brought up, or without a path all
// that received items. Needs no login, and reports its own failures.
bool collect_notifications(const std::string& in_tray_path = {});

}  // namespace dbase
