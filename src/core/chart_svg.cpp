/*
 * Writes recorded chart operations as an SVG document whose shapes cover the same pixels as
 * rectangleSpans. chartSvg emits a header sized to the image, an optional title, a white canvas
 * rectangle, then each operation in order inside one group, so later operations paint over earlier
 * ones. Rectangles become rect elements. Texts become text elements placed by their baseline,
 * wrapped with a background rect when the brush was solid. Sub-pixel lengths are computed as
 * integers in hundredths of a pixel and written by hundredths.
 */
#include "chart_svg.hpp"

#include <algorithm>
#include <cstdint>

#include "exports.hpp"
#include "layout.hpp"
#include "text.hpp"

namespace kardo {
namespace {

constexpr const char* kFontFamily = "'Courier New', 'Liberation Mono', monospace";

std::string colourText(Colour c)
{
    // Six lowercase hex digits from the low 24 bits: 0x800080 gives "#800080", and any higher byte
    // is ignored.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        s += kHex[(c >> shift) & 0xF];
    return s;
}

// A length in hundredths of a pixel, written with at most two decimals.
std::string hundredths(std::int64_t h)
{
    const bool negative = h < 0;
    // The magnitude is taken in unsigned arithmetic so that the smallest int64 negates without
    // overflow. So 1250 gives "12.5", 1205 gives "12.05", 1200 gives "12" and -50 gives "-0.5".
    const std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(h) : static_cast<std::uint64_t>(h);
    std::string s = (negative ? "-" : "") + std::to_string(u / 100);
    const unsigned frac = static_cast<unsigned>(u % 100);
    if (frac != 0) {
        s += '.';
        s += static_cast<char>('0' + frac / 10);
        if (frac % 10 != 0)
            s += static_cast<char>('0' + frac % 10);
    }
    return s;
}

// fontUnits / 2048 of a font of `points` points at 96 pixels per inch, in
// hundredths of a pixel, rounded to the nearest.
std::int64_t fontMetric(int points, int fontUnits)
{
    const std::int64_t num = std::int64_t(points) * 400 * fontUnits;  // points * 4/3 px * 100
    const std::int64_t den = 3 * std::int64_t(kFixedFaceUnitsPerEm);
    // Adding half the denominator rounds halves upward for the non-negative values passed here.
    return (num + den / 2) / den;
}

std::string attr(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }

std::string rectangleElement(const ChartOp& op)
{
    const std::int64_t left = std::min(op.x1, op.x2);
    const std::int64_t top = std::min(op.y1, op.y2);
    const std::int64_t width = std::max(op.x1, op.x2) - left;
    const std::int64_t height = std::max(op.y1, op.y2) - top;
    std::string e = "<rect";
    // A rectangle at most 2 pixels wide or high is all border in rectangleSpans, so it is filled
    // with the pen colour over its whole area. Otherwise, the background (0, 0, 350, 200) becomes
    // x = 0.5, y = 0.5, width 349 and height 199, whose stroke covers columns 0 and 349 and rows 0
    // and 199.
    if (width <= 2 || height <= 2) {
        // Pen only; no width or no height paints nothing.
        e += attr("x", decimal(left)) + attr("y", decimal(top)) + attr("width", decimal(width)) +
             attr("height", decimal(height)) + attr("fill", colourText(kPenColour));
    } else {
        // The one-pixel stroke runs on the outermost pixels, centred on the
        // lines half a pixel inside the covered area; the fill shows inside it.
        e += attr("x", hundredths(left * 100 + 50)) + attr("y", hundredths(top * 100 + 50)) +
             attr("width", decimal(width - 1)) + attr("height", decimal(height - 1)) +
             attr("fill", op.brush.solid ? colourText(op.brush.colour) : "none") +
             attr("stroke", colourText(kPenColour)) + attr("stroke-width", decimal(kPenWidth));
    }
    return e + "/>";
}

std::string textElement(const ChartOp& op, int points)
{
    std::string e = "<text";
    e += attr("x", decimal(op.x1));
    // SVG places text by its baseline, so the ascent at this size is added to the recorded top
    // edge. xml:space keeps runs of spaces, and the Windows-1252 text is converted to UTF-8 and
    // escaped.
    e += attr("y", hundredths(std::int64_t(op.y1) * 100 + fontMetric(points, kFixedFaceAscent)));
    e += attr("font-family", kFontFamily) + attr("font-size", decimal(points) + "pt");
    e += attr("fill", colourText(kPenColour)) + " xml:space=\"preserve\">";
    e += xmlText(cp1252ToUtf8(Cp1252View(op.text)));
    return e + "</text>";
}

std::string textOperation(const ChartOp& op)
{
    // Sizes below 1 are drawn at 1.
    const int points = std::max(op.fontSize, 1);
    if (!op.brush.solid)
        return textElement(op, points);
    // The background spans the character count times the fixed advance, and the ascent plus
    // descent in height, filling the text cell. The group keeps it directly under its text.
    std::string g = "<g><rect";
    g += attr("x", decimal(op.x1)) + attr("y", decimal(op.y1));
    g += attr("width", hundredths(std::int64_t(op.text.size()) * fontMetric(points, kFixedFaceAdvance)));
    g += attr("height", hundredths(fontMetric(points, kFixedFaceAscent + kFixedFaceDescent)));
    g += attr("fill", colourText(op.brush.colour)) + "/>";
    return g + textElement(op, points) + "</g>";
}

}  // namespace

std::string chartSvg(const std::vector<ChartOp>& ops, int width, int height, const std::string& title)
{
    // Width and height are kept at 1 or more. crispEdges asks renderers not to blur the
    // pixel-aligned edges. A title, when given, is converted and escaped like the texts.
    const std::string w = decimal(std::max(width, 1));
    const std::string h = decimal(std::max(height, 1));
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + attr("width", w) + attr("height", h) +
           attr("viewBox", "0 0 " + w + " " + h) + attr("shape-rendering", "crispEdges") + ">\n";
    if (!title.empty())
        out += "<title>" + xmlText(cp1252ToUtf8(Cp1252View(title))) + "</title>\n";
    // The white canvas lies under the drawing whatever the operations paint.
    out += "<rect id=\"canvas\" x=\"0\" y=\"0\"" + attr("width", w) + attr("height", h) +
           attr("fill", colourText(kWhite)) + "/>\n";
    out += "<g id=\"drawing\">\n";
    for (const ChartOp& op : ops) {
        out += op.kind == ChartOp::Kind::Rectangle ? rectangleElement(op) : textOperation(op);
        out += '\n';
    }
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace kardo
