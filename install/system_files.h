// The changes to drive C:'s own configuration. No file of the host's is touched. Each tells the user of its
// own failure.
#pragma once

#include "install/setup.h"

namespace install {

enum class Update { Unchanged, Changed, Failed };

// Puts the install directory into the PATH of C:\AUTOEXEC.BAT.
[[nodiscard]] bool update_autoexec_path(const Setup& setup);

// These do nothing unless the image brought their file.
[[nodiscard]] bool update_default_pif(const Setup& setup);
[[nodiscard]] Update update_system_ini(const Setup& setup);

}  // namespace install
