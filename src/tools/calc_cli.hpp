#pragma once
// pondo-calc: the weight calculation from the command line.
#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc_messages.hpp"
#include "core/print_layout.hpp"

namespace kardo {

// The PDF document that --pdf writes, made page by page. The program gives
// the maker (the document needs Qt's GUI library, which the rest of
// pondo-calc does without); without one --pdf is refused.
class PdfPages {
public:
    virtual ~PdfPages() = default;
    // Adds the next page; false when the document cannot be made.
    virtual bool addPage(const PrintedDocument& page) = 0;
    // The document's bytes; nothing when it cannot be made.
    virtual std::optional<std::string> finish() = 0;
};
using PdfMaker = std::function<std::unique_ptr<PdfPages>()>;

// Runs pondo-calc with the arguments after the program name. Returns the
// exit status: 0 on success, 1 when the calculation of a ranking or of a
// variant of a project file failed or the output could not be written, 2
// on a refused command line or a project file that cannot be read. Every
// write to `out` is checked: when one fails (a full disk, a closed output),
// a French message goes to `err` and the status is 1. Messages show control
// characters escaped (\x1b); the results keep the bytes of the file.
// What is written for people (the table of one ranking, the report and its
// summary, the Z in messages) takes `decimalSeparator`, the separator of
// the regional settings; the export formats keep their own.
int runPondoCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, char decimalSeparator);

// The same, with `in` as the standard input that "-" names as project file.
// `pdf` makes the document of --pdf.
int runPondoCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                 char decimalSeparator, const PdfMaker& pdf = {});

// Whether the arguments ask for a PDF (--pdf, --pdf=...): the program then
// needs Qt's GUI library.
bool asksForPdf(const std::vector<std::string>& args);

// Where the progress of long work is shown: on `terminal` (standard error
// when it is a terminal), once the work has lasted `delay`, erased at its
// end; nowhere when `terminal` is null.
struct ProgressOutput {
    std::ostream* terminal = nullptr;
    std::chrono::milliseconds delay{1000};
    // Standard output goes to the same terminal: the line is erased before
    // each piece of the results.
    bool outputOnTerminal = false;
};

// The same, showing its progress on `progress`.
int runPondoCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                 char decimalSeparator, const PdfMaker& pdf, const ProgressOutput& progress);

// What a run with `args` writes on standard output: the help or the
// version when either is asked for anywhere on the line, else results.
OutputKind outputKindOf(const std::vector<std::string>& args);

// The end of the program: flushes the C standard output (where std::cout
// writes) and closes its descriptor; returns `status`, or 1 with a message
// on `err` saying what was not written (`kind`) when either fails after a
// run that wrote its output (status 0).
int closeStandardOutput(int status, std::ostream& err, OutputKind kind = OutputKind::Results);

}  // namespace kardo
