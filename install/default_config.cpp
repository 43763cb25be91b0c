/*
 * Writes dovik.cfg into the install directory as lines of switches, taken from the chosen
 * compiler's row in the vendor table, the paths in Setup and a fixed list of warnings. An existing
 * file is first copied to dovikold.cfg and made writable, and then the new one is written. Each
 * step has to succeed before the next starts, and the first failure ends the work with false.
 */
#include "install/default_config.h"

#include "checker/config/compiler_table.h"
#include "platform/os/directory.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace install {
namespace {

// Each string is written as a line of its own, in this order. A minus right after -w goes with OFF
// in the remark, as in -w-fbr, and its absence with ON, as in -wtri; change the two together.
constexpr const char* kWarningLines[] = {
    "-wtri     # ON  warn about trigraphs",
    "-wcom     # ON  object to nested comments",
    "-winc     # ON  multiply included headers",
    "-w-fbr    # OFF for needs '{'",
    "-w-wbr    # OFF while needs '{'",
    "-w-ibr    # OFF if needs '{'",
    "-w-ebr    # OFF else needs '{'",
    "-w-spc    # OFF advise on spacing",
    "-wiag     # ON  auto aggregate initialise",
    "-w-tye    # OFF warn of typedefing enums",
    "-w-tys    # OFF warn of typedefed structs",
    "-w-typ    # OFF warn of typedefing ptr types",
    "-w-tyb    # OFF typedefing primitive types",
    "-w-tyg    # OFF warn of general typedefs",
    "-wunr     # ON  warn of unreachable code",
    "-wstv     # ON  of passed/returned structs",
    "-welb     # ON  warn of empty loop bodies",
    "-wcon     # ON  warn of constant conditions",
    "-wmxp     # ON  mixing signed/unsigned ptr",
    "-whdr     # ON  warn in user header files",
    "-w-shd    # OFF warn in system header files",
    "-wprn     # ON  warn of misuse of printf",
    "-wcil     # ON  long constants need L",
    "-wenu     # ON  warn of enum misuse",
    "-wpro     # ON  functions need prototypes",
    "-wret     # ON  warn of return misuse",
    "-w-lfb100 # OFF functions > NNN lines",
    "-wsig     # ON  warn of loss of significance",
    "-wlib     # ON  library symbol redefined",
    "-wlnf     # ON  warn of field length > 16",
    "-wreg     # ON  warn of register usage",
    "-wpua     # ON  possible unintended assign",
    "-wbbr     # ON  non-ANSI initializer bracing",
    "-w-nac    # OFF non-ANSI printf conversion",
    "-w-ebb    # OFF allow empty body with {}",
    "-w-scg    # OFF statics matching globals",
};

void write_config_options(File& file, const Setup& setup) {
    // setup.compiler must be a valid row of the vendor table. The same number is written after
    // -KV, so reordering the table changes which compiler the number in an existing file refers
    // to.
    const checker::CompilerVendor& vendor = checker::compiler_vendors()[setup.compiler];
    const auto write_switch = [&file](const char* word, const char* comment) {
        file.Printf("%s\t\t# %s\r\n", word, comment);
    };

    file.Puts("\r\n# Configuration options\r\n");
    file.Printf("-KV%d\t\t# Compiler vendor\r\n", setup.compiler);
    write_switch("-Kc2", "Character constant length");
    write_switch("-Ki32", "Identifier length");
    // This switch and the ones below depend on the vendor's row; a feature the compiler lacks
    // leaves its line out rather than writing a negative form.
    if (vendor.sizeof_in_if) write_switch("-G", "Allow sizeof in #if");
    if (vendor.int_is_32_bits) write_switch("-3", "int is 32 bits");
    // They are on by default, and the plain letter turns them off.
    write_switch(vendor.pseudo_registers ? "-H-" : "-H", "support psuedo registers");
    if (vendor.extern_register) write_switch("-Y", "support 'extern register'");
    // An empty text drops the whole section, heading included, so no bare -D is written. The
    // std::string gives %s a terminated string.
    if (!vendor.macros.empty()) file.Printf("\r\n# Defines\r\n-D%s\r\n", std::string(vendor.macros).c_str());
    file.Printf("\r\n# Include Directories\r\n-I%s\r\n", to_lower(setup.header_directory).c_str());
    file.Printf("\r\n# Libraries and Directories\r\n-l%s\r\n",
                vendor.LibraryPath(setup.install_directory).c_str());
    file.Puts("\r\n# Warning settings:\r\n");
    for (const char* line : kWarningLines) {
        file.Printf("%s\r\n", line);
    }
}

os::Status write_config_file(const std::string& path, const Setup& setup) {
    FileBuff file;
    // A failure to begin is returned at once; after that, the status of Close decides the result.
    if (const os::Status begun = file.Replace(path); !begun) return begun;
    file.Puts("# DOVIK.CFG\r\n# Windows Version\r\n");
    write_config_options(file, setup);
    return file.Close();
}

}  // namespace

bool write_default_config(const Setup& setup) {
    const std::string path = join_path(setup.install_directory, "dovik.cfg");
    const std::string old_path = join_path(setup.install_directory, "dovikold.cfg");
    // Looked up before anything is written, since afterwards the path exists in either case and
    // the steps below need to know about the earlier file.
    const bool had_one = file_exists(path);
    // Copied rather than renamed, so that a failure below leaves the old one in force.
    if (had_one && !check_written(os::copy_file(path, old_path), old_path)) return false;
    // A read-only old file could block its own replacement. The attribute is cleared after the
    // backup has succeeded, so a failed backup leaves the file untouched.
    if (had_one && !check_written(os::set_read_only(path, false), path)) return false;
    if (!check_written(write_config_file(path, setup), path)) return false;
    // Told last, so that the message appears once both the old copy and the new file are in place.
    if (had_one) {
        tell(
            "You have an existing DOVIK.CFG file which has been renamed DOVIKOLD.CFG. "
            "You may wish to examine and/or modify DOVIK.CFG after these changes.");
    }
    return true;
}

}  // namespace install
