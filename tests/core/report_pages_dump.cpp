// Writes the composed pages of the "Tableau des Résultats" report of every
// variant of a project file, for check_pondo_calc_pdf.py to read the PDF of
// pondo-calc --pdf against:
//   report_pages_dump FILE.pdo SEPARATOR DIGITS Z...
// Every page is its non-blank texts, one a line in UTF-8, then a line
// holding a form feed alone; a page that starts a variant's report is
// preceded by the line "variant A I V Z".
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/numbers.hpp"
#include "core/print_layout.hpp"
#include "core/project_file.hpp"
#include "core/results_model.hpp"
#include "core/store.hpp"
#include "core/text.hpp"
#include "core/z_sweep.hpp"

using namespace kardo;

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: report_pages_dump FILE.pdo SEPARATOR DIGITS Z...\n";
        return 2;
    }
    const char sep = argv[2][0];
    const StorePtr live = ProjectStore::allocate();
    const StorePtr project = ProjectStore::allocate();
    readProjectFile(std::filesystem::path(argv[1]), *live, *project);
    ResultRequest request;
    request.scope = ResultScope::AllActors;
    request.digits = std::stoi(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const ZValueReading z = readZValue(argv[i]);
        if (!z.z) {
            std::cerr << "bad Z " << argv[i] << "\n";
            return 2;
        }
        request.zValues.push_back(*z.z);
    }
    ResultSetReport report(*project, sep);
    computeResultSets(
        *project, request,
        [&](const ResultSet& set) {
            std::cout << "variant " << set.actor << ' ' << set.iteration << ' ' << set.variant << ' '
                      << formatGeneral7(set.working.zValue.value(), sep) << '\n';
            for (const PrintedDocument& page : report.pages(set)) {
                for (const PrintedText& t : page.texts)
                    if (t.text.find_first_not_of(' ') != std::string::npos)
                        std::cout << cp1252ToUtf8(Cp1252View(t.text)) << '\n';
                std::cout << "\f\n";
            }
        },
        [](const ResultFailure&) {});
    return 0;
}
