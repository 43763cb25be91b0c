// The setup program from start to end.
#pragma once

#include "winpp/ui/app.h"

namespace install {

// Where its use of the window library differs from the workbench's.
WLAppOptions setup_options();

void setup_main(WLApp& application);

}  // namespace install
