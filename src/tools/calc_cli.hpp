#pragma once
// pondo-calc: the weight calculation from the command line.
#include <iosfwd>
#include <string>
#include <vector>

namespace kardo {

// Runs pondo-calc with the arguments after the program name. Returns the
// exit status: 0 on success, 1 when the calculation of a ranking or of a
// variant of a project file failed or the output could not be written, 2
// on a refused command line or a project file that cannot be read.
int runPondoCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same, with `in` as the standard input that "-" names as project file.
// A write on `out` that fails ends the run with status 1 and a message.
int runPondoCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace kardo
