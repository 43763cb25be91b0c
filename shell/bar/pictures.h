// The workbench's icons and button faces.
#pragma once

#include <string_view>

#include "platform/ui/picture.h"

namespace shell {

// By its resource name, such as "BmpFileOpen" or "AppIcon". Empty when there is none.
ui::Picture load_picture(std::string_view name);

}  // namespace shell
