// The DOVIK.CFG of a fresh installation.
#pragma once

#include "install/setup.h"

namespace install {

// An existing one is kept as DOVIKOLD.CFG. False when the user has been told of a failure.
[[nodiscard]] bool write_default_config(const Setup& setup);

}  // namespace install
