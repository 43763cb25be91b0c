// A function that runs on a stack of its own, taking turns with its caller in one thread.
#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>

namespace test {

class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;
    ~Fiber();

    // Runs the body until it pauses or ends.
    void Resume();
    // For the body to call.
    void Pause();

    bool IsCurrent() const { return current_; }
    bool HasEnded() const { return ended_; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t stack_size = 0;
    };

    static void Enter();
    void Switch(Side& from, Side& to);

    std::function<void()> body_;
    Side caller_;
    Side own_;
    bool current_ = false;
    bool ended_ = false;
};

}  // namespace test
