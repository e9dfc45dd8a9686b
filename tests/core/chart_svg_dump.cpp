// Writes the SVG images of a few charts beside their drawing lists, for
// check_chart_svg.py: NAME.svg and NAME.json (the operations, and for each
// rectangle the pixel spans the screen paints) in the directory given.
//   chart_svg_dump OUTDIR TESTDATA
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/chart.hpp"
#include "core/chart_svg.hpp"
#include "core/exports.hpp"
#include "core/layout.hpp"
#include "core/project_file.hpp"
#include "core/results_model.hpp"
#include "core/summary.hpp"
#include "core/summary_layout.hpp"
#include "core/text.hpp"

using namespace kardo;

namespace {

std::string opsJson(const std::vector<ChartOp>& ops)
{
    std::string out = "[\n";
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const ChartOp& op = ops[k];
        out += k == 0 ? "" : ",\n";
        out += "{\"kind\":\"" + std::string(op.kind == ChartOp::Kind::Rectangle ? "rect" : "text") + "\"";
        out += ",\"x1\":" + decimal(op.x1) + ",\"y1\":" + decimal(op.y1) + ",\"x2\":" + decimal(op.x2) +
               ",\"y2\":" + decimal(op.y2);
        out += ",\"text\":" + jsonString(cp1252ToUtf8(Cp1252View(op.text))) + ",\"fontSize\":" + decimal(op.fontSize);
        out += ",\"solid\":" + std::string(op.brush.solid ? "true" : "false") + ",\"colour\":" + decimal(op.brush.colour);
        out += ",\"spans\":[";
        if (op.kind == ChartOp::Kind::Rectangle) {
            const std::vector<PixelSpan> spans = rectangleSpans(op);
            for (std::size_t s = 0; s < spans.size(); ++s)
                out += (s == 0 ? "[" : ",[") + decimal(spans[s].y) + "," + decimal(spans[s].xFirst) + "," +
                       decimal(spans[s].xLast) + "," + decimal(spans[s].colour) + "]";
        }
        out += "]}";
    }
    return out + "\n]\n";
}

bool write(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
    f.close();
    return static_cast<bool>(f);
}

bool dump(const std::string& dir, const std::string& name, const std::vector<ChartOp>& ops)
{
    return write(dir + "/" + name + ".svg", chartSvg(ops)) && write(dir + "/" + name + ".json", opsJson(ops));
}

// A chart as saved, its caption under the plot and a title.
bool dumpCaptioned(const std::string& dir, const std::string& name, const CaptionedChart& c, const std::string& title)
{
    return write(dir + "/" + name + ".svg", chartSvg(c.ops, c.width, c.height, title)) &&
           write(dir + "/" + name + ".json", opsJson(c.ops));
}

// Rectangles and texts at the edges of the painting rules.
std::vector<ChartOp> edgeCases()
{
    ChartRecorder r;
    r.solidBrush(kWhite);
    r.rectangle(0, 0, kChartWidth, kChartHeight);
    r.solidBrush(0x123456);
    r.rectangle(60, 50, 20, 10);    // corners reversed
    r.rectangle(70, 10, 70, 40);    // no width: nothing
    r.rectangle(80, 10, 81, 40);    // one column
    r.rectangle(90, 10, 92, 40);    // two columns: pen only
    r.rectangle(100, 10, 103, 13);  // three by three: one inside pixel
    r.rectangle(340, 190, 400, 260);  // beyond the image: clipped
    r.clearBrush();
    r.rectangle(110, 10, 150, 40);  // transparent inside
    r.fontSize(6);
    r.text(10, 60, "a<b & \"c\" 'd'");
    r.solidBrush(kBarPalette[4]);
    r.text(10, 80, " d\xE9j\xE0 \x80 5 ");  // blanks kept, Windows-1252 letters and the euro sign
    r.fontSize(12);
    r.text(10, 100, "\x01 \x1F");            // control characters
    return r.take();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: chart_svg_dump OUTDIR TESTDATA\n";
        return 2;
    }
    const std::string dir = argv[1];
    StorePtr live = ProjectStore::allocate();
    StorePtr s = ProjectStore::allocate();
    readProjectFile(std::string(argv[2]) + "/calc_archive.pdo", *live, *s);

    std::vector<ResultSet> sets;
    SummaryBuilder summary(1);
    computeResultSets(*s, {ResultScope::AllActors, {Real6(5)}, 1},
                      [&](const ResultSet& r) {
                          sets.push_back(r);
                          summary.add(r);
                      },
                      [](const ResultFailure&) {});
    if (sets.empty()) {
        std::cerr << "no calculation\n";
        return 1;
    }
    s->working = sets[0].working;
    const RangeChart ranges = drawRangeChart(summary.rows(), 0, 1, ',');
    const bool ok = dump(dir, "criterion", drawCriterionChart(*s, sets[0].results, ',')) &&
                    dump(dir, "rank", drawRankChart(*s, sets[0].results, ',')) && dump(dir, "ranges", ranges.ops) &&
                    dump(dir, "frame", drawChartFrame(ChartKind::ByRank)) && dump(dir, "edges", edgeCases()) &&
                    dumpCaptioned(dir, "captioned",
                                  captionedChart(drawRankChart(*s, sets[0].results, ','),
                                                 "Zo\xE9 & <Cie>, it\xE9ration 1, variante 1, Z = 5"),
                                  "Histogramme (par rang) : Zo\xE9 & <Cie>");
    if (!ok || ranges.ops.empty()) {
        std::cerr << "cannot write the charts\n";
        return 1;
    }
    return 0;
}
