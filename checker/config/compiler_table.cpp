/*
 * Holds one constant row per compiler, with its install directory, library description, macros and
 * dialect, and turns rows into paths and a stored vendor number into a dialect. The table is
 * static, so the span and the views in it stay valid for the whole run. compiler_dialect reaches
 * the rows through the same span that other code gets, so both count them alike.
 */
#include "checker/config/compiler_table.h"

#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

// The rows that use this dialect leave their own sizeof_in_if flag false, as that one stands for
// option -G and would bring its defines.
constexpr Dialect kBorland{.segment_pointers = true, .cast_is_lvalue = true, .sizeof_in_if = true};
constexpr Dialect kMicrosoft{.cast_is_lvalue = true, .inline_specifier = true};
constexpr Dialect kWatcom{.base_operator = true, .watcall = true};
constexpr Dialect kPlainC{};

// The flags are sizeof in #if, 32-bit int, pseudo registers and extern register; the dialect comes last.
constexpr CompilerVendor kVendors[] = {
    {"TurboC++ 1.0", "TC", "QTCPP10.DVB", "__TURBOC__", false, false, true, false, kBorland},
    {"Borland C++ 3.X", "BORLANDC", "QBCPP31.DVB", "__TURBOC__", false, false, true, false, kBorland},
    {"Borland C++ 4.0X", "BC4", "QBCPP4.DVB", "__TURBOC__", false, false, true, false, kBorland},
    {"Zortech C++ 2.X", "ZTC", "QZTC21.DVB", "__ZTC__", false, false, true, false, kPlainC},
    {"Microsoft C 7.0", "C700", "QMSC70.DVB", "M_I86;MSC_VER=700", false, false, true, false, kMicrosoft},
    {"Microsoft Visual C++", "MSVC", "MVC.DVB", "M_I86", false, false, true, false, kMicrosoft},
    {"QiuckC for Windows", "QCWIN", "QQCWIN.DVB", "M_I86", false, false, true, false, kMicrosoft},
    {"Intel iC86", "IC86", "QIC86.DVB", "selector=_selector", false, true, true, false, kPlainC},
    {"Intel iC96 2.0", "IC96", "QIC96.DVB", "", false, false, false, true, kPlainC},
    {"Archimedes 68HC11", "ARCH", "QHC11.DVB", kEmbeddedKeywordDefines, true, false, false, false, kPlainC},
    {"Mix PowerC", "MIXC", "QMIXC.DVB", "", false, false, false, false, kPlainC},
    {"Watcom C386", "WATCOM", "WCOM.DVB", "", false, true, true, false, kWatcom},
    {"Symantec C++ 6.X", "SC", "SYMC.DVB", "__SC__;__ZTC__;M_I86", false, false, true, false, kPlainC},
    {"Other (like TC 2.0)", "OTHER", "QGEN.DVB", "", false, false, true, false, kPlainC},
};

}  // namespace

std::string CompilerVendor::HeaderDirectory(char drive) const {
    // The parentheses make a string before the drive is added; a char plus a bare literal would be
    // pointer arithmetic. Drive 'C' with "C700" gives "c:\c700\include".
    return to_lower(drive + (":\\" + std::string(directory)) + "\\INCLUDE");
}

std::string CompilerVendor::LibraryPath(std::string_view program_directory) const {
    return to_lower(join_path(program_directory, library));
}

CompilerVendorTable compiler_vendors() {
    return kVendors;
}

Dialect compiler_dialect(int vendor) {
    const CompilerVendorTable vendors = compiler_vendors();
    // The number may come from a file, so it can be anything. The sign is tested before the cast,
    // which would turn -1 into a huge index. With 14 rows, 0 to 13 are valid.
    const bool names_row = vendor >= 0 && static_cast<std::size_t>(vendor) < vendors.size();
    return names_row ? vendors[static_cast<std::size_t>(vendor)].dialect : kPlainC;
}

}  // namespace checker
