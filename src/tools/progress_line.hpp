#pragma once
// The progress of long work on one line of a terminal: rows done, rows to
// do and the time left, drawn over itself once the work has lasted longer
// than a delay, and erased at the end or before a message takes the line.
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace kardo {

class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    ProgressLine(std::ostream& terminal, std::chrono::milliseconds delay);
    ~ProgressLine() { clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // How far the work is; drawn at most ten times a second. Never cancels.
    bool report(std::uint64_t done, std::uint64_t total);
    // Erases the line when it was drawn.
    void clear();

    // The text of the line (without its carriage return).
    static std::string text(std::uint64_t done, std::uint64_t total, std::chrono::milliseconds elapsed);

private:
    std::ostream& terminal_;
    std::chrono::milliseconds delay_;
    Clock::time_point start_;
    Clock::time_point drawn_{};
    bool shown_ = false;
};

}  // namespace kardo
