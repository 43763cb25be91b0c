// The real programs, in a directory of the test's own, since they keep their settings beside themselves.
#pragma once

#include <string>

#include "tests/support/sandbox.h"

namespace test {

// Returns the host's path of the workbench.
inline std::string copy_programs() {
    for (const std::string& name : list_directory("Z:" DOVIK_PROGRAM_DIR)) {
        const bool is_the_developers =
            name == "dovikw.ini" || name == "dovik.cfg" || name == "heap.log" || name.ends_with(".syn");
        if (!is_the_developers) copy_from_host(DOVIK_PROGRAM_DIR "/" + name, "C:\\DOVIK\\" + name);
    }
    copy_from_host(DOVIK_SOURCE_DIR "/image/dovikw.ini", "C:\\DOVIK\\dovikw.ini");
    return host_path("C:\\DOVIK\\DOVIKW.EXE");
}

}  // namespace test
