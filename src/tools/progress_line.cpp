/*
 * Draws the progress of long work on one terminal line. report() measures the time since
 * construction and, once the delay has passed and the work is unfinished, redraws the line with a
 * carriage return and an erase-to-end escape. text() builds the line from the counts and estimates
 * the time left from the average pace per row. clear() erases the line only if it was drawn, so it
 * can be called before a message and again by the destructor.
 */
#include "progress_line.hpp"

#include <ostream>

#include "calc_messages.hpp"

namespace kardo {

namespace {

std::string leftText(std::chrono::milliseconds left)
{
    // Rounds up to whole seconds: 61 001 ms gives (61 001 + 999) / 1000 = 62 s, and 1 ms gives 1
    // s.
    const long long seconds = (left.count() + 999) / 1000;
    if (seconds < 60)
        return withValues(calcTranslate("kardo::Calc", "%1 s"), {std::to_string(seconds)});
    // The seconds past the minute are padded to two digits, so 125 s shows as 2 min 05 s.
    const std::string s = std::to_string(seconds % 60);
    return withValues(calcTranslate("kardo::Calc", "%1 min %2 s"),
                      {std::to_string(seconds / 60), s.size() < 2 ? "0" + s : s});
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, std::chrono::milliseconds delay)
    : terminal_(terminal), delay_(delay), start_(Clock::now())
{
}

std::string ProgressLine::text(std::uint64_t done, std::uint64_t total, std::chrono::milliseconds elapsed)
{
    std::string line = messagePrefix() + withValues(calcTranslate("kardo::Calc", "%1 lignes sur %2"),
                                                    {std::to_string(done), std::to_string(total)});
    // There is no estimate with nothing done (no pace yet). Example: 40 of 100 rows in 8000 ms
    // gives 200 ms per row, so the 60 rows left take 12 000 ms, shown as 12 s.
    if (done > 0 && done < total) {
        // The rows to come at the pace of those done.
        const long double perRow = static_cast<long double>(elapsed.count()) / static_cast<long double>(done);
        const auto left = std::chrono::milliseconds(static_cast<long long>(perRow * static_cast<long double>(total - done)));
        line += withValues(calcTranslate("kardo::Calc", ", encore %1"), {leftText(left)});
    }
    return line;
}

bool ProgressLine::report(std::uint64_t done, std::uint64_t total)
{
    const Clock::time_point now = Clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_);
    // Nothing is drawn before the delay, nor once done reaches total.
    if (elapsed < delay_ || done >= total)
        return true;
    // Once the line is shown, it is redrawn at most once per 100 ms; the first draw is never held
    // back.
    if (shown_ && now - drawn_ < std::chrono::milliseconds(100))
        return true;
    drawn_ = now;
    shown_ = true;
    // Over the line drawn before, the rest of it erased.
    terminal_ << '\r' << text(done, total, elapsed) << "\x1b[K" << std::flush;
    return true;
}

void ProgressLine::clear()
{
    if (!shown_)
        return;
    shown_ = false;
    terminal_ << "\r\x1b[K" << std::flush;
}

}  // namespace kardo
