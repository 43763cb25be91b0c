// The dialog of the macros that every module starts with, and of those that it starts without.
#pragma once

#include "checker/config/checker_config.h"

class WLWin;

namespace shell {

// Changes the layer's lists at once.
void edit_defines(WLWin& parent, checker::ConfigLayer& layer);

}  // namespace shell
