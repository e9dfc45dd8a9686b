// Writes the rows and the summary of a made-up campaign in every export
// format, for check_export_texts.py: each text of the table below is the
// code and the start of the title of one criterion and the name of one
// actor, and every number is negative, which no calculation gives but a
// spreadsheet would take for a formula if it were ever written as text.
//   export_texts_dump OUTDIR
// writes rows.<id> and summary.<id> for each format, and texts.json (the
// texts that the files hold).
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/export_formats.hpp"
#include "core/exports.hpp"
#include "core/layout.hpp"
#include "core/numbers.hpp"
#include "core/results_model.hpp"
#include "core/store.hpp"
#include "core/summary.hpp"
#include "core/text.hpp"

using namespace kardo;

namespace {

// Windows-1252, at most 5 bytes (a code's length).
const char* const kTexts[] = {
    "=SOM", "+1", "-2", "@x", "\tx", "\rx",      // taken for formulas
    "a=b",  "a+b", "a-b", "a@b", "a\tb", "a\rb",  // the same characters further on
    "D\xE9lai",
};
constexpr int kCount = static_cast<int>(std::size(kTexts));
const char* const kTitleEnd = " intitul\xE9";

bool write(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
    return static_cast<bool>(f.flush());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: export_texts_dump OUTDIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    StorePtr store = ProjectStore::allocate();
    store->criteriaCount = kCount;
    for (int t = 1; t <= kCount; ++t) {
        CriterionRecord& c = store->criteria[t];
        c.code = Cp1252View(kTexts[t - 1]);
        c.title = Cp1252View(std::string(kTexts[t - 1]) + kTitleEnd);
        c.number = Cp1252View(decimal(t));
    }

    // One set per actor, then the summary over them.
    std::vector<ResultSet> sets;
    SummaryBuilder summary(1);
    for (int a = 1; a <= kCount; ++a) {
        ResultSet s;
        s.actor = a;
        s.iteration = 1;
        s.variant = 1;
        s.digits = 1;
        s.criteriaCount = kCount;
        s.working.actorName = Cp1252View(kTexts[a - 1]);
        s.working.zValue = Real6(-2.5L);
        for (int t = 1; t <= kCount; ++t) {
            s.working.enteredClass[t] = 1;
            s.results.weight[t] = Real6(-1.25L * t);
            s.results.normalizedWeight[t] = Real6(-0.5L * t - a);
        }
        sets.push_back(s);
        summary.add(s);
    }

    for (const ExportFormatInfo& f : kExportFormats) {
        // As pondo-calc writes them.
        RowExporter rows(f.format, *store);
        std::string out = rows.begin();
        for (const ResultSet& s : sets)
            rows.appendSet(out, s);
        out += rows.end();
        bool ok = write(dir + "/rows." + std::string(f.id), out);
        if (f.summary)
            ok = ok && write(dir + "/summary." + std::string(f.id), exportSummary(f.format, *store, summary.rows(), 1));
        if (!ok) {
            std::cerr << "cannot write in " << dir << "\n";
            return 1;
        }
    }

    std::string texts = "{\"texts\":[";
    for (int k = 0; k < kCount; ++k)
        texts += (k == 0 ? "" : ",") + jsonString(cp1252ToUtf8(Cp1252View(kTexts[k])));
    texts += "],\"title_end\":" + jsonString(cp1252ToUtf8(Cp1252View(kTitleEnd))) + "}\n";
    return write(dir + "/texts.json", texts) ? 0 : 1;
}
