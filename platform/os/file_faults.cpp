#include "platform/os/file_faults.h"

namespace os {
namespace {

FileFaultHook& fault_hook() {
    static FileFaultHook& hook = *new FileFaultHook;
    return hook;
}

}  // namespace

void set_file_fault_hook(FileFaultHook hook) {
    fault_hook() = std::move(hook);
}

Status injected_fault(FileCall call) {
    return fault_hook() ? fault_hook()(call) : Error::None;
}

}  // namespace os
