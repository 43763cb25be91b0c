// Everything that the user can set for one file type; the contents of its syntax file.
#pragma once

#include <cstdint>
#include <string>

#include "windoc/text/syntax_settings.h"

// The bits of a type's flags that have a check box. The flags become those of the type's views.
namespace file_type_flag {
constexpr uint32_t kKeywordMacros = 0x100;
constexpr uint32_t kExpandOnSpace = 0x200;
constexpr uint32_t kSourceChecking = 0x1000;
constexpr uint32_t kPreprocessing = 0x8000;
constexpr uint32_t kFunctionSearch = 0x20000;
constexpr uint32_t kDosCommand = 0x40000;
constexpr uint32_t kAll =
    kKeywordMacros | kExpandOnSpace | kSourceChecking | kPreprocessing | kFunctionSearch | kDosCommand;
}  // namespace file_type_flag

struct DosCommandSettings {
    static constexpr size_t kMaxCommand = 127;

    bool enabled = false;
    std::string command;
    bool minimize = false;
    bool background = false;
    bool get_log = false;
    bool ask_parameters = false;
};

struct FileTypeSettings {
    std::string extensions;  // "CPP;C;H"; the first names the syntax file
    std::string format = "Untitled-%d";
    std::string description = "Default Editor ";
    std::string filter = "Text Files  (*.TXT),*.TXT@Any Files (*.*),*.*";
    uint32_t flags = 0;
    SyntaxSettings syntax;
    DosCommandSettings dos;

    uint32_t ViewFlags() const { return flags | (dos.enabled ? file_type_flag::kDosCommand : 0); }
};
