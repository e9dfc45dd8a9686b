#pragma once
// The French texts of pondo-calc's refusals for the exports and the sweeps
// over Z, kept in one place: the core reports codes with their values.
#include <string>
#include <string_view>

#include "core/z_sweep.hpp"

namespace kardo {

// A value of --z or --z-range refused; `option` names the option.
std::string zRefusalMessage(const ZRefusal& refusal, std::string_view option);

std::string unknownFormatMessage(std::string_view name);
std::string summaryWithoutXmcdaMessage();
std::string fileOnlyOptionMessage(std::string_view option);
std::string standardInputUnreadableMessage();
std::string standardInputTooLargeMessage();
// A write on standard output that failed (a full disk, a closed pipe).
std::string outputFailedMessage();

// A fault of pondo-calc itself (a broken internal rule), with its detail.
std::string internalErrorMessage(std::string_view detail);

// The name given to standard input in the messages of the project reader.
inline constexpr const char* kStandardInputName = "(entrée standard)";

}  // namespace kardo
