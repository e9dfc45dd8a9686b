#pragma once
// A chart's drawing list written as an SVG image, for "Enregistrer l'image…".
// The image has the chart's pixel size (one SVG user unit per pixel) and
// shows what the screen paints from the same list:
// - a rectangle covers the columns left..right-1 and the rows top..bottom-1
//   of its corners (right and bottom edges excluded, reversed corners
//   swapped); its outermost pixels are the one-pixel black pen, the inside
//   is the brush colour when the brush is solid and left as it was when the
//   brush is transparent; a rectangle two pixels wide or high or less is
//   pen only; one of no width or height paints nothing;
// - a text is placed by the top-left corner of its cell, in the chart's
//   fixed-pitch face at its point size (96 pixels per inch); a text drawn
//   under a solid brush first gets its cell filled with the brush colour.
//
// The document holds a `title` when one is given, a white canvas (the
// screen's image starts white), then
// one group `drawing` with exactly one element per drawing operation, in
// the list's order: a `rect` per rectangle, a `text` per text drawn on a
// transparent brush, and a `g` holding the background `rect` and the `text`
// per text drawn on a solid brush. Texts are converted from Windows-1252 to
// UTF-8 and escaped; numbers never go through the C locale.
#include <string>
#include <vector>

#include "chart.hpp"

namespace kardo {

// The text cell of the fixed-pitch face, in fractions of the font size
// (Courier New and its metric-compatible Liberation Mono): ascent 1705,
// descent 615, advance 1229 units of 2048.
inline constexpr int kFixedFaceUnitsPerEm = 2048;
inline constexpr int kFixedFaceAscent = 1705;
inline constexpr int kFixedFaceDescent = 615;
inline constexpr int kFixedFaceAdvance = 1229;

// The SVG document (UTF-8 bytes). Sizes below 1 are taken as 1; `title`
// is Windows-1252, none when empty.
std::string chartSvg(const std::vector<ChartOp>& ops, int width = kChartWidth, int height = kChartHeight,
                     const std::string& title = {});

}  // namespace kardo
