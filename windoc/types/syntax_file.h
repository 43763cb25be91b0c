// Syntax files, each holding the settings of one file type. The format is in docs/file-formats.md.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/status.h"
#include "windoc/types/file_type_settings.h"

// Sets what the text names, and leaves the rest of `settings` as it is.
void parse_syntax_text(std::string_view text, FileTypeSettings& settings);
std::string make_syntax_text(FileTypeSettings settings);

std::string syntax_file_path(std::string_view directory, std::string_view extension);

// The settings of an extension. A missing file is first made from the defaults, which also serve when
// it can't be made. A file that can't be read gives the settings that the extension has without one, and
// its error in `read`.
FileTypeSettings read_syntax_file(const std::string& path, std::string_view extension,
                                  os::Status* read = nullptr);
os::Status write_syntax_file(const std::string& path, const FileTypeSettings& settings);
