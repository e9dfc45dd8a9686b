#pragma once
// The French text of a core message, as the desktop program and pondo-calc
// show it: lets the core tests check refusals word for word.
#include <ostream>
#include <string>

#include "core/messages.hpp"
#include "text/messages.hpp"

namespace kardo {

inline std::string french(const Message& m) { return text::messageUtf8(m); }

// How GoogleTest prints a message in a failure report.
inline void PrintTo(const Message& m, std::ostream* os) { *os << technicalText(m); }

}  // namespace kardo
