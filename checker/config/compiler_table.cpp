#include "checker/config/compiler_table.h"

#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

// The flags are sizeof in #if, 32-bit int, pseudo registers and extern register.
constexpr CompilerVendor kVendors[] = {
    {"TurboC++ 1.0", "TC", "QTCPP10.DVB", "__TURBOC__", false, false, true, false},
    {"Borland C++ 3.X", "BORLANDC", "QBCPP31.DVB", "__TURBOC__", false, false, true, false},
    {"Borland C++ 4.0X", "BC4", "QBCPP4.DVB", "__TURBOC__", false, false, true, false},
    {"Zortech C++ 2.X", "ZTC", "QZTC21.DVB", "__ZTC__", false, false, true, false},
    {"Microsoft C 7.0", "C700", "QMSC70.DVB", "M_I86;MSC_VER=700", false, false, true, false},
    {"Microsoft Visual C++", "MSVC", "MVC.DVB", "M_I86", false, false, true, false},
    {"QiuckC for Windows", "QCWIN", "QQCWIN.DVB", "M_I86", false, false, true, false},
    {"Intel iC86", "IC86", "QIC86.DVB", "selector=_selector", false, true, true, false},
    {"Intel iC96 2.0", "IC96", "QIC96.DVB", "", false, false, false, true},
    {"Archimedes 68HC11", "ARCH", "QHC11.DVB", kEmbeddedKeywordDefines, true, false, false, false},
    {"Mix PowerC", "MIXC", "QMIXC.DVB", "", false, false, false, false},
    {"Watcom C386", "WATCOM", "WCOM.DVB", "", false, true, true, false},
    {"Symantec C++ 6.X", "SC", "SYMC.DVB", "__SC__;__ZTC__;M_I86", false, false, true, false},
    {"Other (like TC 2.0)", "OTHER", "QGEN.DVB", "", false, false, true, false},
};

}  // namespace

std::string CompilerVendor::HeaderDirectory(char drive) const {
    return to_lower(drive + (":\\" + std::string(directory)) + "\\INCLUDE");
}

std::string CompilerVendor::LibraryPath(std::string_view program_directory) const {
    return to_lower(join_path(program_directory, library));
}

CompilerVendorTable compiler_vendors() {
    return kVendors;
}

}  // namespace checker
