// Version Control Setup: edits vc_settings.
#pragma once

class WLWin;

namespace shell {

void edit_version_settings(WLWin& parent);

}  // namespace shell
