// Gives the sandbox's workbench the redirector and the batch files that are shipped with it.
#pragma once

#include <string>

#include "tests/support/sandbox.h"

namespace test {

inline void install_tools() {
    for (const std::string name : {"zarp", "rinfo.bat", "rinit.bat", "rdiff.bat", "rdel.bat"}) {
        copy_from_host(DOVIK_PROGRAM_DIR "/" + name, "C:\\DOVIK\\" + name);
    }
}

}  // namespace test
