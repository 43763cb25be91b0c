// The compilers whose dialect the checker can follow, for the options dialog and the setup program.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace checker {

// Defines away the keywords of the 68HC11 compiler; option -G brings them along.
constexpr std::string_view kEmbeddedKeywordDefines = "__TID__=0;zpage=;no_init=;monitor=;non_banked=";

struct CompilerVendor {
    std::string_view name;
    std::string_view directory;  // where it installs itself, without the drive
    std::string_view library;    // its library description, in the program's directory
    std::string_view macros;     // joined by ';'
    bool sizeof_in_if;
    bool int_is_32_bits;
    bool pseudo_registers;
    bool extern_register;

    // Both in lower case.
    std::string HeaderDirectory(char drive) const;
    std::string LibraryPath(std::string_view program_directory) const;
};

using CompilerVendorTable = std::span<const CompilerVendor>;

// Indexed by OptionRecord::vendor. Configuration files store that number, so rows never move.
CompilerVendorTable compiler_vendors();

}  // namespace checker
