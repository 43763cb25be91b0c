// The workbench from start to end.
#pragma once

class WLApp;

namespace shell {

void app_main(WLApp& application);

}  // namespace shell
