// Turns a bad memory access (SIGSEGV, SIGBUS; stack overflow too) into a return from a recovery point.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace os {

// The faulting instruction, as an offset into its program or library, so that it is the same in every
// run. It is shown in two halves, as "%04x:%04x".
struct Fault {
    std::uint32_t address = 0;
    unsigned Segment() const { return address >> 16; }
    unsigned Offset() const { return address & 0xFFFF; }
};

// Only faults of the installing thread, inside a recovery point, are trapped; others take their course.
[[nodiscard]] bool install_fault_trap();
void remove_fault_trap();

// A recovery point: runs `body`, and returns the fault that ended it, if one did. The innermost point
// gets a fault, and the frames in between are abandoned without their destructors. To pass one on to
// the next point, throw it. Other exceptions go through.
[[nodiscard]] std::optional<Fault> catch_fault(const std::function<void()>& body);

}  // namespace os
