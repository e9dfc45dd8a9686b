#pragma once
// A composed page painted on a paint device: every text at its place, by
// its top-left corner, in the fixed-pitch face of the printed reports.
#include <QFont>

#include "core/print_layout.hpp"

class QPainter;

namespace kardo::pages {

// The composed pages are laid out in units of 1/600 inch, from the top-left
// corner of the area that can be painted.
inline constexpr int kUnitsPerInch = 600;

// The face of a text of the pages, for a painter that scales the device's
// pixels by `scale` (device dots per inch / kUnitsPerInch): points stay
// points.
QFont pageFont(const PrintedText& text, double scale);

// Paints `page` with `painter`, begun on its device with the origin at the
// top-left corner of the area to paint. A device whose resolution is not
// kUnitsPerInch gets the painter scaled to units (and restored after).
void paintPage(QPainter& painter, const PrintedDocument& page);

}  // namespace kardo::pages
