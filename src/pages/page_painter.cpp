#include "pages/page_painter.hpp"

#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include "core/text.hpp"

namespace kardo::pages {

QFont pageFont(const PrintedText& t, double scale)
{
    QFont f(QString::fromLatin1(kPrintFontName));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setBold(t.bold);
    // Points stay points when the painter scales device pixels to units.
    f.setPointSizeF(t.pointSize / scale);
    return f;
}

void paintPage(QPainter& painter, const PrintedDocument& page)
{
    painter.save();
    // A device that keeps its own resolution gets a painter scaled to units.
    const QPaintDevice* device = painter.device();
    const double scaleX = static_cast<double>(device->logicalDpiX()) / kUnitsPerInch;
    const double scaleY = static_cast<double>(device->logicalDpiY()) / kUnitsPerInch;
    if (scaleX != 1.0 || scaleY != 1.0)
        painter.scale(scaleX, scaleY);

    int fontSize = -1;
    bool fontBold = false;
    for (const PrintedText& t : page.texts) {
        if (t.pointSize != fontSize || t.bold != fontBold) {
            painter.setFont(pageFont(t, scaleY));
            fontSize = t.pointSize;
            fontBold = t.bold;
        }
        painter.drawText(t.x, t.y + painter.fontMetrics().ascent(),
                         QString::fromStdString(cp1252ToUtf8(Cp1252View(t.text))));
    }
    painter.restore();
}

}  // namespace kardo::pages
