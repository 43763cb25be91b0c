// Files into a record's text store, and out of it.
#pragma once

#include <string>

#include "dbase/records/record_context.h"

namespace dbase {

// Adds the file to a list that has room for it.
Verdict attach_file(const RecordContext& context, std::span<TextRef> attachments, const std::string& path);

// Into the mail directory. The copy gets another name when a different file has its own.
Verdict copy_attachment(const RecordContext& context, const TextRef& attachment, std::string& copy_name);

}  // namespace dbase
