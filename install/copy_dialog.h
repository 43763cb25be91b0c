// Copies the image's files behind a gauge.
#pragma once

#include "install/image_list.h"

class WLWin;

namespace install {

// False at the first file that fails.
[[nodiscard]] bool copy_files(WLWin& owner, const Setup& setup, const std::vector<ImageEntry>& entries);

}  // namespace install
