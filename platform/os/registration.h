// The registration database: which class of document an extension stands for, and how each class is
// opened. It belongs to drive C:; the host's own associations are left alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace os {

// Keys are paths below HKEY_CLASSES_ROOT, such as ".C" or "txtfile\shell\open\command", in any case.
std::optional<std::string> class_key_value(std::string_view key);
Status set_class_key(std::string_view key, std::string_view value);

// Points the extension at a class of document in the database, and at the program in WIN.INI.
Status associate_extension(std::string_view extension, std::string_view document_class,
                           std::string_view program);

}  // namespace os
