#pragma once
// The texts of pondo-calc's refusals for the exports and the sweeps over Z,
// kept in one place: the core reports codes with their values. French is the
// source language; each text is looked up in the translation installed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/export_formats.hpp"
#include "core/z_sweep.hpp"

namespace kardo {

// `french` in the language of the interface (context as for Qt's
// QCoreApplication::translate), in UTF-8.
std::string calcTranslate(const char* context, const char* french);
// The same with %n replaced by `n`, which chooses the singular or the plural.
std::string calcTranslate(const char* context, const char* french, const char* disambiguation, int n);
// `text` with %1, %2… replaced by `values`, in one pass (a value holding
// "%2" stays as it is).
std::string withValues(const std::string& text, std::initializer_list<std::string_view> values);

// What starts each of pondo-calc's messages: "pondo-calc : " in French,
// "pondo-calc: " in English.
std::string messagePrefix();

// A value of --z or --z-range refused; `option` names the option.
std::string zRefusalMessage(const ZRefusal& refusal, std::string_view option);

// The name of the default output, the blocks of the results log.
inline constexpr const char* kReportFormatName = "report";
// Every name --format takes: report, then the export formats in order.
std::vector<std::string> formatNames();
// The caption of a format in the help: its name and what it is.
std::string formatCaption(const ExportFormatInfo& format);
std::string reportFormatCaption();

// "a, b, c ou d" (or "et"), in the language of the interface.
enum class ListEnd { Or, And };
std::string listJoined(const std::vector<std::string>& items, ListEnd end);

std::string unknownFormatMessage(std::string_view name);
std::string summaryRefusedInFormatMessage(const ExportFormatInfo& format);
std::string fileOnlyOptionMessage(std::string_view option);
std::string standardInputUnreadableMessage();
std::string standardInputTooLargeMessage();
// What a run writes on standard output: results, or the help or the
// version alone.
enum class OutputKind { Results, Help, Version };
// A write on standard output that failed (a full disk, a closed pipe),
// saying what was not written.
std::string outputFailedMessage(OutputKind kind = OutputKind::Results);

// A variant whose weights cannot be calculated, named by its actor (number
// and name), iteration and variant, with its Z when `z` is not empty, then
// `reason`: one sentence in the language of the interface.
std::string variantFailedMessage(std::int64_t actor, std::string_view actorName, std::int64_t iteration,
                                 std::int64_t variant, std::string_view z, std::string_view reason);

// A variant left out because it has no recorded Z and none was given.
std::string variantWithoutZMessage(std::int64_t actor, std::string_view actorName, std::int64_t iteration,
                                   std::int64_t variant);
// No Z given, and no variant of the file has one recorded.
std::string noRecordedZMessage();

// A fault of pondo-calc itself (a broken internal rule), with its detail.
std::string internalErrorMessage(std::string_view detail);

// The name given to standard input in the messages of the project reader.
// Its French text; standardInputName() gives it in the interface's language.
inline constexpr const char* kStandardInputName = "(entrée standard)";
std::string standardInputName();

}  // namespace kardo
