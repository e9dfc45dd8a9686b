#pragma once
// pondo-calc: the weight calculation from the command line.
#include <iosfwd>
#include <string>
#include <vector>

#include "calc_messages.hpp"

namespace kardo {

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
int runPondoCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                 char decimalSeparator);

// What a run with `args` writes on standard output: the help or the
// version when either is asked for anywhere on the line, else results.
OutputKind outputKindOf(const std::vector<std::string>& args);

// The end of the program: flushes the C standard output (where std::cout
// writes) and closes its descriptor; returns `status`, or 1 with a message
// on `err` saying what was not written (`kind`) when either fails after a
// run that wrote its output (status 0).
int closeStandardOutput(int status, std::ostream& err, OutputKind kind = OutputKind::Results);

}  // namespace kardo
