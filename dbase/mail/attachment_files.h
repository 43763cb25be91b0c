// The names under which attached files travel and are kept. A name may come from anybody, so it is never
// allowed to lead out of its directory, to replace a file there, or to pass for one of the program's own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace dbase {

inline constexpr char kTooManyAttachments[] = "Can't have more than 16 attached files.";

// "mail" in the program's directory, which is made when missing.
os::Result<std::string> make_mail_directory();
std::string mail_directory();

bool is_safe_attachment_name(std::string_view name);

// The file's own name in lower case, changed as little as it takes to be safe.
std::string attachment_name_of(std::string_view path);

// The name, or else the first of "name~1.ext", "name~2.ext" and so on that fits and is not taken.
std::string unique_name(const std::string& name, std::size_t max_length,
                        const std::function<bool(const std::string&)>& is_taken);

// What to do about a file of that name with the very same contents.
enum class IdenticalFile { Share, KeepApart };

// Makes a new file, whole or not at all, and returns the name that it got.
os::Result<std::string> store_attachment(const std::string& directory, const std::string& name,
                                         std::size_t max_length, std::string_view contents,
                                         IdenticalFile identical);

}  // namespace dbase
