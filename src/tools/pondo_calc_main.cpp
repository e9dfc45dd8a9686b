#include <iostream>
#include <string>
#include <vector>

#include "calc_cli.hpp"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return kardo::closeStandardOutput(kardo::runPondoCalc(args, std::cin, std::cout, std::cerr), std::cerr);
}
