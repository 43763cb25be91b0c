// The compilers whose dialect the checker can follow, for the options dialog and the setup program.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace checker {

// Defines away the keywords of the 68HC11 compiler; option -G brings them along.
constexpr std::string_view kEmbeddedKeywordDefines = "__TID__=0;zpage=;no_init=;monitor=;non_banked=";

// What a compiler takes beyond C89 that the checker would otherwise refuse. Each row says it for its own
// compiler, so that a program is read as the compiler that builds it reads it.
struct Dialect {
    bool segment_pointers = false;  // _seg pointers, of which one plus a near pointer is a far pointer
    bool cast_is_lvalue = false;    // "(unsigned)u = 1" assigns to u, and "&(T *)p" is the address of p
    bool inline_specifier = false;  // __inline and _inline before a function
    bool base_operator = false;     // "segment :> near pointer" is a far pointer
    bool watcall = false;           // __watcall, a calling convention like __cdecl
    // sizeof and casts in #if are evaluated, as option -G has them evaluated, but without its defines
    bool sizeof_in_if = false;
};

struct CompilerVendor {
    std::string_view name;
    std::string_view directory;  // where it installs itself, without the drive
    std::string_view library;    // its library description, in the program's directory
    std::string_view macros;     // joined by ';'
    bool sizeof_in_if;
    bool int_is_32_bits;
    bool pseudo_registers;
    bool extern_register;
    Dialect dialect;

    // Both in lower case.
    std::string HeaderDirectory(char drive) const;
    std::string LibraryPath(std::string_view program_directory) const;
};

using CompilerVendorTable = std::span<const CompilerVendor>;

// Indexed by OptionRecord::vendor. Configuration files store that number, so rows never move.
CompilerVendorTable compiler_vendors();

// That of the row; a number that names no row gets plain C89 with the keywords that every row knows.
Dialect compiler_dialect(int vendor);

}  // namespace checker
