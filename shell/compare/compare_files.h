// File, Compare: shows two files side by side and steps through their differences.
#pragma once

class DocumentMainFrame;

namespace shell {

void compare_files(DocumentMainFrame& frame);

}  // namespace shell
