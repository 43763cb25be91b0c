/*
 * Gives a function a stack of its own and switches between it and its caller within one thread.
 * The constructor prepares a context that starts in Enter; Resume switches to it and returns when
 * the body pauses or ends. Each side's context and stack bounds are kept in a Side, which Switch
 * saves to and loads from.
 */
#include "tests/support/ui/fiber.h"

#include <sys/mman.h>

#include <stdexcept>

// AddressSanitizer must be told of every change of stack. Without it these are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** saved, const void* stack, std::size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* saved, const void** old_stack,
                                                   std::size_t* old_size);
[[gnu::weak]] void __asan_unpoison_memory_region(const volatile void* start, std::size_t size);
}

namespace test {
namespace {

constexpr std::size_t kStackSize = 16 * 1024 * 1024;
constexpr std::size_t kGuardSize = 64 * 1024;

// Tells Enter which fiber it starts, as makecontext can portably pass only ints. It is read just
// once per fiber, at its first entry.
Fiber* entering = nullptr;

}  // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)) {
    void* stack =
        mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) throw std::runtime_error("no memory for a stack");
    // Stacks grow downwards, so an overflow hits these inaccessible lowest pages and faults
    // instead of overwriting other memory.
    mprotect(stack, kGuardSize, PROT_NONE);
    own_.stack = stack;
    own_.stack_size = kStackSize;
    getcontext(&own_.context);
    own_.context.uc_stack = {.ss_sp = stack, .ss_flags = 0, .ss_size = kStackSize};
    makecontext(&own_.context, Enter, 0);
}

Fiber::~Fiber() {
    // Marks left by the body's frames would otherwise cling to these addresses when something else
    // is mapped there.
    if (__asan_unpoison_memory_region) __asan_unpoison_memory_region(own_.stack, kStackSize);
    munmap(const_cast<void*>(own_.stack), kStackSize);
}

void Fiber::Resume() {
    if (ended_) return;
    entering = this;
    current_ = true;
    Switch(caller_, own_);
    current_ = false;
}

void Fiber::Pause() {
    Switch(own_, caller_);
}

void Fiber::Enter() {
    Fiber& self = *entering;
    // The first entry doesn't come back through Switch, so the sanitizer is told here, and reports
    // the caller's stack bounds needed for switching back.
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(nullptr, &self.caller_.stack, &self.caller_.stack_size);
    self.body_();
    self.ended_ = true;
    // Doesn't return, because Resume refuses an ended fiber.
    self.Pause();
}

// Not swapcontext, about which the sanitizer prints a warning.
void Fiber::Switch(Side& from, Side& to) {
    void* saved = nullptr;
    // getcontext returns a second time when this side is resumed. The flag is volatile so that it
    // is read from memory, not from a restored register.
    volatile bool returned = false;
    getcontext(&from.context);
    if (!returned) {
        returned = true;
        // A null pointer tells the sanitizer that the stack being left is finished with.
        if (__sanitizer_start_switch_fiber)
            __sanitizer_start_switch_fiber(ended_ ? nullptr : &saved, to.stack, to.stack_size);
        setcontext(&to.context);
    }
    if (__sanitizer_finish_switch_fiber) __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

}  // namespace test
