#include "kit/style.hpp"

#include <cmath>
#include <utility>

namespace kardo::ui {

namespace {

double channelLuminance(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * channelLuminance(c.red()) + 0.7152 * channelLuminance(c.green()) +
           0.0722 * channelLuminance(c.blue());
}

QColor blend(const QColor& from, const QColor& to, double t)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The colour nearest `text` on the way to black (or white) that keeps the
// contrast with `background`.
QColor readableOn(const QColor& text, const QColor& background)
{
    if (contrastRatio(text, background) >= kDisabledTextContrast)
        return text;
    // Black reaches a ratio of at least 4.58 on a background of luminance
    // above 0.179, white on any darker one.
    const QColor extreme = luminance(background) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
    double low = 0;   // not readable
    double high = 1;  // readable
    for (int k = 0; k < 16; ++k) {
        const double mid = (low + high) / 2;
        if (contrastRatio(blend(text, extreme, mid), background) >= kDisabledTextContrast)
            high = mid;
        else
            low = mid;
    }
    // Rounding to whole channels may fall short: a step further.
    QColor c = blend(text, extreme, high);
    for (double t = high; contrastRatio(c, background) < kDisabledTextContrast && t < 1;) {
        t = std::min(1.0, t + 1.0 / 256);
        c = blend(text, extreme, t);
    }
    return c;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    double la = luminance(a);
    double lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QPalette readablePalette(const QPalette& palette)
{
    QPalette p = palette;
    static constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kPairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& [text, background] : kPairs) {
        const QColor now = p.color(QPalette::Disabled, text);
        const QColor readable = readableOn(now, p.color(QPalette::Disabled, background));
        if (readable != now)
            p.setColor(QPalette::Disabled, text, readable);
    }
    return p;
}

QFont namedFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont f(family);
    if (family == QLatin1String("Courier New")) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFamilies({family, QStringLiteral("Liberation Mono")});
    } else if (family == QLatin1String("MS Sans Serif")) {
        // No bitmap face here: the nearest installed sans serif of similar width.
        f.setStyleHint(QFont::SansSerif);
        f.setFamilies({family, QStringLiteral("Liberation Sans")});
    } else if (family == QLatin1String("Times New Roman")) {
        f.setStyleHint(QFont::Serif);
        f.setFamilies({family, QStringLiteral("Liberation Serif")});
    }
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace kardo::ui
