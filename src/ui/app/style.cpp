/*
 * Builds a font from a family name, pixel size, bold and italic, giving three named families a
 * style hint and a Liberation face to fall back on.
 */
#include "app/style.hpp"

namespace kardo::ui {

QFont namedFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont f(family);
    if (family == QLatin1String("Courier New")) {
        f.setStyleHint(QFont::TypeWriter);
        // The first family is preferred and the Liberation face is used when it is absent;
        // families other than these three get neither a style hint nor a fallback.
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
