// The main dialog of the checker's options, for DOVIK.CFG or for one project.
#pragma once

#include <string>

#include "checker/config/checker_config.h"

class WLWin;

namespace shell {

void lint_options(WLWin& parent);

// `config` is the project as it stands. True when the user saved, which has then written the file.
bool edit_project_options(WLWin& parent, const std::string& project_path,
                          const checker::CheckerConfig& config, bool writable);

}  // namespace shell
