// The dialog that asks where to install, for which compiler, and where its headers are.
#pragma once

#include "install/setup.h"

class WLWin;

namespace install {

// True for Install, by when the install directory exists.
[[nodiscard]] bool run_install_dialog(WLWin& owner, Setup& setup);

}  // namespace install
