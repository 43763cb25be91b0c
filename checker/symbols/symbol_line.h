// The kinds of line in symbol files and library descriptions (.DVB), as plain text before scrambling.
// docs/file-formats.md describes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace checker {

// What is known of a file-level name. The values are part of the file format.
namespace linkage {
constexpr std::uint16_t kHasValue = 0x0001;  // defined with an initialiser or a body
constexpr std::uint16_t kReported = 0x0002;  // the reader's own mark
constexpr std::uint16_t kStatic = 0x0008;
constexpr std::uint16_t kDefinition = 0x0020;
constexpr std::uint16_t kRead = 0x0080;
constexpr std::uint16_t kAssigned = 0x0200;
constexpr std::uint16_t kLibraryExtern = 0x1000;  // an extern declaration met while making a library
constexpr std::uint16_t kLibrary = 0x4000;
constexpr std::uint16_t kShared = 0x8000;  // the reader's own mark: another file refers to it
}  // namespace linkage

// As much of a type as a symbol line keeps: no tags, array sizes or parameters.
struct TypeWords {
    std::uint16_t base = 0;
    std::array<std::uint16_t, 12> derivations{};  // outermost first

    bool operator==(const TypeWords&) const = default;
};

struct SymbolLine {
    std::string_view file;
    int shown_line = 0;  // after #line
    int physical_line = 0;
    std::string_view name;
    std::uint16_t flags = 0;
    TypeWords type;

    bool operator==(const SymbolLine&) const = default;
};

// A definition as C text, for the prototype, extern and cross-reference outputs.
struct DeclarationLine {
    bool is_function = false;
    int line = 0;
    std::string_view name;
    std::string_view text;  // with any "static " and the closing ';'

    bool operator==(const DeclarationLine&) const = default;
};

// Opens the section of one module.
struct ModuleLine {
    std::string_view name;

    bool operator==(const ModuleLine&) const = default;
};

using FileLine = std::variant<ModuleLine, DeclarationLine, SymbolLine>;

// The first line of every section, and the keys that scramble it and the rest.
constexpr std::string_view kFormatLine = "DOVIK FORMAT 1.0";
constexpr std::string_view kFormatKey = "Each section opens like this.";
constexpr std::string_view kLineKey = "Names, places and types of symbols";
static_assert(kFormatKey.size() == 29 && kLineKey.size() == 34);

// Each appends plain ASCII, without a line end.
void append_line(std::string& text, const ModuleLine& module);
void append_line(std::string& text, const DeclarationLine& declaration);
void append_line(std::string& text, const SymbolLine& symbol);

// None for a malformed line. The result points into the text, which is decoded in place.
std::optional<FileLine> parse_line(std::span<char> text);

}  // namespace checker
