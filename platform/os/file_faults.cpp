/*
 * Keeps the process-wide hook and flag that tests set; with no hook, calls go through.
 */
#include "platform/os/file_faults.h"

namespace os {
namespace {

FileFaultHook& fault_hook() {
    // Never freed, so that file calls during exit still find it.
    static FileFaultHook& hook = *new FileFaultHook;
    return hook;
}

bool unheld_claims = false;

}  // namespace

void set_file_fault_hook(FileFaultHook hook) {
    fault_hook() = std::move(hook);
}

Status injected_fault(FileCall call) {
    return fault_hook() ? fault_hook()(call) : Error::None;
}

void set_claims_unheld(bool unheld) {
    unheld_claims = unheld;
}

bool claims_unheld() {
    return unheld_claims;
}

}  // namespace os
