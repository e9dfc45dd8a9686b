#include "kit/chart_drawing.hpp"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include "kit/text_conversion.hpp"
#include "kit/widgets.hpp"

namespace kardo::ui {

namespace {

// 96 dots per inch, in dots per metre.
constexpr int kDotsPerMeter = 3780;

QRgb rgbOf(Colour c)
{
    return qRgb(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

void paintRectangle(QImage& image, const ChartOp& op)
{
    for (const PixelSpan& s : rectangleSpans(op, image.width(), image.height())) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(s.y));
        const QRgb colour = rgbOf(s.colour);
        for (int x = s.xFirst; x <= s.xLast; ++x)
            row[x] = colour;
    }
}

QFont chartFont(int pointSize)
{
    QFont f(QString::fromLatin1(kChartFontName));
    f.setStyleHint(QFont::TypeWriter);
    // Where Courier New is not installed, its metric-compatible face.
    f.setFamilies({QString::fromLatin1(kChartFontName), QStringLiteral("Liberation Mono")});
    f.setPointSize(pointSize);
    // Plain black pixels, as the canvas of the charts has always drawn them.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void paintText(QImage& image, const ChartOp& op)
{
    const QString text = chartText(op.text);
    QPainter p(&image);
    const QFont font = chartFont(op.fontSize);
    p.setFont(font);
    const QFontMetrics fm(font, &image);
    // The text is placed by the top-left corner of its cell.
    if (op.brush.solid)
        p.fillRect(QRect(op.x1, op.y1, fm.horizontalAdvance(text), fm.height()), QColor(rgbOf(op.brush.colour)));
    p.setPen(QColor(rgbOf(kPenColour)));
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(QPoint(op.x1, op.y1 + fm.ascent()), text);
}

}  // namespace

// The words of a chart's axes in the language of the interface; numbers and
// the rank names drawn under the bars are shown as they are.
QString chartText(const std::string& cp1252)
{
    static const char* const words[] = {QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Poids"),
                                        QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Critères"),
                                        QT_TRANSLATE_NOOP("kardo::ui::ChartWindow", "Rang")};
    const QString text = toQ(Cp1252View(cp1252));
    for (const char* word : words)
        if (text == QString::fromUtf8(word))
            return QCoreApplication::translate("kardo::ui::ChartWindow", word);
    return text;
}

QImage newChartImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(Qt::white);
    return image;
}

void paintChart(QImage& image, const std::vector<ChartOp>& ops)
{
    for (const ChartOp& op : ops) {
        if (op.kind == ChartOp::Kind::Rectangle)
            paintRectangle(image, op);
        else
            paintText(image, op);
    }
}

ChartView::ChartView(QWidget* parent, const char* name, const QString& accessibleName)
    : QLabel(parent), image_(newChartImage())
{
    nameControl(this, name, accessibleName);
}

void ChartView::showDrawing(std::vector<ChartOp> ops)
{
    QImage image = newChartImage();
    paintChart(image, ops);
    image_ = std::move(image);
    ops_ = std::move(ops);
    setPixmap(QPixmap::fromImage(image_));
}

}  // namespace kardo::ui
