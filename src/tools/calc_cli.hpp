#pragma once
// pondo-calc: the weight calculation from the command line.
#include <iosfwd>
#include <string>
#include <vector>

namespace kardo {

// Runs pondo-calc with the arguments after the program name. Returns the
// exit status: 0 on success, 1 when the calculation of a ranking or of a
// variant of a project file failed, 2 on a refused command line or a
// project file that cannot be read.
int runPondoCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kardo
