// Run DOS Command: runs the command of a window's file type, and shows its output in the message window.
#pragma once

class DocumentFrame;

namespace shell {

class EditMainFrame;

void run_dos_command(EditMainFrame& frame, DocumentFrame& window);

}  // namespace shell
