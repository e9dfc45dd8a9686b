// pondo-calc's floor: what it does over a project file without writing a
// byte. The file is read into a second store as pondo-calc reads it, then
// every variant of every actor is taken back and calculated for each Z;
// the only output is one line with the number of results.
//
//   calc_floor FICHIER.pdo Z [DECIMALES]
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/project_file.hpp"
#include "core/results_model.hpp"
#include "core/store.hpp"
#include "core/z_sweep.hpp"

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::cerr << "Usage : calc_floor FICHIER.pdo Z [DECIMALES]\n";
        return 2;
    }
    try {
        const kardo::ZValueReading z = kardo::readZValue(argv[2]);
        if (!z.z) {
            std::cerr << "calc_floor : Z illisible\n";
            return 2;
        }
        const kardo::StorePtr live = kardo::ProjectStore::allocate();
        const kardo::StorePtr staging = kardo::ProjectStore::allocate();
        kardo::readProjectFile(std::filesystem::path(argv[1]), *live, *staging);
        kardo::ResultRequest request;
        request.scope = kardo::ResultScope::AllActors;
        request.zValues = {*z.z};
        request.digits = argc == 4 ? std::stoi(argv[3]) : 1;
        std::uint64_t sets = 0;
        std::uint64_t failures = 0;
        kardo::Extended check = 0;
        kardo::computeResultSets(
            *staging, request,
            [&](const kardo::ResultSet& s) {
                ++sets;
                check += s.results.normalizedWeight[1];
            },
            [&](const kardo::ResultFailure&) { ++failures; });
        std::cout << sets << " résultats, " << failures << " échecs (" << static_cast<double>(check) << ")\n";
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "calc_floor : " << e.what() << "\n";
        return 1;
    }
}
