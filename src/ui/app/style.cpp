#include "app/style.hpp"

namespace kardo::ui {

QFont namedFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont f(family);
    if (family == QLatin1String("Courier New"))
        f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace kardo::ui
