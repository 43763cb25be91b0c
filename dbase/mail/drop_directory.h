// The directory in which others leave messages and in-tray items for a user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/status.h"

namespace dbase {

inline constexpr char kMessageExtension[] = "~ml";
inline constexpr char kReceivedExtension[] = "~mi";
inline constexpr char kItemExtension[] = "~it";

// Its path; it is made when missing, but the team directory is not.
os::Result<std::string> make_drop_directory(std::string_view user_id);

// A message or an in-tray item appears under its name from the time ("%08lx" and the extension) only when
// it is whole. On its way it is kept open without sharing, under the names
//   "%08lx.~tp"            while it is being written, and
//   "%08lx.~ml.~tp" (~it)  once it is whole and on disk, until a name from the time is free.
// No attached file ends in ".~tp". Returns the new path.
os::Result<std::string> drop_file(std::string_view directory, std::string_view extension,
                                  std::string_view contents);

// What writers that are gone left on their way into the current user's directory, on this workstation or
// another: a whole file is delivered under a name from the time, and one that was still being written is
// removed. Nobody may have it open, so a live writer's file is never touched.
void recover_dropped_files();

// The start of a message file, as far as it holds the header; shorter while it is being written.
os::Result<std::string> read_header_bytes(const std::string& path);

// The paths of the current user's waiting files of that kind, oldest first.
std::vector<std::string> waiting_files(std::string_view extension);

// Tells when more files of one kind are waiting than the last time.
class ArrivalWatch {
public:
    explicit ArrivalWatch(const char* extension) : extension_(extension) {}

    bool HasGrown();
    // For a file that the user sent to this very directory.
    void ExpectOne() { ++Seen(); }
    // For what was left behind by a collection, and is no news.
    void SetSeen(std::size_t count) { Seen() = count; }

private:
    // Starts again from nothing when the user or the team has changed.
    std::size_t& Seen();

    const char* extension_;
    std::string directory_;
    std::size_t seen_ = 0;
};

}  // namespace dbase
