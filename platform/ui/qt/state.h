// Each part of the layer keeps its state in one struct, which lasts from its first use until stop().
#pragma once

#include <utility>

namespace ui::qt {

void at_stop(void (*clean_up)());

template <class State>
State& state() {
    static State* instance = nullptr;
    if (!instance) {
        instance = new State;
        at_stop([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

// Counts the scopes that are open.
class Scope {
public:
    explicit Scope(int& depth) : depth_(depth), outer_(depth++) {}
    Scope(const Scope&) = delete;
    ~Scope() { depth_ = outer_; }

private:
    int& depth_;
    int outer_;
};

}  // namespace ui::qt
