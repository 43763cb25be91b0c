// The seam through which a test makes a file call fail.
#pragma once

#include <functional>

#include "platform/os/status.h"

namespace os {

// SetMode gives a file that is being made its mode; SetAttributes changes those of one that exists, which
// only its owner may do.
enum class FileCall { Read, Write, Flush, Rename, SetMode, SetAttributes };

// Asked before every such call; an answer other than Error::None fails the call in its place.
using FileFaultHook = std::function<Error(FileCall)>;
void set_file_fault_hook(FileFaultHook hook);

Status injected_fault(FileCall call);

// While set, every share claim is granted and none is held, as on a file system without locks.
void set_claims_unheld(bool unheld);
bool claims_unheld();

}  // namespace os
