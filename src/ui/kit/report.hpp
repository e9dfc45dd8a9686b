#pragma once
// What a screen reports of what the user did ("a ranking stored", "a
// question answered"), for the shell to decide what comes next.
#include <functional>
#include <utility>
#include <vector>

namespace kardo::ui {

// A report with its arguments. Those who listen are called at once, in the
// order they began to listen, inside the screen's handler: a failure of what
// they do ends that handler as a failure of its own would (runGuarded shows
// it). Unlike a Qt signal, an exception may pass through it.
template <typename... Args>
class Report {
public:
    void listen(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void operator()(Args... args) const
    {
        for (const auto& l : listeners_)
            l(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace kardo::ui
