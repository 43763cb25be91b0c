/*
 * Turns a SIGSEGV or SIGBUS raised while a function runs into a returned Fault. catch_fault saves
 * a point to resume at, and the handler notes the faulting instruction and jumps back there. The
 * trap must have been installed on the same thread; otherwise, or outside catch_fault, the
 * previous handlers are restored and get the signal.
 */
#include "platform/os/fault_trap.h"

#include <dlfcn.h>
#include <setjmp.h>
#include <signal.h>
#include <ucontext.h>

#include <array>

#include "platform/os/open_batches.h"

namespace os {
namespace {

constexpr std::array kSignals = {SIGSEGV, SIGBUS};

struct RecoveryPoint;
thread_local RecoveryPoint* innermost = nullptr;
thread_local bool installed = false;
thread_local std::uintptr_t faulting_instruction = 0;

// Nested points form a chain. Members are initialized before the constructor's body runs, so outer
// still receives the previous point.
struct RecoveryPoint {
    sigjmp_buf resume;
    RecoveryPoint* const outer = innermost;
    ProfileBatch* const batch = innermost_batch;
    RecoveryPoint() { innermost = this; }
    ~RecoveryPoint() { innermost = outer; }
};

std::array<struct sigaction, kSignals.size()> previous_actions;
stack_t previous_stack;
// The handler needs a stack of its own to run after the program's has overflowed.
alignas(16) char handler_stack[128 * 1024];

std::uintptr_t instruction_of([[maybe_unused]] const ucontext_t& context) {
#if defined(__x86_64__)
    return context.uc_mcontext.gregs[REG_RIP];
#elif defined(__aarch64__)
    return context.uc_mcontext.pc;
#else
    return 0;
#endif
}

void restore_actions() {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous_actions[i], nullptr);
}

void FaultHandler(int signal, siginfo_t* info, void* context) {
    if (installed && innermost) {
        faulting_instruction = instruction_of(*static_cast<ucontext_t*>(context));
        siglongjmp(innermost->resume, 1);
    }
    // On return the instruction faults again, for the previous handler; a signal that was sent would not.
    restore_actions();
    if (info->si_code <= 0) raise(signal);
}

Fault fault_at(std::uintptr_t instruction) {
    Dl_info module{};
    // Subtracting the load address makes the value independent of where the module was loaded:
    // 0x7f0000401234 in a module at 0x7f0000400000 gives 0x1234.
    if (dladdr(reinterpret_cast<void*>(instruction), &module))
        instruction -= reinterpret_cast<std::uintptr_t>(module.dli_fbase);
    return {static_cast<std::uint32_t>(instruction)};
}

}  // namespace

bool install_fault_trap() {
    // A second pass would save FaultHandler itself as the previous action.
    if (installed) return true;
    const stack_t stack{.ss_sp = handler_stack, .ss_flags = 0, .ss_size = sizeof handler_stack};
    if (sigaltstack(&stack, &previous_stack) != 0) return false;

    struct sigaction action {};
    action.sa_sigaction = FaultHandler;
    // With the signal left unblocked, a recovery point need not save the mask, which costs a system call.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (sigaction(kSignals[i], &action, &previous_actions[i]) != 0) return false;
    installed = true;
    return true;
}

void remove_fault_trap() {
    if (!installed) return;
    installed = false;
    restore_actions();
    sigaltstack(&previous_stack, nullptr);
}

std::optional<Fault> catch_fault(const std::function<void()>& body) {
    RecoveryPoint point;
    if (sigsetjmp(point.resume, 0) != 0) {
        // The jump runs no destructors of the frames it leaves, so the batch that was innermost on
        // entry is put back here.
        innermost_batch = point.batch;
        return fault_at(faulting_instruction);
    }
    try {
        body();
    } catch (const Fault& passed_on) {
        // A Fault thrown by the body is returned as if it had been trapped here.
        return passed_on;
    }
    return std::nullopt;
}

}  // namespace os
