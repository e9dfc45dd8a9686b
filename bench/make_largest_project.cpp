// Writes the largest project the store can hold to the file named on the
// command line (see largest_project.hpp).
#include <exception>
#include <iostream>

#include "largest_project.hpp"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage : make_largest_project FICHIER.pdo\n";
        return 2;
    }
    try {
        kardo::bench::writeLargestProject(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "make_largest_project : " << e.what() << "\n";
        return 1;
    }
    return 0;
}
